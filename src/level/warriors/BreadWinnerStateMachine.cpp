/*
 * Gives the bread winner its own states and plays its feeding swing. Feed puts the clip for the
 * current transformation level into the attack state before starting the attack.
 */
#include "level/warriors/BreadWinnerStateMachine.h"

#include <algorithm>

#include "engine/di/Context.h"
#include "level/siege/TransformationService.h"
#include "level/warriors/WarriorAnimator.h"
#include "level/warriors/WarriorStateFactory.h"

namespace game {

void BreadWinnerStateMachine::Inject(const engine::Resolver& resolver) {
    SiegeWarriorStateMachine::Inject(resolver);
    _transformationService = resolver.TryResolve<TransformationService>();
}

std::unique_ptr<UnitBaseStateFactory> BreadWinnerStateMachine::StateFactory() {
    return std::make_unique<BreadWinnerStateFactory>(*this);
}

void BreadWinnerStateMachine::Feed() {
    game::UnitAnimator* animator = UnitAnimator();
    if (!animator)
        return;
    if (!_breadClips.empty()) {
        // Without the service the level counts as 0. The clamp keeps the index in range: with
        // three clips, levels 0 to 2 pick their own and level 3 picks index 2.
        const int level = _transformationService ? _transformationService->Level() : 0;
        const int last = static_cast<int>(_breadClips.size()) - 1;
        animator->ChangeClip(_breadClips[static_cast<size_t>(std::clamp(level, 0, last))],
                             WarriorAnimator::kAttackState);
    }
    animator->Attack(0);
}

}  // namespace game
