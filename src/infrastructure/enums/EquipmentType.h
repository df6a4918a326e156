/*
 * Numbers the arena's equipment so that items which are also workshop products share their
 * WorkshopType number. An entry with a number sets it, and the entries after it count on by one.
 */
#pragma once

#include "engine/data/Enum.h"

namespace game {

// An arena equipment item. A member named like a workshop carries that workshop's number;
// from 110 on the numbers no longer match.
// clang-format off
#define ANVIL_EQUIPMENT_TYPE(X) \
    X(None, 0) X(Crossbow, 10) X(Poleaxe) X(Axe, 15) X(Dagger) X(Rune_Crossbow, 21) X(Rune_Dagger) \
    X(Rune_Poleaxe) X(Rune_Spear) X(Spear, 34) X(Cudgel, 37) X(Broker_Sword) X(Armor, 41) \
    X(Sword, 48) X(Thorns_Cudgel, 50) X(Gold_Dagger, 52) X(Gold_Spear) X(Gold_Poleaxe) \
    X(Demonic_Poleaxe) X(Hammer, 57) X(Holy_Hammer) X(Holy_Armor) X(Attire) X(Metal_Armor) \
    X(Kusarigama) X(Ninja_Armor) X(Nunchucks) X(Kimono) X(Bo) X(Samurai_Armor) X(Rapier) \
    X(Sailor_Cloth) X(Pistol) X(Saber) X(Officer_Tunic) X(Gold_Pistol) X(Chakra) X(Katar) \
    X(Arabian_Clothes) X(Arabian_Armor) X(Double_Katar) X(Triple_Chakra) X(Halberd, 82) \
    X(Halberd_Improved) X(Magic_Book) X(Armor_Iron) X(Rune_Sword, 96) X(Sica) X(Bandage) X(Hasta) \
    X(Gladius) X(Fuscina) X(Gladiator_Armor) X(Novice_Sphere) X(Novice_Attire) \
    X(Magician_Sphere, 106) X(Magician_Attire) X(Sphere_Chosen_One, 109) X(Arabian_Helmet) \
    X(Arabic_Turban) X(Kasa) X(Ninja_Hood) X(Samurai_Helmet) X(Corinthian_Helmet) X(Legion_Helmet) \
    X(Thraex_Helmet) X(Headband) X(Holy_Helmet) X(Metal_Helmet) X(Novice_Hat) X(Wizard_Hat) \
    X(Officer_Cap) X(Sailor_Headband) X(Iron_Helmet) X(Kettle_Helmet) X(Steel_Helmet) \
    X(Dark_Knight_Armor) X(Dark_Knight_Helmet) X(Dark_Knight_Sword) X(Light_Knight_Armor) \
    X(Light_Knight_Helmet) X(Light_Knight_Hammer)
// Crossbow is 10 and Poleaxe 11, then Axe jumps to 15 because 12 to 14 are workshop products
// without equipment. The last shared number is 109, Sphere_Chosen_One; 110 is Arabian_Helmet here
// but Jaguar_Armor in WorkshopType, so a number carries over only up to 109. New items belong at
// the end.
ANVIL_ENUM(EquipmentType, ANVIL_EQUIPMENT_TYPE)
// clang-format on

}  // namespace game
