/*
 * Shows one arena skill on a card and turns its state into a button label and a sprite index. Init
 * binds the record, icon and tap action, and Refresh reads the record again on each call, so
 * owners call Refresh after the skill changes. Inject has to run before Init for the icon to be
 * set.
 */
#include "meta/skills/MetaSkillWidget.h"

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSprites.h"
#include "meta/skills/MetaDataSkill.h"

namespace game {

void MetaSkillWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void MetaSkillWidget::Init(const MetaDataSkill& skill, std::function<void()> action) {
    _dataSkill = &skill;
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(skill.Icon()));
    if (ButtonWithText* button = ButtonWithTextHandle.Get(); button && action)
        AudioExtensions::ClickWithSound(*button, std::move(action));
    Refresh();
}

void MetaSkillWidget::Refresh() {
    if (!_dataSkill)
        return;
    const bool locked = !_dataSkill->IsUnlocked();
    const bool max = _dataSkill->IsMaxLevel();
    if (ButtonWithText* button = ButtonWithTextHandle.Get(); button && button->TextMesh())
        button->TextMesh()->SetText(locked ? std::string("Open")
                                    : max  ? std::string("MAX")
                                           : fmt::format("Lvl. {0}", _dataSkill->Level()));
    // The index follows the label: 1 with Open, 2 with MAX, 0 with a level. Locked wins if both
    // flags hold.
    const int sprite = locked ? 1 : max ? 2 : 0;
    for (const auto& handle : SwitchSpritesList) {
        if (SwitchSprites* sprites = handle.Get())
            sprites->Switch(sprite);
    }
}

}  // namespace game
