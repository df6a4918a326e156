#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "level/battle/Gates.h"

namespace game {

// Gates with archers shooting from the walls: one archer at a time, every 1 to 3 seconds. The
// archers fall one by one at the second stage, down to two, and all of them at the last.
class GatesWithArchers : public Gates {
public:
    std::vector<engine::Handle<engine::Animator>> Archers;

protected:
    void Start() override;
    // The archers' routine.
    engine::Routine AttackRoutine(int number) override;
    void Destruction(int stage) override;

private:
    void StartArchers();

    engine::RoutineHandle archersRoutine_;
};

}  // namespace game
