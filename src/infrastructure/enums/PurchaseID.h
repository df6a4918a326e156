/*
 * Numbers the shop's products without gaps, from None at 0 to No_ADS_Offer at 16.
 */
#pragma once

#include "engine/data/Enum.h"

namespace game {

// A shop product.
// clang-format off
#define ANVIL_PURCHASE_ID(X) \
    X(None, 0) X(Starter_Pack_Offer) X(Pemanent_Boost) X(Small_Box_Offer) X(Big_Box_Offer) \
    X(Crystals_100) X(Crystals_250) X(Crystals_350) X(Crystals_1300) X(Crystals_2900) \
    X(Crystals_6500) X(Meta_Starter_Pack_Offer1) X(Meta_Starter_Pack_Offer2) X(Ingots_20) \
    X(Ingots_45) X(Ingots_100) X(No_ADS_Offer)
// An amount in a name is not the member's number: Crystals_100 is 5 and Ingots_100 is 15.
ANVIL_ENUM(PurchaseID, ANVIL_PURCHASE_ID)
// clang-format on

}  // namespace game
