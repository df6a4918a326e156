/*
 * Turns the work of warriors into transformation progress and shows the result. Action passes the
 * warrior's damage to the service, which raises Transformated on a level-up; OnTransformated then
 * swaps the form and refreshes the bar. Level and value stay in the service, while this class
 * keeps just the list of points not yet handed out.
 */
#include "level/siege/TransformationController.h"

#include <limits>

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "level/battle/UIProgressBarWithIcons.h"
#include "level/siege/TransformationService.h"
#include "level/warriors/Warrior.h"

namespace game {

namespace {

// The index of the point nearest the position; -1 for none.
int Nearest(const std::vector<engine::Handle<engine::Transform>>& points, engine::Vector3 position) {
    // Expired handles are skipped, so -1 also means that no point in the list is alive. On equal
    // distances the earlier point wins.
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Transform* point = points[i].Get();
        if (!point)
            continue;
        const float d = (point->Position() - position).Magnitude();
        if (d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

void TransformationController::Inject(const engine::Resolver& resolver) {
    SiegeWeapon::Inject(resolver);
    _transformationService = resolver.TryResolve<TransformationService>();
}

void TransformationController::OnEnable() {
    if (_transformationService)
        transformated_ = _transformationService->Transformated().Subscribe([this] { OnTransformated(); });
}

void TransformationController::OnDisable() {
    transformated_ = {};
}

// The bar gets its number of levels before its first update. OnTransformated is called directly,
// without a level-up, to show the form of the saved level.
void TransformationController::StartStep() {
    if (UIProgressBarWithIcons* bar = _progressBar.Get(); bar && _transformationService)
        bar->Init(_transformationService->GetMaxLevel());
    UpdateBar();
    OnTransformated();
    _freePoints = _points;
}

void TransformationController::UpdateBar() {
    UIProgressBarWithIcons* bar = _progressBar.Get();
    if (!bar || !_transformationService)
        return;
    bar->UpdateInfo(_transformationService->GetValue(), _transformationService->GetMaxValue(),
                    _transformationService->Level());
}

void TransformationController::OnTransformated() {
    if (!_transformationService)
        return;
    if (_transformationService->IsCompleted())
        SetIsCompleted(true);
    UpdateBar();
    const int level = _transformationService->Level();
    // With two levels there are three forms: levels 0 and 1 show the first two, and level 2, the
    // completed state, shows the third.
    for (size_t i = 0; i < _objects.size(); ++i) {
        engine::GameObject* form = _objects[i].Get();
        if (!form)
            continue;
        form->SetActive(static_cast<int>(i) == level);
        engine::Transform& t = form->GetTransform();
        // Resetting the scale first makes the form grow from 0.7 to 1 each time, instead of
        // starting from wherever an earlier tween left it.
        t.SetLocalScale(engine::Vector3::One() * kFormScaleFrom);
        engine::TweenScale(t, 1.0f, kFormScaleSeconds).SetEase(engine::Ease::OutBack).SetLink(*form);
    }
}

engine::Transform* TransformationController::GetPoint(Customer& customer) {
    const engine::Vector3 from = customer.GetTransform().Position();
    if (const int free = Nearest(_freePoints, from); free >= 0) {
        engine::Transform* point = _freePoints[static_cast<size_t>(free)].Get();
        // Taking the point out of the list keeps the next customer from getting it until the list
        // is refilled.
        _freePoints.erase(_freePoints.begin() + free);
        return point;
    }
    const int any = Nearest(_points, from);
    return any >= 0 ? _points[static_cast<size_t>(any)].Get() : CustomerTarget::GetPoint(customer);
}

void TransformationController::Action(Customer& customer) {
    SiegeWeapon::Action(customer);
    // Just the sign of the result matters here, so the position passed is arbitrary. The full list
    // returns once no free point is left.
    if (Nearest(_freePoints, {}) < 0)
        _freePoints = _points;
    if (!_transformationService)
        return;
    const game::Warrior* warrior = _warrior.Get();
    // A customer that is no warrior adds 0. The bar is updated before the check, so it shows the
    // full value before a level-up resets it: at 90 of 100, a damage of 25 shows 100 of 100, then
    // the next level at 0.
    _transformationService->Progress(warrior ? warrior->Damage : 0);
    UpdateBar();
    _transformationService->CheckTransformation();
}

}  // namespace game
