/*
 * Numbers the wardrobe items in one run from 0 to 78 with a single gap.
 */
#pragma once

#include "engine/data/Enum.h"

namespace game {

// A wardrobe item of the main game. 66 names no item.
// clang-format off
#define ANVIL_ITEM_TYPE(X) \
    X(None, 0) X(Cowboy_Hat) X(Blacksmith_Apron) X(Blacksmith_Hammer) X(Citizen_Jacket) \
    X(Citizen_Hat) X(Mug_Milkshake) X(Rope) X(Cowboy_Poncho) X(King_Cape) X(King_Crown) \
    X(King_Scepeter) X(Leprechaun_Jacket) X(Leprechaun_Hat) X(Leprechaun_Purse) X(Mechanic_Apron) \
    X(Mechanic_Glasses) X(Mechanic_Wrench) X(Neanderthal_Clothes) X(Bone) X(Savage_Mask) \
    X(Savage_Skirt) X(Piece_Meat) X(Scarecrow_Clothes) X(Scarecrow_Sickle) X(Pumpkin_Helmet) \
    X(Master_Blacksmith_Glasses) X(Master_Blacksmith_Apron) X(Master_Blacksmith_Hammer) \
    X(Blacksmith_Hat) X(Samurai_Armor) X(Samurai_Helmet) X(Samurai_Tanto) X(Magic_Lamp) \
    X(Sultan_Attire) X(Sultan_Turban) X(Pirate_Hat) X(Pirate_Jacket) X(Pirate_Pistol) X(Holy_Armor) \
    X(Holy_Helmet) X(Lyra) X(Overlords_Armor) X(Overlords_Glove) X(Overlords_Helm) X(Glasses) \
    X(Suit) X(Briefcase) X(Excavation_Helmet) X(Excavation_Clothes) X(Magnifier) X(Bat_Hood) \
    X(Bat_Robe) X(Bat_Potion) X(Shamanic_Hood) X(Shamanic_Robe) X(Shamanic_Totem) X(Desert_Turban) \
    X(Desert_Rags) X(Waterskin) X(Assassin_Hood) X(Assassin_Armor) X(Smoke_Bomb) X(Demon_Mask) \
    X(Demon_Armor) X(Demon_Dagger) X(Soldier_Helmet, 67) X(Soldier_Armor) X(Soldier_Shield) \
    X(Rooster_Helmet) X(Rooster_Armor) X(Frying_Pan) X(Beggar_Hat) X(Beggar_Robe) X(Wooden_Stick) \
    X(Hephaestus_Band) X(Hephaestus_Armor) X(Hephaestus_Hammer)
// Demon_Dagger is 65, and the explicit 67 on Soldier_Helmet keeps the gap and the numbers after
// it; without it every later item would move down by one. These numbers are separate from those of
// EquipmentType even where the names agree: Samurai_Armor is 30 here and 67 there, while 67 here
// is Soldier_Helmet. Convert by name, not by number.
ANVIL_ENUM(ItemType, ANVIL_ITEM_TYPE)
// clang-format on

}  // namespace game
