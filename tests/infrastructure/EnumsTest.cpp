/*
 * Fixes the names and numbers of the shared enumerations, so that a renamed, moved or added member
 * shows up as a failing test. Most checks go through one helper that tries a name and its number
 * in both directions. Others cover gaps in the numbering, member counts, the overlap between two
 * enumerations, and the names built from members for levels and for display.
 */
#include <gtest/gtest.h>

#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/enums/EquipmentType.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/enums/LevelType.h"
#include "infrastructure/enums/LocationType.h"
#include "infrastructure/enums/MoneyBoostType.h"
#include "infrastructure/enums/PurchaseID.h"
#include "infrastructure/enums/SpriteId.h"
#include "infrastructure/enums/SubTaskId.h"
#include "infrastructure/enums/SubtaskState.h"
#include "infrastructure/enums/TutorialType.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/shared/GameExtensions.h"

namespace {

using namespace game;

// The ASSERT guards the dereference below it and leaves only this helper; the calling test goes on
// with its next member. Looking the name up again by number also catches two members that share
// one number.
template <typename E>
void ExpectMember(std::string_view name, int number) {
    const auto parsed = engine::EnumParse<E>(name);
    ASSERT_TRUE(parsed.has_value()) << name;
    EXPECT_EQ(static_cast<int>(*parsed), number) << name;
    EXPECT_EQ(engine::EnumName(static_cast<E>(number)), name) << number;
}

TEST(SharedEnums, NumbersAtTheGapsAndEnds) {
    ExpectMember<WorkshopType>("None", 0);
    ExpectMember<WorkshopType>("Shield", 6);
    ExpectMember<WorkshopType>("Crossbow", 10);
    ExpectMember<WorkshopType>("Hammer", 57);
    ExpectMember<WorkshopType>("Jaguar_Armor", 110);
    ExpectMember<WorkshopType>("Knight_Chainmail", 136);
    // Casting an undefined number is legal, so the gaps have to be asked for explicitly: they must
    // not count as members.
    for (int gap : {1, 5, 7, 9, 137})
        EXPECT_FALSE(engine::EnumIsDefined(static_cast<WorkshopType>(gap))) << gap;
    EXPECT_EQ(engine::EnumValues<WorkshopType>().size(), 129u);

    ExpectMember<EquipmentType>("Crossbow", 10);
    ExpectMember<EquipmentType>("Sphere_Chosen_One", 109);
    ExpectMember<EquipmentType>("Arabian_Helmet", 110);
    ExpectMember<EquipmentType>("Light_Knight_Hammer", 133);
    EXPECT_EQ(engine::EnumValues<EquipmentType>().size(), 82u);

    ExpectMember<ItemType>("Cowboy_Hat", 1);
    ExpectMember<ItemType>("Demon_Dagger", 65);
    ExpectMember<ItemType>("Soldier_Helmet", 67);
    ExpectMember<ItemType>("Hephaestus_Hammer", 78);
    EXPECT_FALSE(engine::EnumIsDefined(static_cast<ItemType>(66)));
    EXPECT_EQ(engine::EnumValues<ItemType>().size(), 78u);

    ExpectMember<LocationType>("Story", 12);
    ExpectMember<LevelType>("Location_7", 7);
    // This enumeration has no member for 0, so a zero-initialised value of it is not a defined
    // level.
    EXPECT_FALSE(engine::EnumIsDefined(static_cast<LevelType>(0)));
    ExpectMember<CurrencyType>("Shield", 8);
    ExpectMember<SubTaskId>("CompleteCore", 15);
    ExpectMember<SubtaskState>("None", 3);
    ExpectMember<PurchaseID>("No_ADS_Offer", 16);
}

TEST(SharedEnums, EquipmentNamedLikeAWorkshopCarriesItsNumber) {
    int shared = 0;
    for (const EquipmentType e : engine::EnumValues<EquipmentType>()) {
        const auto workshop = engine::EnumParse<WorkshopType>(engine::EnumName(e));
        // Below 110 each equipment name must also be a workshop name with the same number, as
        // Crossbow is 10 in both. From 110 on the numbers mean different things: 110 is
        // Arabian_Helmet here but Jaguar_Armor among the workshops. A cast between the two types
        // is therefore right only below that limit.
        if (static_cast<int>(e) < 110) {
            ASSERT_TRUE(workshop.has_value()) << engine::EnumName(e);
            EXPECT_EQ(static_cast<int>(*workshop), static_cast<int>(e)) << engine::EnumName(e);
            ++shared;
        } else {
            EXPECT_FALSE(workshop.has_value()) << engine::EnumName(e);
        }
    }
    // The count keeps the loop from passing with fewer shared members than expected.
    EXPECT_EQ(shared, 58);  // None and the 57 shared names
}

TEST(SharedEnums, MisspeltNamesStayAsTheyAre) {
    // Members are looked up by their exact spelling, so correcting one in the enumeration would
    // make the old text stop parsing.
    ExpectMember<MoneyBoostType>("X5_Porfit_Boost", 3);
    ExpectMember<PurchaseID>("Pemanent_Boost", 2);
    ExpectMember<SpriteId>("ShiedCrop", 18);
    ExpectMember<WorkshopType>("Broker_Sword", 38);
    ExpectMember<ItemType>("King_Scepeter", 11);
    ExpectMember<EquipmentType>("Arabic_Turban", 111);
    EXPECT_FALSE(engine::EnumParse<MoneyBoostType>("X5_Profit_Boost").has_value());
}

TEST(SharedEnums, TutorialStepsInMemberOrder) {
    const auto steps = engine::EnumValues<TutorialType>();
    // An ASSERT, because front and back below need a list that is not empty. With 48 members
    // numbered by position, the steps run from 0 to 47 without a gap, and inserting one in the
    // middle would shift all later numbers.
    ASSERT_EQ(steps.size(), 48u);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(static_cast<int>(steps[i]), static_cast<int>(i));
    EXPECT_EQ(engine::EnumName(steps.front()), "Start");
    EXPECT_EQ(engine::EnumName(steps.back()), "ShowMetaStarterPackPopup");
    ExpectMember<TutorialType>("EnableEventButton", 42);
    ExpectMember<TutorialType>("ShowActiveSkillTimer", 12);
}

TEST(SharedEnums, SceneAndDisplayNames) {
    // A level name joins the two member names with an underscore and keeps those inside them,
    // while a display name turns the underscore into a space.
    EXPECT_EQ(GameExtensions::GetLevelName(LocationType::Story, LevelType::Location_1), "Story_Location_1");
    EXPECT_EQ(GameExtensions::GetLevelName(LocationType::Middle_Ages, LevelType::Location_3),
              "Middle_Ages_Location_3");
    EXPECT_EQ(engine::EnumDisplayName(LocationType::Gladiator_Games), "Gladiator Games");
}

}  // namespace
