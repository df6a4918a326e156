#pragma once

#include "infrastructure/states/IState.h"

namespace game {

struct DataScene;
class RoutineRunner;

// Builds the level when its scene starts.
class LoadLevelState : public IState {
public:
    static constexpr std::string_view kName = "LoadLevelState";

    LoadLevelState(DataScene& dataScene, RoutineRunner& routines)
        : dataScene_(dataScene), routines_(routines) {}

    void Enter() override;
    void Exit() override {}
    std::string_view Name() const override { return kName; }

private:
    [[maybe_unused]] DataScene& dataScene_;
    [[maybe_unused]] RoutineRunner& routines_;
};

}  // namespace game
