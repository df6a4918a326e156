/*
 * Shows one skill on a card and passes on taps once the skill is unlocked. Init binds the skill,
 * icon and tap action; Refresh then reads the saved state through the skill and has to be called
 * again whenever that state changes.
 */
#include "level/skills/SkillWidget.h"

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "level/skills/DataSkill.h"

namespace game {

void SkillWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void SkillWidget::Init(const game::DataSkill& skill, std::function<void()> action) {
    _dataSkill = &skill;
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(skill.Icon()));
    if (ButtonWithText* button = Button.Get(); button && action)
        AudioExtensions::ClickWithSound(
            *button, [self = engine::Handle<SkillWidget>(this), action = std::move(action)] {
                // The card is looked up through its handle at tap time, and the lock is checked
                // then too, so a card unlocked after Init reacts without being set up again.
                SkillWidget* w = self.Get();
                if (w && w->_dataSkill && w->_dataSkill->IsUnlocked())
                    action();
            });
    Refresh();
}

void SkillWidget::Refresh() {
    if (!_dataSkill)
        return;
    const bool unlocked = _dataSkill->IsUnlocked();
    if (engine::GameObject* question = Question.Get())
        question->SetActive(!unlocked);
    // While the skill is locked, the button text and sprites stay as they are; just the question
    // mark is updated.
    if (!unlocked)
        return;
    const bool max = _dataSkill->IsMaxLevel();
    if (ButtonWithText* button = Button.Get(); button && button->TextMesh())
        button->TextMesh()->SetText(max ? std::string("MAX") : fmt::format("Lvl. {0}", _dataSkill->Level()));
    // The first argument turns false at the maximum level, together with the "MAX" text.
    if (SwitchSpritesWithIcon* sprites = SwitchSprites.Get())
        sprites->Switch(!max, true);
}

}  // namespace game
