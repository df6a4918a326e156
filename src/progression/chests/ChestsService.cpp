/*
 * Keeps chests from the moment they are queued until their last item is revealed. AddChest rolls
 * the contents into the save, TryShowButton offers the front chest or the free one, NewChest marks
 * the front chest as being opened, and CreateItemWidget takes its items out one at a time. The
 * queue lives in the saved data; opening_, which is not saved, tells whether its front entry is
 * the one being opened. Init starts the cooldown and refreshes the button, and runs again when the
 * timer ends.
 */
#include "progression/chests/ChestsService.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Console.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/ticks/Timer.h"
#include "infrastructure/windows/UIManager.h"
#include "kit/ads/IAdsService.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/panels/ItemWidgets.h"
#include "monetization/AdInterstitialManager.h"
#include "progression/ProgressionRecords.h"
#include "progression/chests/DataChest.h"
#include "progression/chests/UIChestButton.h"
#include "progression/guides/GuideService.h"

namespace game {

ChestsService::ChestsService(CustomizeService& customizeService, RoutineRunner& routines,
                             AdInterstitialManager& ads, engine::Engine& engine, engine::Context& context,
                             engine::TemplateInstantiator& instantiator, UIManager* uiManager,
                             engine::ResourceStore* resources)
    : customizeService_(customizeService),
      routines_(routines),
      ads_(ads),
      engine_(engine),
      context_(context),
      instantiator_(instantiator),
      uiManager_(uiManager),
      freeChest_(resources ? ProgressionRecords::LoadChest(*resources, kFreeChestPath) : nullptr) {}

ChestsService::~ChestsService() = default;

void ChestsService::Initialize() {
    poll_ = routines_.Run(PollAds());
}

void ChestsService::Dispose() {
    routines_.Stop(poll_);
    poll_ = {};
}

// Ends at the first ready ad; from then on the button is refreshed by the timer, a new chest or an
// opening, not by polling.
engine::Routine ChestsService::PollAds() {
    while (!AdReady())
        co_await engine::WaitSeconds{1.0f};
    Init();
}

bool ChestsService::AdReady() const {
    kit::IAdsService* ads = ads_.Ads();
    return ads && ads->IsRewardedAdReady();
}

std::vector<ChestRewardPersistentData>& ChestsService::DataChests() {
    return SaveLoadService::Storage().GeneralData->ItemsReward;
}

const ChestRewardPersistentData* ChestsService::DataChest() {
    auto& queue = DataChests();
    // An emptied queue also ends the opening, so a chest queued later is not taken for an opened
    // one. The pointer returned goes into the saved vector, so do not keep it across AddChest,
    // Sort or a reveal.
    if (queue.empty())
        opening_ = false;
    return opening_ ? &queue.front() : nullptr;
}

std::vector<ItemType> ChestsService::ChestItems() {
    const ChestRewardPersistentData* chest = DataChest();
    return chest ? chest->Items() : std::vector<ItemType>{};
}

size_t ChestsService::QueuedCount() {
    const size_t size = DataChests().size();
    // With three saved chests this gives 2 while the first is being opened, and 3 otherwise.
    return DataChest() ? size - 1 : size;
}

bool ChestsService::CooldownRunning() const {
    return timer_.Alive();
}

void ChestsService::Init() {
    if (!GuideService::CheckStep(TutorialType::ShowChestButton))
        return;
    const int64_t left =
        DateTimeExtensions::SecondsLeft(SaveLoadService::Storage().GeneralData->ChestButtonTime, engine_.WallClock());
    // Init can run several times during one cooldown, so a live timer is left alone rather than
    // doubled.
    if (left > 0 && !timer_.Alive()) {
        Timer& timer = GameExtensions::CreateTimer(
            engine_, static_cast<float>(left), [this, alive = std::weak_ptr<char>(lifetime_)] {
                // lifetime_ dies with the service, so a timer that outlives it does nothing.
                if (alive.expired())
                    return;
                // Cleared before Init, because TryShowButton withholds the free chest for as long
                // as timer_ is alive.
                timer_ = {};
                Init();
            });
        timer_ = engine::Handle<Timer>(&timer);
    }
    TryShowButton();
}

void ChestsService::Sort() {
    auto& queue = DataChests();
    // The chest being opened keeps its place at the front.
    const auto from = queue.begin() + (DataChest() ? 1 : 0);
    std::stable_sort(from, queue.end(), [](const ChestRewardPersistentData& a, const ChestRewardPersistentData& b) {
        return static_cast<int>(a.ChestType()) > static_cast<int>(b.ChestType());
    });
}

void ChestsService::AddChest(const game::DataChest& chest) {
    DataChests().emplace_back(chest.ChestType, chest.GetItems(engine_.Random()));
    Sort();
    if (GuideService::CheckStep(TutorialType::ShowChestButton))
        TryShowButton();
}

void ChestsService::TryShowButton() {
    if (!uiManager_ || !uiManager_->IsInitializated())
        return;
    // The old button goes first, so each call is a refresh that leaves one button for the current
    // state or none.
    uiManager_->DestroyHUDElement(HUDElementId::ChestButton);
    auto& queue = DataChests();
    const bool isFree = queue.empty();
    // A waiting chest shows the button whatever the ad and timer say; the free one needs an empty
    // queue, its record, no cooldown and a ready ad. This is also why freeChest_ can be read below
    // without another check.
    const bool show = (isFree && freeChest_ && !timer_.Alive() && AdReady()) || !isFree;
    if (!show)
        return;
    engine::RectTransform* element = uiManager_->CreateHUDElement(HUDElementId::ChestButton, UIContainerId::HUD);
    UIChestButton* button = element ? element->GetGameObject().GetComponentInChildren<UIChestButton>(true) : nullptr;
    if (!button) {
        engine::Console::LogError("ChestsService: the ChestButton element carries no UIChestButton");
        return;
    }
    button->Init(isFree ? freeChest_->ChestType : queue.front().ChestType(), isFree);
}

void ChestsService::OnClick() {
    if (!DataChests().empty()) {
        if (uiManager_)
            uiManager_->CreateWindow(WindowId::ItemsRewardsPopup, UIContainerId::None);
        return;
    }
    ads_.ShowReward(std::string(PLACEMENT), [this, alive = std::weak_ptr<char>(lifetime_)](bool success) {
        if (!alive.expired())
            OnFreeChest(success);
    });
}

void ChestsService::OnFreeChest(bool success) {
    if (!success || !freeChest_)
        return;
    // Init still sees the old end time here. The one set below, COUNTDOWN_MINUTES ahead, gets its
    // timer at a later Init, such as the one in NewChest.
    Init();
    std::string& time = SaveLoadService::Storage().GeneralData->ChestButtonTime;
    time.clear();
    DateTimeExtensions::SetEndTime(time, 0, 0, COUNTDOWN_MINUTES, engine_.WallClock());
    AddChest(*freeChest_);
}

void ChestsService::NewChest() {
    // After a restart opening_ is false and a half-opened chest is an ordinary queue entry; once
    // at the front it is resumed here with the items it has left.
    auto& queue = DataChests();
    if (queue.empty())
        return;
    // A chest that rolled nothing has nothing to reveal: it is opened and gone at once, instead of
    // waiting in front of the queue for a last item that never comes.
    opening_ = !queue.front().Items().empty();
    if (!opening_)
        queue.erase(queue.begin());
    Init();
}

ItemWidgetBase* ChestsService::MakeCard(ItemType type, const engine::Template& plain,
                                        const engine::Template* blueprint, engine::Transform& parent) {
    // The item is added before the card is made, so it is granted even when no card can be
    // created.
    DataItemPtr item = customizeService_.AddNewItem(type, false);
    if (!item)
        return nullptr;
    const engine::Template& card = blueprint && !item->BlueprintItems().empty() ? *blueprint : plain;
    engine::GameObject* made = instantiator_.Instantiate(card, context_, &parent.GetGameObject());
    ItemWidgetBase* widget = made ? made->GetComponentInChildren<ItemWidgetBase>(true) : nullptr;
    if (widget)
        widget->Init(item, {});
    return widget;
}

ItemWidgetBase* ChestsService::CreateItemWidget(const engine::Template& itemTemplate,
                                                const engine::Template& blueprintTemplate,
                                                engine::Transform& parent) {
    const ChestRewardPersistentData* chest = DataChest();
    if (!chest || chest->Items().empty())
        return nullptr;
    std::vector<ItemType> rest = chest->Items();
    // Copied out before the queue changes, since chest points into it. With A, B, C left, A is
    // revealed and the saved chest keeps B and C.
    const ItemType type = rest.front();
    rest.erase(rest.begin());
    auto& queue = DataChests();
    // The item leaves the saved chest as it becomes owned; the chest leaves with its last item.
    if (rest.empty()) {
        queue.erase(queue.begin());
        // Without this the next chest in the queue, now at the front, would count as being opened.
        opening_ = false;
        if (GuideService::CheckStep(TutorialType::ShowChestButton))
            TryShowButton();
    } else {
        queue.front() = ChestRewardPersistentData(queue.front().ChestType(), std::move(rest));
    }
    return MakeCard(type, itemTemplate, &blueprintTemplate, parent);
}

engine::Transform* ChestsService::CreateItemWidget(const engine::Template& widgetTemplate,
                                                   std::vector<ItemType>& items, engine::Transform& parent) {
    if (items.empty())
        return nullptr;
    const ItemType type = items.front();
    // This overload leaves the saved chests alone; the item is gone from the caller's list even
    // when no card can be made and null is returned.
    items.erase(items.begin());
    ItemWidgetBase* widget = MakeCard(type, widgetTemplate, nullptr, parent);
    return widget ? &widget->GetGameObject().GetTransform() : nullptr;
}

}  // namespace game
