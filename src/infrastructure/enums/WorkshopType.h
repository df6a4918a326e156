/*
 * Numbers the workshops in one run from Crossbow at 10 to Knight_Chainmail at 136, with only None
 * and Shield below it. EquipmentType repeats many of these numbers for products that can also be
 * worn or wielded in the arena.
 */
#pragma once

#include "engine/data/Enum.h"

namespace game {

// A workshop and the product it makes. Numbers 1 to 5 and 7 to 9 name no workshop.
// clang-format off
#define ANVIL_WORKSHOP_TYPE(X) \
    X(None, 0) X(Shield, 6) X(Crossbow, 10) X(Poleaxe) X(Goblet) X(Parchment) X(Manuscript) X(Axe) \
    X(Dagger) X(Ingot) X(Balk) X(Totem) X(Rune) X(Rune_Crossbow) X(Rune_Dagger) X(Rune_Poleaxe) \
    X(Rune_Spear) X(Rune_Shield) X(Painted_Shield) X(Small_Potion) X(Big_Potion) X(Shamanic_Book) \
    X(Stone) X(Runes_Bag) X(Decorated_Totem) X(Log) X(Spear) X(Crystal) X(Gold) X(Cudgel) \
    X(Broker_Sword) X(Ring) X(Skin) X(Armor) X(Wizard_Staff) X(Scabbard) X(Quiver) X(Armor_Skin) \
    X(Armor_Steel) X(Ring_Crystal) X(Sword) X(Gold_Shield) X(Thorns_Cudgel) X(Archmage_Staff) \
    X(Gold_Dagger) X(Gold_Spear) X(Gold_Poleaxe) X(Demonic_Poleaxe) X(Mace) X(Hammer) X(Holy_Hammer) \
    X(Holy_Armor) X(Attire) X(Metal_Armor) X(Kusarigama) X(Ninja_Armor) X(Nunchucks) X(Kimono) X(Bo) \
    X(Samurai_Armor) X(Rapier) X(Sailor_Cloth) X(Pistol) X(Saber) X(Officer_Tunic) X(Gold_Pistol) \
    X(Chakra) X(Katar) X(Arabian_Clothes) X(Arabian_Armor) X(Double_Katar) X(Triple_Chakra) \
    X(Cannonball) X(Bomb) X(Halberd) X(Halberd_Improved) X(Magic_Book) X(Armor_Iron) X(Projectile) \
    X(Projectile_Explosive) X(Arrows) X(Arrows_Incendiary) X(Cannonball_Reinforced) X(Berry) X(Meat) \
    X(Fish) X(StoneBlock) X(Cement) X(Rune_Sword) X(Sica) X(Bandage) X(Hasta) X(Gladius) X(Fuscina) \
    X(Gladiator_Armor) X(Novice_Sphere) X(Novice_Attire) X(Werewolf_Potion) X(Magician_Sphere) \
    X(Magician_Attire) X(Werebear_Potion) X(Sphere_Chosen_One) X(Jaguar_Armor) X(Jaguar_Helmet) \
    X(Macuahuitl) X(Eagle_Armor) X(Eagle_Helmet) X(Jade_Macuahuitl) X(Rookie_Points) X(Rookie_Garb) \
    X(Rookie_Gloves) X(Warrior_Mask) X(Warrior_Garb) X(Warrior_Gloves) X(Blade_Gloves) X(Iron_Sword) \
    X(Hunters_Shirt) X(Mask_Hare) X(Silver_Sword) X(Hunters_Armor) X(Mask_Wolf) X(Excalibur) \
    X(Tools) X(Arrows_Pack) X(Plank) X(Explosive) X(Knight_Helm) X(Knight_Sword) X(Knight_Chainmail)
// Only None, Shield and Crossbow have explicit numbers, so an entry put in the middle moves every
// later one. A workshop added after Axe, 15, would take 16 from Dagger, while Dagger in
// EquipmentType stayed at 16 and the two would no longer match. Adding at the end, from 137 on,
// keeps the shared numbers up to 109 in step.
ANVIL_ENUM(WorkshopType, ANVIL_WORKSHOP_TYPE)
// clang-format on

}  // namespace game
