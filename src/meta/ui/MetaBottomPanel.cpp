/*
 * Opens the enemy's card from the fight button and remembers where the button of a guide step
 * stands. Injection has to come before the first press, since Fight does nothing without the
 * battle service.
 */
#include "meta/ui/MetaBottomPanel.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/units/MetaEnemy.h"

namespace game {

void MetaBottomPanel::Inject(const engine::Resolver& resolver) {
    battleService_ = resolver.TryResolve<MetaBattleService>();
}

void MetaBottomPanel::Start() {
    if (engine::Button* fight = FightButton.Get())
        AudioExtensions::ClickWithSound(*fight, [self = engine::Handle<MetaBottomPanel>(this)] {
            if (MetaBottomPanel* panel = self.Get())
                panel->Fight();
        });
}

void MetaBottomPanel::Fight() {
    // Looked up on each press, so the card is for the enemy in the scene at that moment.
    MetaEnemy* enemy = GetEngine().FindObjectOfType<MetaEnemy>();
    if (enemy && battleService_)
        battleService_->CreateEnemyPanel(*enemy);
}

void MetaBottomPanel::Show(TutorialType step) {
    const engine::Button* button = nullptr;
    if (step == TutorialType::ShowMetaBattleButton)
        button = FightButton.Get();
    else if (step == TutorialType::ShowMetaBossButton)
        button = BossButton.Get();
    else if (step == TutorialType::ShowMetaForgeButton)
        button = ForgeButton.Get();
    // A step whose button is missing also keeps the old position.
    if (button)
        position_ = button->GetTransform().Position();
}

}  // namespace game
