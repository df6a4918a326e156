/*
 * Checks how a warrior's equipment hangs products on the head, hand and body sockets, how a new
 * skin replaces the body together with its sockets, and how the weapon selects the attack clip.
 * The tests share one spear warrior, made anew for each test, and pass workshop records from the
 * static data to Equip. What is worn is read from the transforms under a socket, so the checks
 * look at the scene objects and not at a list of items.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "level/WarriorTestSupport.h"
#include "level/warriors/WarriorAnimator.h"
#include "level/workshops/DataWorkshop.h"

using game::ItemContainer;
using game::WorkshopType;

namespace {

class WarriorEquipment : public warriortest::WarriorFixture {
protected:
    // The base fixture is complete before this initializer runs, so the level and the templates
    // MakeWarrior needs are there.
    WarriorEquipment() : warrior(WarriorOf(MakeWarrior("Warrior", {0, 0, 0}, WorkshopType::Spear))) {}

    const game::DataWorkshop* Record(WorkshopType type) {
        return level.Resolve<game::StaticDataService>().GetData<game::DataWorkshop>(type);
    }
    game::Equipment& Gear() { return *warrior.Equipment; }
    bool Shown(ItemContainer socket, const std::string& path) {
        // A path that is not found and an object that is switched off both give false. Only the
        // object's own flag counts, not that of its parents.
        const engine::Transform* found = Gear().GetContainer(socket)->Find(path);
        return found && found->GetGameObject().ActiveSelf();
    }

    game::Warrior& warrior;
};

TEST_F(WarriorEquipment, ABattleProductGoesToItsSocketAndHidesTheBodyElementThere) {
    ASSERT_NE(Gear().GetContainer(ItemContainer::Head), nullptr);
    ASSERT_NE(Gear().GetContainer(ItemContainer::Hand), nullptr);
    ASSERT_NE(Gear().GetContainer(ItemContainer::Body), nullptr);
    EXPECT_EQ(Gear().Skin(), warrior.Body()) << "the body socket's parent";

    // Neither a null record nor a product without a battle record adds a child, so the hand still
    // holds one.
    Gear().Equip(nullptr);
    Gear().Equip(Record(WorkshopType::Dagger));
    EXPECT_EQ(Gear().GetContainer(ItemContainer::Hand)->ChildCount(), 1u)
        << "only the trail: no battle record";

    Gear().Equip(Record(WorkshopType::Spear));
    EXPECT_TRUE(Shown(ItemContainer::Hand, "Spear"));
    Gear().Equip(Record(WorkshopType::Armor));
    EXPECT_TRUE(Shown(ItemContainer::Body, "Armor"));
    EXPECT_FALSE(Shown(ItemContainer::Body, "Body_Cloth"));

    // DisableItem hides the body's own element at a socket, not the product hanging there, so the
    // spear stays visible while the hair goes.
    Gear().DisableItem(ItemContainer::Hand);
    EXPECT_TRUE(Shown(ItemContainer::Hand, "Spear")) << "the hand has no body element";
    Gear().DisableItem(ItemContainer::Head);
    EXPECT_FALSE(Shown(ItemContainer::Head, "Hair"));
}

// A skin replaces the body: what hung on the old one goes with it, and the sockets point into the
// new one from the next frame on.
TEST_F(WarriorEquipment, ANewSkinTakesTheSocketsWithIt) {
    Gear().Equip(Record(WorkshopType::Spear));
    // The handle lets the test ask later whether the old body still exists; a plain pointer could
    // not tell.
    const engine::Handle<engine::GameObject> oldBody(warrior.Body());
    Gear().NewSkin(nullptr);
    EXPECT_EQ(warrior.Body(), oldBody.Get());

    Gear().NewSkin(store.FindTemplate("Templates/Units/WarriorSkin_Poleaxe"));
    // Let the swap finish before looking: the old body has to be gone and the sockets have to be
    // found again in the new one.
    Frames(2);
    EXPECT_FALSE(oldBody);
    ASSERT_NE(warrior.Body(), nullptr);
    EXPECT_EQ(warrior.Body()->Name(), "WarriorSkin_Poleaxe");
    EXPECT_EQ(Gear().Skin(), warrior.Body());
    const engine::Transform* hand = Gear().GetContainer(ItemContainer::Hand);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->GetGameObject().IsChildOf(*warrior.Body()));
    EXPECT_EQ(hand->Find("Spear"), nullptr) << "the spear went with the old body";
}

TEST_F(WarriorEquipment, TheAttackClipFollowsTheWeaponItHasAClipFor) {
    // The component is looked up by its base type, and the cast gives null if the warrior carries
    // another kind of animator.
    auto* animator =
        dynamic_cast<game::WarriorAnimator*>(warrior.GetGameObject().GetComponent<game::UnitAnimator>());
    ASSERT_NE(animator, nullptr);
    // Starts a new attack on each call and reads the clip at once, without a frame in between, so
    // a changed clip must already be in place when the attack begins.
    const auto attackClip = [&] {
        animator->Attack(0);
        return animator->GetAnimator()->CurrentClip()->Name();
    };
    EXPECT_EQ(attackClip(), "Hit_Visitor");
    animator->ChangeAttackClip(WorkshopType::Armor);
    EXPECT_EQ(attackClip(), "Hit_Visitor") << "no clip for the armour";
    animator->ChangeAttackClip(WorkshopType::Spear);
    EXPECT_EQ(attackClip(), "Hit_Spear");
}

}  // namespace
