/*
 * Checks how wardrobe items reach the staff: as numbers in their boost records, as icons over a
 * finished product and as models in the sockets of their clothes. Members are instantiated from
 * templates into the fixture's level, and a frame has to run before a member holds the boosts of
 * items already worn. After that the wardrobe drives everything: wearing, salvaging or taking off
 * an item changes the boost records at once, while the tests run a frame before they look at the
 * models. Icons and headdresses are checked apart from the wardrobe, with effects added by hand
 * and with event settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/staticdata/SpriteManager.h"
#include "level/WardrobeTestSupport.h"
#include "level/boosts/BoostEffect.h"
#include "level/boosts/Booster.h"
#include "level/clothes/CashierHeaddress.h"
#include "level/clothes/Clothes.h"
#include "level/clothes/Preview.h"
#include "level/staff/Player.h"
#include "level/wardrobe/ItemLevelSystem.h"
#include "level/widgets/BoostEffectWidget.h"

namespace {

using game::BoostType;
using game::DataItemPtr;
using game::ItemContainer;
using game::ItemType;
using wardrobetest::WardrobeFixture;

// The game's own staff templates in a level with a wardrobe.
class StaffClothingTest : public WardrobeFixture {
protected:
    // The unit is a template name under Templates/Units, and T is looked up on the instantiated
    // object. The engine keeps that object, so the reference lasts until the object is destroyed.
    template <typename T>
    T& Make(const std::string& unit) {
        engine::GameObject* o = instantiator.Instantiate("Templates/Units/" + unit, level);
        EXPECT_NE(o, nullptr);
        T* member = o->GetComponent<T>();
        EXPECT_NE(member, nullptr);
        return *member;
    }
    game::Player& MakePlayer() { return Make<game::Player>("Player"); }
    game::Cashier& MakeCashier() { return Make<game::Cashier>("Cashier"); }

    // Salvages the selection into the item the way the upgrade popup does.
    void Salvage(const DataItemPtr& item, const std::vector<DataItemPtr>& salvage) {
        // The order matters: the items are selected in the wardrobe, the new progress is worked
        // out from the same list and then set, and Upgrade comes last, when the item already has
        // its progress.
        game::ItemLevelSystem levels(item);
        for (const DataItemPtr& s : salvage)
            Wardrobe().SelectUpgradeItem(s);
        levels.GetNextProgress(salvage);
        levels.SetNextProgress();
        Wardrobe().Upgrade(item);
    }

    // Puts the amounts in a fixed order so that one comparison covers them all: {10, 5, 0, 0, 0}
    // means profit 10 and speed 5. IsPlayerBoost is not included and needs its own check.
    static std::vector<float> Fields(const game::Boost& b) {
        return {b.AllProfit, b.Speed, b.ProductionTime, b.InstanceValue, b.PerfectValue};
    }
    // The model shown in the socket of the slot, "-" for none.
    static std::string Socket(const game::Clothes& clothes, ItemContainer slot) {
        // The slot must be one of the clothes' containers, because the result of Find is
        // dereferenced without a check.
        const engine::Transform* socket = clothes.Containers().Find(slot)->Get();
        for (size_t i = 0; i < socket->ChildCount(); ++i) {
            const engine::GameObject& child = socket->GetChild(i).GetGameObject();
            // A replaced model can still hang in the socket while its destruction is pending.
            // Skipping it keeps the old hat from being reported in place of the new one.
            if (!child.DestroyPending())
                return child.Name();
        }
        return "-";
    }
};

TEST_F(StaffClothingTest, WearingUpgradingAndTakingOffKeepsEveryStaffRecordToTheWornItems) {
    OwnHead({Record(ItemType::Cowboy_Hat), Record(ItemType::Citizen_Hat), Record(ItemType::Citizen_Hat)});
    game::Player& player = MakePlayer();
    game::Cashier& cashier = MakeCashier();
    Frames(1);
    const DataItemPtr hat = Owned(ItemType::Cowboy_Hat);
    Wardrobe().WearItem(hat);
    EXPECT_EQ(Fields(player.Boost()), (std::vector<float>{10, 5, 0, 0, 0}));
    // The hat's speed of 5 reaches the player but not the cashier, while both get its profit of
    // 10.
    EXPECT_EQ(Fields(cashier.Boost()), (std::vector<float>{10, 0, 0, 0, 0}));
    EXPECT_TRUE(player.Boost().IsPlayerBoost);
    EXPECT_FALSE(cashier.Boost().IsPlayerBoost);

    // The index tells the two equal hats apart. Together they lift the worn hat to level 2, which
    // raises the profit from 10 to 10.5 and leaves the speed at 5.
    Salvage(hat, {Owned(ItemType::Citizen_Hat, 0), Owned(ItemType::Citizen_Hat, 1)});
    EXPECT_EQ(hat->Level(), 2);
    EXPECT_EQ(Fields(player.Boost()), (std::vector<float>{10.5f, 5, 0, 0, 0}));
    EXPECT_EQ(Fields(cashier.Boost()), (std::vector<float>{10.5f, 0, 0, 0, 0}));

    // Exactly 0: what goes off is what the record holds, not a larger amount of the new level.
    Wardrobe().TakeOffItem(hat);
    EXPECT_EQ(Fields(player.Boost()), (std::vector<float>(5, 0.0f)));
    EXPECT_EQ(Fields(cashier.Boost()), (std::vector<float>(5, 0.0f)));
}

TEST_F(StaffClothingTest, AMemberMadeWithAnItemWornStartsWithItsBoosts) {
    // The crown is already worn at level 3 before the cashier exists, so no wear event will reach
    // the cashier and its start has to pick the item up. Two levels above the first add 2 x 3 to
    // 25, which gives 31.
    OwnHead({Record(ItemType::King_Crown, false, 3, 0, true)});
    game::Cashier& cashier = MakeCashier();
    EXPECT_EQ(cashier.Boost().AllProfit, 0) << "filled when it starts";
    Frames(1);
    // Legendary grows by 3 a level.
    EXPECT_EQ(Fields(cashier.Boost()), (std::vector<float>{31, 0, 0, 0, 0}));
}

TEST_F(StaffClothingTest, TheRollsOfAMemberRecordTheBoostsThatFired) {
    game::Cashier& cashier = MakeCashier();
    Frames(1);
    auto* random = new engine::ScriptedRandom();
    // The engine takes ownership here, so the raw pointer must not be deleted.
    engine.SetRandom(std::unique_ptr<engine::IRandom>(random));
    // At 100 both boosts are certain to fire: the production time of 2 drops to 0 and the
    // multiplier becomes 1.5. The effects are recorded in the order of the two calls below.
    cashier.Boost().InstanceValue = 100;
    cashier.Boost().PerfectValue = 100;
    EXPECT_EQ(cashier.GetProductionTime(2), 0);
    EXPECT_FLOAT_EQ(cashier.GetPerfectMultiplier(), 1.5f);
    EXPECT_EQ(cashier.Booster()->BoostEffects(),
              (std::vector<BoostType>{BoostType::Instantly, BoostType::Perfect}));
    // The earlier effects are cleared first, so an empty list at the end proves that boosts of 0
    // record nothing.
    cashier.Booster()->ClearEffects();
    cashier.Boost().InstanceValue = 0;
    cashier.Boost().PerfectValue = 0;
    cashier.GetProductionTime(2);
    cashier.GetPerfectMultiplier();
    EXPECT_TRUE(cashier.Booster()->BoostEffects().empty());
}

TEST_F(StaffClothingTest, TheIconsStandAtTheSlotThenAboveAndBelowItThenAtTheMember) {
    // p is the slot, s the member and u half a unit up. With two icons and the slot at height 2,
    // they stand at 2.5 and 1.5.
    const engine::Vector3 p{1, 2, 3}, s{5, 0, 5}, u{0, 0.5f, 0};
    // The third icon goes to the member, and a fourth splits that place into above and below as
    // well. Five icons have no layout, so the result is empty, just as for none.
    const struct {
        size_t count;
        std::vector<engine::Vector3> positions;
    } rows[] = {
        {0, {}}, {1, {p}}, {2, {p + u, p - u}}, {3, {p + u, p - u, s}}, {4, {p + u, p - u, s + u, s - u}},
        {5, {}}};
    for (const auto& row : rows) {
        const auto positions = game::BoostEffect::Positions(row.count, p, s);
        ASSERT_EQ(positions.size(), row.positions.size()) << row.count;
        for (size_t i = 0; i < positions.size(); ++i)
            EXPECT_TRUE(engine::Approximately(positions[i], row.positions[i])) << row.count << " " << i;
    }
}

TEST_F(StaffClothingTest, AFinishedProductShowsOneIconPerFiredBoostAndForgetsThem) {
    // The sprite source is static and outlives the test, while the store belongs to the fixture.
    // That is why the source is set back to null at the end.
    game::SpriteManager::SetSource(&store);
    game::Cashier& cashier = MakeCashier();
    engine::GameObject& slot = engine.CreateObject("Slot");
    Frames(1);
    // Through the container, as a slot template would be.
    engine::GameObject* made = instantiator.Instantiate("Templates/Workshops/CreationPoint", level);
    ASSERT_NE(made, nullptr);
    game::BoostEffect* effect = made->GetComponentInChildren<game::BoostEffect>();
    ASSERT_NE(effect, nullptr);
    effect->Init(*cashier.Booster(), &slot.GetTransform());
    // The effects are added by hand instead of rolled, so the test depends on no random number.
    cashier.Booster()->AddEffect(BoostType::Instantly);
    cashier.Booster()->AddEffect(BoostType::Perfect);
    effect->Show();
    std::vector<std::string> sprites;
    for (const game::BoostEffectWidget* icon : engine.FindObjectsOfType<game::BoostEffectWidget>())
        sprites.push_back(icon->Image->GetSprite() ? icon->Image->GetSprite()->name : "-");
    EXPECT_EQ(sprites, (std::vector<std::string>{"BoostInst", "BoostPerf"}));
    // Show empties the list, otherwise the next product would show these icons again.
    EXPECT_TRUE(cashier.Booster()->BoostEffects().empty());
    game::SpriteManager::SetSource(nullptr);
}

TEST_F(StaffClothingTest, ThePlayersClothesAndThePreviewFollowEveryWearAndTakeOff) {
    OwnHead({Record(ItemType::Cowboy_Hat, false, 1, 0, true), Record(ItemType::Citizen_Hat)});
    game::Player& player = MakePlayer();
    engine::GameObject& holder = engine.CreateObject("PreviewHolder");
    auto& preview = holder.AddComponent<game::Preview>();
    // The component is added directly and not through the container, so its template and its
    // injection are supplied by hand. Both must be in place before the frame that is to produce
    // the preview model.
    preview.PreviewTemplate = store.FindTemplate("Templates/Wardrobe/PlayerPreview");
    preview.Inject(engine::Resolver(level));
    Frames(1);
    ASSERT_NE(preview.Instance(), nullptr);
    game::Clothes& shown = *player.Clothes();
    game::Clothes& previewed = *preview.Instance()->GetComponentInChildren<game::Clothes>();
    EXPECT_EQ(Socket(shown, ItemContainer::Head), "Cowboy_Hat");
    EXPECT_EQ(Socket(previewed, ItemContainer::Head), "Cowboy_Hat");
    // Both figures wear the same hat, but just the preview's copy may be on the Preview layer.
    // Checking the player's copy too catches a layer set on both.
    const int previewLayer = engine.GetLayers().NameToLayer("Preview");
    EXPECT_EQ(previewed.Containers().Find(ItemContainer::Head)->Get()->GetChild(0).GetGameObject().Layer(),
              previewLayer);
    EXPECT_NE(shown.Containers().Find(ItemContainer::Head)->Get()->GetChild(0).GetGameObject().Layer(),
              previewLayer);

    Wardrobe().WearItem(Owned(ItemType::Citizen_Hat));
    Frames(1);
    EXPECT_EQ(Socket(shown, ItemContainer::Head), "Citizen_Hat");
    EXPECT_EQ(Socket(previewed, ItemContainer::Head), "Citizen_Hat");
    EXPECT_EQ(shown.ShownItem(ItemContainer::Head), ItemType::Citizen_Hat);

    // Switched off, it misses nothing once it is back.
    shown.SetEnabled(false);
    Wardrobe().TakeOffItem(Owned(ItemType::Citizen_Hat));
    shown.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Socket(shown, ItemContainer::Head), "-");
    EXPECT_EQ(Socket(previewed, ItemContainer::Head), "-");
    Wardrobe().WearItem(Owned(ItemType::Cowboy_Hat));
    Frames(1);
    EXPECT_EQ(Socket(shown, ItemContainer::Head), "Cowboy_Hat");

    // A handle can be asked whether its object still exists, which a raw pointer cannot. The frame
    // after Destroy lets the removal take place.
    const engine::Handle<engine::GameObject> model(preview.Instance());
    holder.Destroy();
    Frames(1);
    EXPECT_FALSE(model) << "the preview model goes with its preview";
}

TEST_F(StaffClothingTest, AnotherPlayersItemsShowWhenWornAndFollowNothing) {
    Wardrobe().Init();
    game::Cashier& cashier = MakeCashier();
    Frames(1);
    engine::GameObject& model = *instantiator.Instantiate("Templates/Wardrobe/PlayerPreview", level);
    game::Clothes& clothes = *model.GetComponentInChildren<game::Clothes>();
    std::vector<DataItemPtr> items =
        Wardrobe().GetItems({{static_cast<int>(ItemType::Cowboy_Hat), 2, 0},
                             {static_cast<int>(ItemType::Blacksmith_Apron), 1, 1}});
    // The apron is marked as not worn, so Init must leave the body socket empty although the apron
    // is in the list.
    items[1]->ItemProgressData()->Equppied = false;
    clothes.Init(items);
    EXPECT_EQ(Socket(clothes, ItemContainer::Head), "Cowboy_Hat");
    EXPECT_EQ(Socket(clothes, ItemContainer::Body), "-");
    // The player's own wardrobe now wears another head item. Clothes filled from a list are not
    // tied to that wardrobe, so they keep the Cowboy_Hat.
    Wardrobe().AddNewItem(ItemType::Citizen_Hat, false);
    Wardrobe().WearItem(Owned(ItemType::Citizen_Hat));
    Frames(1);
    EXPECT_EQ(Socket(clothes, ItemContainer::Head), "Cowboy_Hat");
    (void)cashier;
}

TEST_F(StaffClothingTest, AHeaddressComesFromTheLocationInALevelAndFromTheEventInAnEventWorld) {
    // With no event the location decides and gives "Story". In an event world the scene's event
    // must also be the current one: Battle with Battle gives "Battle", while Battle with Castle
    // gives no headdress and no fallback to "Story".
    const struct {
        game::GameEventType sceneEvent;
        game::GameEventType currentEvent;
        std::string headdress;
    } rows[] = {{game::GameEventType::None, game::GameEventType::None, "Story"},
                {game::GameEventType::Battle, game::GameEventType::Battle, "Battle"},
                {game::GameEventType::Battle, game::GameEventType::Castle, "-"}};
    for (const auto& row : rows) {
        // Both settings are made before the cashier is created, because the headdress is read
        // after its first frame.
        data.EventType = row.sceneEvent;
        General().CurrentEvent = row.currentEvent;
        game::Cashier& cashier = MakeCashier();
        Frames(1);
        const engine::Transform* point = cashier.GetTransform().Find("Body/HeaddressPoint");
        ASSERT_NE(point, nullptr);
        std::vector<std::string> names;
        for (size_t i = 0; i < point->ChildCount(); ++i)
            names.push_back(point->GetChild(i).GetGameObject().Name());
        // The whole list of children is compared, so a second headdress fails as well as a wrong
        // one.
        EXPECT_EQ(names,
                  row.headdress == "-" ? std::vector<std::string>{} : std::vector<std::string>{row.headdress})
            << engine::EnumToString(row.currentEvent);
        cashier.GetGameObject().Destroy();
        Frames(1);
    }
}

}  // namespace
