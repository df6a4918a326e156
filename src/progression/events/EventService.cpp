/*
 * Keeps the state of the timed events and moves the player in and out of their worlds.
 * Construction copies the event records, finds the one the save names as running and, in an event
 * scene, replaces the scene's task list. Init then opens the events the player has reached and
 * resumes the countdown from the saved end time. The general save data holds the running event and
 * its level, the event save holds the end time, and current_ and timer_ mirror them in memory.
 * ChangeLevel marks an event as running, swaps the save data and loads the scene, in that order.
 */
#include "progression/events/EventService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/windows/UIManager.h"
#include "level/renovation/RenovationService.h"
#include "level/staff/Player.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/ProgressionRecords.h"
#include "progression/events/EventEnterPanel.h"
#include "progression/events/EventExitPanel.h"

namespace game {

namespace {

GeneralData& General() {
    return *SaveLoadService::Storage().GeneralData;
}

// The running event's end: on the event record, whichever world is current.
std::optional<std::string>& EndTime() {
    return SaveLoadService::EventStorage().EventData.Time;
}

}  // namespace

EventService::EventService(UIManager* uiManager, SaveLoadService& saveLoadService, DataScene& dataScene,
                           StaticDataService& staticData, RenovationService* renovationService,
                           engine::Engine& engine, SceneLoader* sceneLoader, engine::ResourceStore* resources)
    : uiManager_(uiManager),
      saveLoadService_(saveLoadService),
      dataScene_(dataScene),
      renovationService_(renovationService),
      engine_(engine),
      sceneLoader_(sceneLoader) {
    for (const game::DataEvent* record : staticData.GetAllDataArray<GameEventType, game::DataEvent>()) {
        // Tasks and icon are filled into a private copy, so the static data's record stays as it
        // was loaded.
        auto copy = std::make_shared<game::DataEvent>(*record);
        if (resources) {
            for (LevelSubTasks& level : copy->DataEventTasks)
                level.SubTasks = ProgressionRecords::LoadSubTasks(*resources, level.SubTaskPaths, &engine);
            copy->Icon = copy->IconName.empty() ? nullptr : resources->FindSprite(copy->IconName);
        }
        copy->Enable();
        // The dictionary holds a bare pointer and events_ owns the object, so both must keep the
        // same entries. A second record of the same type is not added and its copy is dropped.
        if (dataEvents_.TryAdd(copy->Type, copy.get()))
            events_.push_back(std::move(copy));
    }
    const game::DataEvent* const* current = dataEvents_.Find(General().CurrentEvent);
    current_ = current ? *current : nullptr;
    if (!IsEventScene() || !current_)
        return;
    // Levels count from 1 and the list from 0, so level 3 reads index 2. Values below 1 are raised
    // to 1, which also keeps the subtraction from wrapping around.
    const size_t level = static_cast<size_t>(std::max(1, static_cast<int>(General().EventLevel))) - 1;
    if (level >= current_->DataEventTasks.size()) {
        engine::Console::LogError(
            fmt::format("EventService: the event {} has no task list for its level {}; the "
                        "scene keeps its own",
                        engine::EnumToString(current_->Type), level + 1));
        return;
    }
    dataScene_.LevelSubTasks = current_->DataEventTasks[level].SubTasks;
}

EventService::~EventService() {
    // The countdown belongs to the engine and its callback captures this service, so it is stopped
    // before the service goes away.
    if (game::ReverseTimer* timer = timer_.Get())
        timer->Stop(false);
}

bool EventService::IsEventScene() const {
    return dataScene_.EventType != GameEventType::None;
}

void EventService::Init() {
    GeneralData& general = General();
    const int current = GameExtensions::GetCurrentLevelIndex();
    for (const auto& event : events_) {
        if (current < GameExtensions::GetLevelIndex(event->StartLocationType, event->StartLevelType))
            continue;
        // An event enters the saved list once, but EventOpened is raised at every Init for each
        // reached event, so listeners must accept repeats.
        auto& opened = general.OpenedEvents;
        if (std::find(opened.begin(), opened.end(), event->Type) == opened.end())
            opened.push_back(event->Type);
        EventOpened.Raise(event->Type);
    }
    // Remembers whether everything was already renovated at the start, so that
    // CheckLastLevelComplete reports only a completion reached after this point.
    allCompleteAtStart_ = renovationService_ && renovationService_->IsAllComplete();
    if (!general.OpenedEvents.empty() && general.CurrentEvent != GameEventType::None)
        StartTimer();
}

void EventService::StartTimer() {
    const int64_t left = DateTimeExtensions::SecondsLeft(EndTime(), engine_.WallClock());
    // The end time may have passed while the game was not running; the event is then ended at once
    // instead of starting a countdown of zero or less.
    if (left <= 0) {
        Clear();
        return;
    }
    if (game::ReverseTimer* old = timer_.Get())
        old->Stop(false);
    game::ReverseTimer& timer = GameExtensions::CreateCountdownTimer(
        engine_, static_cast<float>(left), std::weak_ptr<const void>(lifetime_), [this] {
            // The handle is emptied first, so Clear finds no timer and does not call Stop on the
            // one that is just finishing.
            timer_ = {};
            Clear();
        });
    timer_ = engine::Handle<game::ReverseTimer>(&timer);
}

void EventService::Clear() {
    // An event world runs on until the player leaves it.
    if (IsEventScene())
        return;
    SaveLoadService::ClearEventData();
    EndTime() = std::string();
    GeneralData& general = General();
    general.CurrentEvent = GameEventType::None;
    general.EventLevel = LevelType::Location_1;
    current_ = nullptr;
    if (game::ReverseTimer* timer = timer_.Get())
        timer->Stop(false);
    timer_ = {};
}

bool EventService::EnterEvent(const game::DataEvent& dataEvent) {
    GeneralData& general = General();
    // Entering the running event again is allowed, so the player can leave its world and return.
    // Only a different event is refused, before anything is changed.
    if (general.CurrentEvent != GameEventType::None && general.CurrentEvent != dataEvent.Type) {
        engine::Console::LogWarning(fmt::format("EventService: the event {} runs; {} is not entered",
                                                engine::EnumToString(general.CurrentEvent),
                                                engine::EnumToString(dataEvent.Type)));
        return false;
    }
    general.CurrentEvent = dataEvent.Type;
    DateTimeExtensions::SetEndTime(EndTime(), dataEvent.EventTime, 1, engine_.WallClock());
    // The service keeps this pointer, so the record must outlive it or the next change of
    // current_; those from DataEvents() live as long as the service.
    current_ = &dataEvent;
    return true;
}

void EventService::CheckLastLevelComplete() {
    const DataRenovate* renovate = dataScene_.DataRenovate.get();
    if (!renovate || !renovate->HideButton || !renovationService_ || allCompleteAtStart_)
        return;
    if (!renovationService_->IsAllComplete())
        return;
    // The flag from Init is reused here as "already reported", so later calls do not send the
    // score again.
    allCompleteAtStart_ = true;
    LeaderboardTaskEvents::UpdateTask(SubTaskId::CompleteEvent, kLastLevelScore);
}

void EventService::CreatePanel(bool isEnter) {
    if (!uiManager_)
        return;
    if (isEnter) {
        if (auto* panel =
                uiManager_->CreateWindow<EventEnterPanel>(WindowId::EventEnterPanel, UIContainerId::None))
            panel->Init(*this);
        return;
    }
    // The exit panel needs a running event's record, so without one no window is created.
    if (!current_)
        return;
    if (auto* panel = uiManager_->CreateWindow<EventExitPanel>(WindowId::EventPanel, UIContainerId::None))
        panel->Init(*current_);
}

double EventService::GetProfit() const {
    const auto players = engine_.FindObjectsOfType<Player>();
    return players.empty() ? 0 : static_cast<double>(players.front()->Boost().AllProfit);
}

void EventService::ChangeLevel(const game::DataEvent* dataEvent) {
    if (!sceneLoader_)
        return;
    GeneralData& general = General();
    if (GameExtensions::CurrentWorldState != WorldState::Event) {
        if (!dataEvent)
            return;
        const std::string scene = fmt::format("Event_{}_{}", engine::EnumToString(dataEvent->Type),
                                              engine::EnumToString(general.EventLevel));
        // Checked before EnterEvent, so a missing scene leaves no event marked as running and no
        // end time set.
        if (!sceneLoader_->HasScene(scene)) {
            engine::Console::LogError("EventService: there is no event scene '" + scene + "'");
            return;
        }
        if (!EnterEvent(*dataEvent))
            return;
        SaveLoadService::SwapData(true);
        sceneLoader_->Load(scene);
        return;
    }
    // Leaving ignores the given event, so the argument may be null here. This branch does not
    // reset CurrentEvent either; ending the event is left to Clear.
    CheckLastLevelComplete();
    const std::string scene = GameExtensions::GetCurrentLevel();
    SaveLoadService::SwapData(false);
    sceneLoader_->LoadWithAdditive(scene, std::string(SceneLoader::kMetaScene), AdditiveActionId::None);
}

}  // namespace game
