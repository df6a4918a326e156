/*
 * Lets the base class handle each transformation first and starts the open-and-close routine only
 * when it is complete.
 */
#include "level/siege/GatesController.h"

#include "engine/animation/Animator.h"

namespace game {

void GatesController::OnTransformated() {
    TransformationController::OnTransformated();
    if (IsCompleted())
        StartRoutine(OpenAndClose());
}

engine::Routine GatesController::OpenAndClose() {
    if (engine::Animator* animator = Animator.Get())
        animator->Play("Open");
    co_await engine::WaitSeconds{kOpenSeconds};
    // Looked up again because the animator may be gone after the wait.
    if (engine::Animator* animator = Animator.Get())
        animator->Play("Close");
}

}  // namespace game
