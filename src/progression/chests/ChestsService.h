#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/ChestType.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/save/records/ChestRewardPersistentData.h"

namespace engine {
class Context;
class Engine;
class ResourceStore;
class Template;
class TemplateInstantiator;
class Transform;
}  // namespace engine

namespace game {

class AdInterstitialManager;
class CustomizeService;
class DataChest;
class ItemWidgetBase;
class RoutineRunner;
class Timer;
class UIManager;

// The saved queue of unopened chests, the free chest for a rewarded ad with its cooldown, and the
// HUD chest button. The chest being opened stays first in the saved queue, holding the items not
// revealed yet, until its last item is revealed, so a stop in the middle of an opening loses
// nothing.
class ChestsService : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr std::string_view PLACEMENT = "free_Chest";
    static constexpr int COUNTDOWN_MINUTES = 10;

    static constexpr std::string_view kFreeChestPath = "StaticData/Chests/ADSChest";

    // Without a window manager no button and no window show; without resources (or a free chest
    // record in them) the free chest is never offered.
    ChestsService(CustomizeService& customizeService, RoutineRunner& routines, AdInterstitialManager& ads,
                  engine::Engine& engine, engine::Context& context, engine::TemplateInstantiator& instantiator,
                  UIManager* uiManager, engine::ResourceStore* resources);
    ~ChestsService() override;

    // Polls once a second of game time for a rewarded ad, then calls Init.
    void Initialize() override;
    void Dispose() override;

    // The cooldown timer and the button, once the guide has shown the chest button.
    void Init();
    // Rolls the chest now and queues it by chest type, highest first, arrival order kept.
    void AddChest(const DataChest& chest);
    void TryShowButton();
    void OnClick();
    // Starts opening the first queued chest; nothing with an empty queue.
    void NewChest();

    std::vector<ChestRewardPersistentData>& DataChests();
    // The chest being opened; none when none is.
    const ChestRewardPersistentData* DataChest();
    // Its items not revealed yet.
    std::vector<ItemType> ChestItems();
    // The chests waiting behind the one being opened.
    size_t QueuedCount();
    const game::DataChest* FreeChest() const { return freeChest_.get(); }
    bool CooldownRunning() const;

    // Reveals the next item of the chest being opened as a new owned item and its card; none when
    // nothing is left.
    ItemWidgetBase* CreateItemWidget(const engine::Template& itemTemplate, const engine::Template& blueprintTemplate,
                                     engine::Transform& parent);
    // The same for the first item of a list, which loses it; none for an empty list.
    engine::Transform* CreateItemWidget(const engine::Template& widgetTemplate, std::vector<ItemType>& items,
                                        engine::Transform& parent);

private:
    engine::Routine PollAds();
    bool AdReady() const;
    void OnFreeChest(bool success);
    void Sort();
    ItemWidgetBase* MakeCard(ItemType type, const engine::Template& plain, const engine::Template* blueprint,
                             engine::Transform& parent);

    CustomizeService& customizeService_;
    RoutineRunner& routines_;
    AdInterstitialManager& ads_;
    engine::Engine& engine_;
    engine::Context& context_;
    engine::TemplateInstantiator& instantiator_;
    UIManager* uiManager_;
    std::shared_ptr<const game::DataChest> freeChest_;
    engine::Handle<Timer> timer_;
    engine::RoutineHandle poll_;
    // Whether the first queued chest is being opened.
    bool opening_ = false;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
