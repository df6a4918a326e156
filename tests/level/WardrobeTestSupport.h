/*
 * Builds a running level for wardrobe tests: the save is wiped, the content registered, the
 * window, workshop and wardrobe services bound, and only after the level has started are the UI
 * root and containers created. A test seeds the save through Record and OwnHead, which makes the
 * wardrobe read it again. The result can then be compared from two sides, the service's owned
 * items and the records in the save. The save storage and the leaderboard listeners are reached
 * through static calls and outlive one fixture, so both are cleared on the way out. Engine time is
 * stepped through Frames, which Press also uses to let a click take effect.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameLayers.h"
#include "infrastructure/windows/UIManager.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/workshops/WorkshopService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "support/LevelWindowBindings.h"

namespace wardrobetest {

using game::ItemType;

// A level over the game's own item records and wardrobe windows, with the wardrobe service and
// the workshop service (for the boost icons); the save starts empty.
class WardrobeFixture : public ::testing::Test {
protected:
    WardrobeFixture() {
        // The storage is static, so records left by an earlier test would otherwise be read by the
        // services bound below.
        game::SaveLoadService::ResetStorage();
        game::RegisterGameContent(registry);
        game::GameLayers::Name(engine.GetLayers());
        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::WorkshopService>()
            .As<game::IUpgradeArrowFactory>()
            .Construct<game::UIManager, game::StaticDataService, game::DataScene>();
        // The UI manager is an optional dependency of the wardrobe service, while the workshop
        // service above requires its own.
        level.Bind<game::CustomizeService>()
            .Construct<game::StaticDataService, engine::Optional<game::UIManager>>();
        level.Start();
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }
    // The body runs before the members are destroyed, so the listeners go while the level and
    // engine still exist.
    ~WardrobeFixture() override {
        game::LeaderboardTaskEvents::ClearAllListeners();
        game::SaveLoadService::ResetStorage();
    }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::CustomizeService& Wardrobe() { return level.Resolve<game::CustomizeService>(); }
    static game::GeneralData& General() { return *game::SaveLoadService::Storage().GeneralData; }
    static std::vector<game::ItemProgressData>& Saved(game::ItemContainer slot) {
        return General().OpenedItems[slot];
    }

    static game::ItemProgressData Record(ItemType type, bool blueprint = false, int level = 1,
                                         float progress = 0, bool worn = false) {
        game::ItemProgressData r;
        r.ItemType = type;
        r.IsBlueprint = blueprint;
        r.Level = level;
        r.Progress = progress;
        r.Equppied = worn;
        return r;
    }
    // The save's head items, then the wardrobe built from the save.
    void OwnHead(const std::vector<game::ItemProgressData>& records) {
        // Replaces the whole head list. Init has to come after the write, because the wardrobe is
        // built from what the save holds at that moment.
        Saved(game::ItemContainer::Head) = records;
        Wardrobe().Init();
    }
    // The n-th owned item of the type.
    game::DataItemPtr Owned(ItemType type, int nth = 0) {
        for (const auto& [slot, items] : Wardrobe().Items()) {
            for (const game::DataItemPtr& item : items) {
                // The count drops only on an item of the right type, as && skips the decrement for
                // others. With nth = 1 the first match compares 1 with 0 and leaves 0, and the
                // second match is returned.
                if (item->Type == type && nth-- == 0)
                    return item;
            }
        }
        ADD_FAILURE() << "no owned " << engine::EnumToString(type);
        return nullptr;
    }
    std::vector<ItemType> OwnedTypes(game::ItemContainer slot) {
        std::vector<ItemType> out;
        if (const auto* items = Wardrobe().Items().Find(slot))
            for (const game::DataItemPtr& item : *items)
                out.push_back(item->Type);
        return out;
    }
    static std::vector<ItemType> SavedTypes(game::ItemContainer slot) {
        std::vector<ItemType> out;
        for (const game::ItemProgressData& r : Saved(slot))
            out.push_back(r.ItemType);
        return out;
    }

    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine.Step(seconds);
    }
    // A tap: the button acts 0.1 s of real time later.
    void Press(engine::Button* button) {
        // A failed ASSERT leaves only Press, not the calling test, so the test goes on without the
        // click.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable());
        button->Click();
        // Eight frames of 1/60 s are about 0.133 s, just past the 0.1 s delay; six would only
        // reach the limit.
        Frames(8);
    }

    // Members are built in this order and destroyed in reverse: the store takes the registry, the
    // instantiator takes the engine and the store, and the container takes the engine. The store
    // gets the registry before the constructor body has registered any content in it.
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    engine::Context& level = container.CreateContext("Level");
};

}  // namespace wardrobetest
