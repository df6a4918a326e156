#pragma once

#include <string>

#include "infrastructure/states/IState.h"

namespace game {

struct DataScene;
class ChestsService;
class ComicService;
class SaveLoadService;
class SceneLoader;

// The level is won: the world starts over at the next level, the game saves and loads it.
class GameWinState : public IState {
public:
    static constexpr std::string_view kName = "GameWinState";

    static constexpr double kEventScore = 5000;
    static constexpr double kCoreScore = 1000;

    // Without a chest service the win's chests are not queued.
    GameWinState(SaveLoadService& saveLoad, DataScene& dataScene, SceneLoader& sceneLoader,
                 ChestsService* chestsService = nullptr, ComicService* comicService = nullptr)
        : saveLoad_(saveLoad),
          dataScene_(dataScene),
          sceneLoader_(sceneLoader),
          chestsService_(chestsService),
          comicService_(comicService) {}

    void Enter() override;
    void Exit() override {}
    std::string_view Name() const override { return kName; }

private:
    // Both give the next scene's name.
    std::string WinEventLevel();
    std::string WinProductionLevel();

    SaveLoadService& saveLoad_;
    DataScene& dataScene_;
    SceneLoader& sceneLoader_;
    ChestsService* chestsService_;
    ComicService* comicService_;
};

}  // namespace game
