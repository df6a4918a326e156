#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "level/warriors/SiegeWarriorStateMachine.h"

namespace game {

class TransformationService;

// A bread winner: carries its product to the monster's eating place and feeds it.
class BreadWinnerStateMachine : public SiegeWarriorStateMachine {
public:
    // One per transformation level.
    std::vector<std::shared_ptr<engine::AnimationClip>> _breadClips;

    void Inject(const engine::Resolver& resolver) override;
    void OnEnemyKilled(Enemy&) override {}

    // Plays the feeding swing with the bread clip of the current transformation level; once the
    // transformation is complete, with the last clip.
    void Feed();

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;

private:
    TransformationService* _transformationService = nullptr;
};

}  // namespace game
