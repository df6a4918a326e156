/*
 * Holds the game's fixed lookup tables, keyed mostly by enum values. Apart from TransitionMap,
 * each method builds its table on the first call and then returns a const reference to that same
 * object, which lives until the program ends. TransitionMap depends on the screen, so it builds a
 * new table at each call and returns it by value. Several tables cover only part of their keys, so
 * a caller has to expect a lookup without a result, as GameExtensions does when it falls back to
 * the clear color.
 */
#include "infrastructure/shared/GameProperties.h"

#include "engine/camera/Screen.h"

namespace game {

// GameExtensions::GetItemColor takes its colors from here. Color strings in these rows carry the
// leading "#", because they go to ParseColor as they are; without it they would come out clear.
const GameProperties::Table<RarityType, ItemRareData>& GameProperties::Items() {
    static const Table<RarityType, ItemRareData> table{
        {RarityType::Common, {50, 0.5f, 100, "#857D8C", "#CECECE"}},
        {RarityType::Rare, {100, 1, 200, "#3582C5", "#97C7F1"}},
        {RarityType::Epic, {200, 2, 400, "#895BA3", "#D4B9E2"}},
        {RarityType::Legendary, {500, 3, 1000, "#FFAF2F", "#FFEB67"}},
        {RarityType::Ultimate, {1000, 4, 2000, "#FF404B", "#F79D9D"}},
    };
    return table;
}

// The same rows as Items except for the first number of two rarities: Legendary has 300 instead of
// 500 and Ultimate 600 instead of 1000. The tables are separate objects, so a color or number
// meant to stay equal in both has to be changed twice.
const GameProperties::Table<RarityType, ItemRareData>& GameProperties::ItemsBluerpint() {
    static const Table<RarityType, ItemRareData> table{
        {RarityType::Common, {50, 0.5f, 100, "#857D8C", "#CECECE"}},
        {RarityType::Rare, {100, 1, 200, "#3582C5", "#97C7F1"}},
        {RarityType::Epic, {200, 2, 400, "#895BA3", "#D4B9E2"}},
        {RarityType::Legendary, {300, 3, 1000, "#FFAF2F", "#FFEB67"}},
        {RarityType::Ultimate, {600, 4, 2000, "#FF404B", "#F79D9D"}},
    };
    return table;
}

// Digits only, as GetRewardColor puts the "#" in front. A value that already had one would become
// 8 characters long, which ParseColor rejects. Currencies other than these three have no row and
// come out clear.
const GameProperties::Table<CurrencyType, std::string>& GameProperties::RewardColor() {
    static const Table<CurrencyType, std::string> table{
        {CurrencyType::Gold, "FFBC00"},
        {CurrencyType::Crystal, "688094"},
        {CurrencyType::Ingot, "09A4DA"},
    };
    return table;
}

// The background partner of RewardColor, with the same three keys and the same bare digits.
// GetRewardColor chooses between the two by its flag, so a currency added to one table needs a row
// in the other to have both colors.
const GameProperties::Table<CurrencyType, std::string>& GameProperties::RewardColorBG() {
    static const Table<CurrencyType, std::string> table{
        {CurrencyType::Gold, "825500"},
        {CurrencyType::Crystal, "09495F"},
        {CurrencyType::Ingot, "688094"},
    };
    return table;
}

// The sprite numbers are not unique: Gold and Small_Box share 0, Crystal and Big_Box share 1. The
// text therefore cannot be turned back into a currency. Event_Gold has a sprite in CurrencySprite
// but no text here.
const GameProperties::Table<CurrencyType, std::string>& GameProperties::CurrencyText() {
    static const Table<CurrencyType, std::string> table{
        {CurrencyType::Gold, "<sprite=0>"},      {CurrencyType::Crystal, "<sprite=1>"},
        {CurrencyType::Small_Box, "<sprite=0>"}, {CurrencyType::Big_Box, "<sprite=1>"},
        {CurrencyType::Event_Box, "<sprite=2>"}, {CurrencyType::Ingot, "<sprite=3>"},
    };
    return table;
}

// Covers seven currencies. Middle_Box and Shield have no row here and are found only in
// CurrencySpriteCrop, so the two tables cannot be swapped for each other without checking the key.
const GameProperties::Table<CurrencyType, SpriteId>& GameProperties::CurrencySprite() {
    static const Table<CurrencyType, SpriteId> table{
        {CurrencyType::Gold, SpriteId::Gold},          {CurrencyType::Crystal, SpriteId::Crystal},
        {CurrencyType::Small_Box, SpriteId::SmallBox}, {CurrencyType::Big_Box, SpriteId::BigBox},
        {CurrencyType::Event_Box, SpriteId::EventBox}, {CurrencyType::Event_Gold, SpriteId::EventGold},
        {CurrencyType::Ingot, SpriteId::Ingot},
    };
    return table;
}

// Gold, Crystal and Ingot have their own cropped sprites, while the small, big and event boxes and
// Event_Gold use the same sprite ids as in CurrencySprite.
const GameProperties::Table<CurrencyType, SpriteId>& GameProperties::CurrencySpriteCrop() {
    static const Table<CurrencyType, SpriteId> table{
        {CurrencyType::Gold, SpriteId::GoldCrop},      {CurrencyType::Crystal, SpriteId::CrystalCrop},
        {CurrencyType::Small_Box, SpriteId::SmallBox}, {CurrencyType::Big_Box, SpriteId::BigBox},
        {CurrencyType::Event_Box, SpriteId::EventBox}, {CurrencyType::Event_Gold, SpriteId::EventGold},
        {CurrencyType::Ingot, SpriteId::IngotCrop},    {CurrencyType::Middle_Box, SpriteId::MiddleBox},
        {CurrencyType::Shield, SpriteId::ShiedCrop},
    };
    return table;
}

// The numbers run from 0 to 6 without a gap or repeat, but not in row order: Ingot is 2, between
// Crystal at 1 and Small_Box at 3. Event_Gold and Middle_Box have none. As 0 belongs to Gold, a
// missing row must not be read as 0.
const GameProperties::Table<CurrencyType, int>& GameProperties::CurrencyNum() {
    static const Table<CurrencyType, int> table{
        {CurrencyType::Gold, 0},    {CurrencyType::Crystal, 1},   {CurrencyType::Small_Box, 3},
        {CurrencyType::Big_Box, 4}, {CurrencyType::Event_Box, 5}, {CurrencyType::Ingot, 2},
        {CurrencyType::Shield, 6},
    };
    return table;
}

// The same four box sprites as in CurrencySpriteCrop, keyed by chest type instead of currency. A
// new sprite for a box has to be entered in both tables to keep them alike.
const GameProperties::Table<ChestType, SpriteId>& GameProperties::ChestSpriteCrop() {
    static const Table<ChestType, SpriteId> table{
        {ChestType::Small_Box, SpriteId::SmallBox},
        {ChestType::Big_Box, SpriteId::BigBox},
        {ChestType::Event_Box, SpriteId::EventBox},
        {ChestType::Middle_Box, SpriteId::MiddleBox},
    };
    return table;
}

// The names go by material, not by the size in the key: small is wood, middle is silver and big is
// gold.
const GameProperties::Table<ChestType, std::string>& GameProperties::ChestNames() {
    static const Table<ChestType, std::string> table{
        {ChestType::Small_Box, "Wood Chest"},
        {ChestType::Big_Box, "Gold Chest"},
        {ChestType::Event_Box, "Event Chest"},
        {ChestType::Middle_Box, "Silver Chest"},
    };
    return table;
}

// The values serve as the keys of PurchasePlacement, so a purchase is resolved in two steps:
// Ingots_20 gives "TinyInGot", and that gives "shop". The spelling, capitals included, must be the
// same in both tables, or the second lookup finds nothing.
const GameProperties::Table<PurchaseID, std::string>& GameProperties::PurchaseKeys() {
    static const Table<PurchaseID, std::string> table{
        {PurchaseID::Starter_Pack_Offer, "StarterPack"},
        {PurchaseID::Pemanent_Boost, "PermanentBoost"},
        {PurchaseID::Small_Box_Offer, "SmallChestOffer"},
        {PurchaseID::Big_Box_Offer, "BigChestOffer"},
        {PurchaseID::Crystals_100, "TinyGemBundle"},
        {PurchaseID::Crystals_250, "SmallGemBundle"},
        {PurchaseID::Crystals_350, "MediumGemBundle"},
        {PurchaseID::Crystals_1300, "LargeGemBundle"},
        {PurchaseID::Crystals_2900, "BigGemBundle"},
        {PurchaseID::Crystals_6500, "GiantGemBundle"},
        {PurchaseID::Meta_Starter_Pack_Offer1, "PaladinPack"},
        {PurchaseID::Meta_Starter_Pack_Offer2, "DarkPack"},
        {PurchaseID::Ingots_20, "TinyInGot"},
        {PurchaseID::Ingots_45, "MediumInGot"},
        {PurchaseID::Ingots_100, "BigInGot"},
        {PurchaseID::No_ADS_Offer, "NoAds"},
    };
    return table;
}

// Keyed by the text from PurchaseKeys, not by PurchaseID. Each of the 16 texts there has a row
// here, and a new purchase needs one in both tables.
const GameProperties::Table<std::string, std::string>& GameProperties::PurchasePlacement() {
    static const Table<std::string, std::string> table{
        {"StarterPack", "starter_pack"},
        {"PermanentBoost", "shop"},
        {"SmallChestOffer", "shop"},
        {"BigChestOffer", "shop"},
        {"TinyGemBundle", "shop"},
        {"SmallGemBundle", "shop"},
        {"MediumGemBundle", "shop"},
        {"LargeGemBundle", "shop"},
        {"BigGemBundle", "shop"},
        {"GiantGemBundle", "shop"},
        {"PaladinPack", "meta_starter_pack"},
        {"DarkPack", "meta_starter_pack"},
        {"TinyInGot", "shop"},
        {"MediumInGot", "shop"},
        {"BigInGot", "shop"},
        {"NoAds", "no_ads_offer"},
    };
    return table;
}

const GameProperties::Table<PurchaseID, std::pair<std::string, std::string>>&
GameProperties::PurchaseContent() {
    // Each pair holds the full title first and the short kind second. The starter pack, the two
    // meta starter packs and the no-ads offer have keys in PurchaseKeys but no row here, so a
    // lookup for them finds nothing.
    static const Table<PurchaseID, std::pair<std::string, std::string>> table{
        {PurchaseID::Pemanent_Boost, {"Permanent Boost", "Boost"}},
        {PurchaseID::Small_Box_Offer, {"Small Chest Offer", "Chest"}},
        {PurchaseID::Big_Box_Offer, {"Big Chest Offer", "Chest"}},
        {PurchaseID::Crystals_100, {"Tiny Gem Bundle", "Gems"}},
        {PurchaseID::Crystals_250, {"Small Gem Bundle", "Gems"}},
        {PurchaseID::Crystals_350, {"Medium Gem Bundle", "Gems"}},
        {PurchaseID::Crystals_1300, {"Large Gem Bundle", "Gems"}},
        {PurchaseID::Crystals_2900, {"Big Gem Bundle", "Gems"}},
        {PurchaseID::Crystals_6500, {"Giant Gem Bundle", "Gems"}},
        {PurchaseID::Ingots_20, {"Tiny Ingot Bundle", "Ingots"}},
        {PurchaseID::Ingots_45, {"Medium Ingot Bundle", "Ingots"}},
        {PurchaseID::Ingots_100, {"Big Ingot Bundle", "Ingots"}},
    };
    return table;
}

// Some labels are shorter than their keys: Regeneration gives "Regen", HealthSteal "Steal" and
// CriticalDamage "Crit". The enum name is therefore no substitute for a lookup here.
const GameProperties::Table<EquipPropertyType, std::string>& GameProperties::EquipProperties() {
    static const Table<EquipPropertyType, std::string> table{
        {EquipPropertyType::Stun, "Stun"},         {EquipPropertyType::Dodge, "Dodge"},
        {EquipPropertyType::Combo, "Combo"},       {EquipPropertyType::Regeneration, "Regen"},
        {EquipPropertyType::HealthSteal, "Steal"}, {EquipPropertyType::CriticalDamage, "Crit"},
        {EquipPropertyType::Poison, "Poison"},     {EquipPropertyType::Bleeding, "Bleeding"},
    };
    return table;
}

// Joins two separate enums row by row, so neither the numbering nor the spelling of their values
// has to agree: ElectricShock here is Electric_Shock there.
const GameProperties::Table<AbilityType, MetaSkillType>& GameProperties::AbilitiesMap() {
    static const Table<AbilityType, MetaSkillType> table{
        {AbilityType::Fireball, MetaSkillType::Fireball},
        {AbilityType::Healing, MetaSkillType::Healing},
        {AbilityType::ElectricShock, MetaSkillType::Electric_Shock},
    };
    return table;
}

// Damage leads to Strength, while Health and Dexterity lead to the skills of the same name, so
// matching by name would miss the first row.
const GameProperties::Table<StatType, MetaSkillType>& GameProperties::StatsToSkills() {
    static const Table<StatType, MetaSkillType> table{
        {StatType::Damage, MetaSkillType::Strength},
        {StatType::Health, MetaSkillType::Health},
        {StatType::Dexterity, MetaSkillType::Dexterity},
    };
    return table;
}

// The amounts are not the factors in the key names: the X2 key gives 50 and the X5 key gives 70.
const GameProperties::Table<MoneyBoostType, int>& GameProperties::MoneyBoostAmount() {
    static const Table<MoneyBoostType, int> table{
        {MoneyBoostType::X2_Profit_Boost, 50},
        {MoneyBoostType::X5_Porfit_Boost, 70},
    };
    return table;
}

// Head gives "Hair", not a name built from the key. Containers other than these two have no row.
const GameProperties::Table<ItemContainer, std::string>& GameProperties::BodyElementsNames() {
    static const Table<ItemContainer, std::string> table{
        {ItemContainer::Body, "Body_Cloth"},
        {ItemContainer::Head, "Hair"},
    };
    return table;
}

// Two texts are close enough to mix up: SubtaskCompleted is about the tasks inside a level,
// CompleteCore about clearing the level itself.
const GameProperties::Table<SubTaskId, std::string>& GameProperties::LeaderboardTasksDescriptions() {
    static const Table<SubTaskId, std::string> table{
        {SubTaskId::CraftingItems, "Crafting items"},
        {SubTaskId::ServiceCustomer, "Serve a visitor"},
        {SubTaskId::UpgradeForge, "Improve production"},
        {SubTaskId::SubtaskCompleted, "Completing level tasks"},
        {SubTaskId::KillEnemies, "Defeating enemies"},
        {SubTaskId::CompleteCore, "Clearing a level"},
        {SubTaskId::CompleteEvent, "Completing an event"},
        {SubTaskId::KillMetaEnemy, "Winning in the arena"},
        {SubTaskId::KillMetaBoss, "Defeating arena bosses"},
    };
    return table;
}

// Core is written as "main" and Meta as "arena", so these strings differ from the enum names and
// the two must not be mixed.
const GameProperties::Table<WorldState, std::string>& GameProperties::WorldStateNames() {
    static const Table<WorldState, std::string> table{
        {WorldState::Core, "main"},
        {WorldState::Meta, "arena"},
        {WorldState::Event, "event"},
    };
    return table;
}

// Each offset is one full screen size along a single axis, with the sign giving the side. On a
// 1080 by 1920 screen, UpToCenter is (0, 1920, 0) and LeftToCenter is (-1080, 0, 0). The result
// keeps the size at the time of the call, so it has to be fetched again after the screen changes.
GameProperties::Table<TransitionSide, engine::Vector3> GameProperties::TransitionMap(
    const engine::Screen& screen) {
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    return {
        {TransitionSide::UpToCenter, {0, height, 0}},
        {TransitionSide::LeftToCenter, {-width, 0, 0}},
        {TransitionSide::RightToCenter, {width, 0, 0}},
        {TransitionSide::DownToCenter, {0, -height, 0}},
    };
}

// The values are lists, so one tutorial step can name several HUD elements, though both rows hold
// one now. A step without a row is a failed lookup, not an empty list.
const GameProperties::Table<TutorialType, std::vector<HUDElementId>>& GameProperties::HUDMap() {
    static const Table<TutorialType, std::vector<HUDElementId>> table{
        {TutorialType::EnableEventButton, {HUDElementId::EventButton}},
        {TutorialType::ShowActiveSkillTimer, {HUDElementId::ActiveSkillTimer}},
    };
    return table;
}

}  // namespace game
