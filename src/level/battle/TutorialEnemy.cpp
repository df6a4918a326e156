/*
 * Counts taps on top of the usual enemy damage and switches the guide's link off at TapsNeeded or
 * at death.
 */
#include "level/battle/TutorialEnemy.h"

#include "engine/scene/GameObject.h"
#include "infrastructure/helpers/SetLinkWrapper.h"

namespace game {

void TutorialEnemy::ApplyDamage(double damage, bool isTap) {
    Enemy::ApplyDamage(damage, isTap);
    // Looked up after the damage: if that led to Die, the link is already off and the tap is not
    // counted.
    SetLinkWrapper* link = GetGameObject().GetComponent<SetLinkWrapper>();
    if (!link || !link->Enabled())
        return;
    if (isTap)
        ++tapsCounted_;
    if (tapsCounted_ >= TapsNeeded)
        DisableLink();
}

void TutorialEnemy::Die() {
    DisableLink();
    Enemy::Die();
}

void TutorialEnemy::DisableLink() {
    if (SetLinkWrapper* link = GetGameObject().GetComponent<SetLinkWrapper>())
        link->SetEnabled(false);
}

}  // namespace game
