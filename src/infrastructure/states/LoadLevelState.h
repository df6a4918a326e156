#pragma once

#include "infrastructure/states/IState.h"

namespace engine {
class Engine;
}

namespace game {

struct DataScene;
class ChestsService;
class EventService;
class CustomizeService;
class GameFactory;
class RoutineRunner;
class SkillsService;
class UIManager;

// Builds the level when its scene starts.
class LoadLevelState : public IState {
public:
    static constexpr std::string_view kName = "LoadLevelState";

    // Without a window manager (a scene that binds none) the level gets no UI; without a factory
    // and the engine, no staff and customers; without a wardrobe, no owned items.
    LoadLevelState(DataScene& dataScene, RoutineRunner& routines, UIManager* uiManager = nullptr,
                   GameFactory* gameFactory = nullptr, engine::Engine* engine = nullptr,
                   CustomizeService* customizeService = nullptr, SkillsService* skillsService = nullptr,
                   ChestsService* chestsService = nullptr, EventService* eventService = nullptr)
        : dataScene_(dataScene),
          routines_(routines),
          uiManager_(uiManager),
          gameFactory_(gameFactory),
          engine_(engine),
          customizeService_(customizeService),
          skillsService_(skillsService),
          chestsService_(chestsService),
          eventService_(eventService) {}

    void Enter() override;
    void Exit() override {}
    std::string_view Name() const override { return kName; }

private:
    DataScene& dataScene_;
    [[maybe_unused]] RoutineRunner& routines_;
    void CreateStaff();
    // The coin of the level's texts: the event's gold in an event world.
    void SwitchCoinGlyph();
    void CreateCustomers();

    UIManager* uiManager_;
    GameFactory* gameFactory_;
    engine::Engine* engine_;
    CustomizeService* customizeService_;
    SkillsService* skillsService_;
    ChestsService* chestsService_;
    EventService* eventService_;
};

}  // namespace game
