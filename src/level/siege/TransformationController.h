#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "level/siege/SiegeWeapon.h"

namespace game {

class TransformationService;
class UIProgressBarWithIcons;

// A target that warriors transform by working at it: each adds its damage to the progress, and the
// target shows the form of the level reached. Warriors get a free point each while there is one.
class TransformationController : public SiegeWeapon {
public:
    static constexpr float kFormScaleFrom = 0.7f;
    static constexpr float kFormScaleSeconds = 0.3f;

    engine::Handle<UIProgressBarWithIcons> _progressBar;
    // One per level, then the completed form.
    std::vector<engine::Handle<engine::GameObject>> _objects;
    std::vector<engine::Handle<engine::Transform>> _points;

    void Inject(const engine::Resolver& resolver) override;

    // The free point nearest the customer, taken; when none is free, the nearest of all.
    engine::Transform* GetPoint(Customer& customer) override;
    void Action(Customer& customer) override;

    const std::vector<engine::Handle<engine::Transform>>& FreePoints() const { return _freePoints; }
    TransformationService* Service() const { return _transformationService; }

protected:
    void Start() override { StartStep(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void StartStep();
    virtual void OnTransformated();
    void UpdateBar();

    TransformationService* _transformationService = nullptr;

private:
    std::vector<engine::Handle<engine::Transform>> _freePoints;
    engine::Subscription transformated_;
};

}  // namespace game
