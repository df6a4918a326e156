/*
 * Runs the monster's meals and follows its changes of form. Action plays the meal, and Eat waits
 * for the clip's time before asking the service to check the transformation, with InProgress still
 * set. OnTransformated takes the animator and the feeders' point from the current form's Monster
 * for the meals that follow.
 */
#include "level/siege/MonsterEatController.h"

#include "engine/scene/GameObject.h"
#include "level/siege/Monster.h"
#include "level/siege/TransformationService.h"

namespace game {

void MonsterEatController::OnTransformated() {
    const int level = _transformationService ? _transformationService->Level() : 0;
    // The level indexes the forms: with three, 0 to 2 are valid. Any other level, an empty handle
    // or a form without a Monster leaves the previous animator and point in place.
    const engine::GameObject* form = level >= 0 && level < static_cast<int>(_objects.size())
                                         ? _objects[static_cast<size_t>(level)].Get()
                                         : nullptr;
    if (const Monster* monster = form ? form->GetComponent<Monster>() : nullptr) {
        Animator = monster->Animator;
        CustomerPoint = monster->Point;
    }
    // Called after the switch, so the base class already finds the new form's animator and point.
    TransformationController::OnTransformated();
}

engine::Transform* MonsterEatController::GetPoint(Customer&) {
    return CustomerPoint.Get();
}

void MonsterEatController::Action(Customer& customer) {
    TransformationController::Action(customer);
    if (engine::Animator* animator = Animator.Get())
        animator->Play(_eat);
    StartRoutine(Eat());
}

engine::Routine MonsterEatController::Eat() {
    InProgress = true;
    co_await engine::WaitFrame{};
    co_await engine::WaitSeconds{ClipSeconds()};
    if (_transformationService)
        _transformationService->CheckTransformation();
    InProgress = false;
}

}  // namespace game
