/*
 * Turns the tapped crate into a cashier at the same position and animates the tutorial arrow above
 * it.
 */
#include "level/workshops/StaffPresenter.h"

#include "engine/tween/TweenHelpers.h"
#include "infrastructure/factories/GameFactory.h"

namespace game {

void StaffPresenter::Create() {
    if (_gameFactory)
        _gameFactory->CreateCashier(GetTransform().Position());
    GetGameObject().Destroy();
}

void StaffPresenter::ShowArrow() {
    engine::GameObject* arrow = TutorialArrow.Get();
    if (!arrow)
        return;
    arrow->SetActive(true);
    engine::Transform& t = arrow->GetTransform();
    // The loop count of -1 repeats without end, so the link to the crate's object is what stops
    // the tween.
    engine::TweenMoveY(t, t.Position().y + 0.5f, 0.6f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(GetGameObject());
}

}  // namespace game
