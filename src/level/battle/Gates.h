#pragma once

#include "level/battle/Boss.h"

namespace game {

class CameraShakeService;

// A boss that neither reacts nor strikes: it crumbles in three stages as it loses hit points, and
// dead gates stay standing at their last stage.
class Gates : public Boss {
public:
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeMagnitude = 0.1f;
    // The camera shakes only when it is this close in z.
    static constexpr float kShakeDistance = 10;

    // The stage for that many hit points out of the maximum: 0 for none, 1 at 60 %, 2 at 30 %, 3 at 0.
    static int StageFor(double hp, double maximum);

    void Inject(const engine::Resolver& resolver) override;
    void ApplyDamage(double damage, bool isTap) override;
    void Attack(double damage, int number) override;

protected:
    void Create() override;
    void Hide() override;
    virtual void Destruction(int stage);

    void SetStage(double hp);

private:
    CameraShakeService* _cameraShakeService = nullptr;
};

}  // namespace game
