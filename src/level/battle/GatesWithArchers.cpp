/*
 * Picks archers at random to shoot, one at a time, from a single routine, and thins them as the
 * gates reach later stages. The base class calls Destruction as hits land, and StartArchers then
 * restarts the shooting over the shortened list. The routine ends by itself only when the list is
 * empty.
 */
#include "level/battle/GatesWithArchers.h"

#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AnimatorExtensions.h"

namespace game {

void GatesWithArchers::Start() {
    Gates::Start();
    StartArchers();
}

void GatesWithArchers::StartArchers() {
    StopRoutine(archersRoutine_);
    archersRoutine_ = {};
    if (!Archers.empty())
        archersRoutine_ = StartRoutine(AttackRoutine(0));
}

engine::Routine GatesWithArchers::AttackRoutine(int /*number*/) {
    // Every change of the list stops this routine first, so the list holds while it waits.
    while (!Archers.empty()) {
        // The upper bound is left out, so this waits 1, 2 or 3 whole seconds, and the index below
        // stays inside the list.
        co_await engine::WaitSeconds{static_cast<double>(GetEngine().Random().Range(1, 4))};
        const int index = GetEngine().Random().Range(0, static_cast<int>(Archers.size()));
        const engine::Handle<engine::Animator> archer = Archers[static_cast<size_t>(index)];
        if (engine::Animator* a = archer.Get())
            a->Play("Attack");
        // Play gets a frame to take hold before the length of the current clip is read.
        co_await engine::WaitFrame{};
        // The handle is resolved again after each wait, since the archer may be gone by then.
        const engine::Animator* shooting = archer.Get();
        co_await engine::WaitSeconds{shooting ? AnimatorExtensions::GetClipDuration(*shooting, 0) : 0.0};
        if (engine::Animator* a = archer.Get())
            a->Play("Idle");
    }
}

void GatesWithArchers::Destruction(int stage) {
    Gates::Destruction(stage);
    if (stage > 2) {
        StopRoutine(archersRoutine_);
        for (const auto& archer : Archers) {
            if (engine::Animator* a = archer.Get())
                a->Play("Die");
        }
        Archers.clear();
    } else if (stage == 2 && Archers.size() > 2) {
        // With 4 archers, the first hit at stage 2 fells the one at index 1 and leaves 3; the next
        // such hit leaves 2, and no more fall until stage 3.
        StopRoutine(archersRoutine_);
        if (engine::Animator* a = Archers[1].Get())
            a->Play("Die");
        Archers.erase(Archers.begin() + 1);
        StartArchers();
    }
}

}  // namespace game
