#pragma once

#include "infrastructure/states/IState.h"

namespace game {

struct DataScene;
class RoutineRunner;
class UIManager;

// Builds the level when its scene starts.
class LoadLevelState : public IState {
public:
    static constexpr std::string_view kName = "LoadLevelState";

    // Without a window manager (a scene that binds none) the level gets no UI.
    LoadLevelState(DataScene& dataScene, RoutineRunner& routines, UIManager* uiManager = nullptr)
        : dataScene_(dataScene), routines_(routines), uiManager_(uiManager) {}

    void Enter() override;
    void Exit() override {}
    std::string_view Name() const override { return kName; }

private:
    [[maybe_unused]] DataScene& dataScene_;
    [[maybe_unused]] RoutineRunner& routines_;
    UIManager* uiManager_;
};

}  // namespace game
