#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "infrastructure/enums/GameEventType.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "progression/events/DataEvent.h"

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace game {

class RenovationService;
class SaveLoadService;
class SceneLoader;
class StaticDataService;
class UIManager;
struct DataScene;

// The timed event worlds: which are opened, the one running and its end, entering and leaving an
// event world, and, in an event scene, the event's task list in place of the scene's own.
class EventService {
public:
    static constexpr double kLastLevelScore = 5000;

    // Without resources the events have no tasks; without a loader nothing can be entered or left.
    EventService(UIManager* uiManager, SaveLoadService& saveLoadService, DataScene& dataScene,
                 StaticDataService& staticData, RenovationService* renovationService, engine::Engine& engine,
                 SceneLoader* sceneLoader, engine::ResourceStore* resources);
    ~EventService();
    EventService(const EventService&) = delete;
    EventService& operator=(const EventService&) = delete;

    // The running event's record; none without one.
    const game::DataEvent* DataEvent() const { return current_; }
    const engine::Dictionary<GameEventType, const game::DataEvent*>& DataEvents() const {
        return dataEvents_;
    }
    // The running event's countdown; none without one.
    game::ReverseTimer* ReverseTimer() const { return timer_.Get(); }

    // Opens the events the main-game level has reached and starts the running event's countdown.
    void Init();
    // Marks the event as running and stamps its end once; refused (false, with a line) while
    // another event runs.
    bool EnterEvent(const game::DataEvent& dataEvent);
    void CheckLastLevelComplete();
    // The entry panel in the main world, the exit panel in an event world.
    void CreatePanel(bool isEnter);
    // The player's total profit boost percentage; 0 without a player.
    double GetProfit() const;
    // Into the event world with the given event from the main world, out of it to the main-game
    // level from an event world.
    void ChangeLevel(const game::DataEvent* dataEvent);
    // Ends the running event: in a main-world scene only.
    void Clear();

    bool IsEventScene() const;

    // For every reached event at every Init.
    engine::Event<GameEventType> EventOpened;

private:
    void StartTimer();

    UIManager* uiManager_;
    SaveLoadService& saveLoadService_;
    DataScene& dataScene_;
    RenovationService* renovationService_;
    engine::Engine& engine_;
    SceneLoader* sceneLoader_;
    std::vector<std::shared_ptr<game::DataEvent>> events_;
    engine::Dictionary<GameEventType, const game::DataEvent*> dataEvents_;
    const game::DataEvent* current_ = nullptr;
    engine::Handle<game::ReverseTimer> timer_;
    bool allCompleteAtStart_ = false;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
