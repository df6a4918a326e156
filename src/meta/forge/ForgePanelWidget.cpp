/*
 * Fills the rows of a forge chance table from RarityInfo records, skipping every text or image
 * that isn't bound.
 */
#include "meta/forge/ForgePanelWidget.h"

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

std::string ForgePanelWidget::Percent(float value) {
    return fmt::format("{0}%", value);
}

void ForgePanelWidget::Init(const RarityInfo& row) {
    // Without UseColor the background keeps the colour it already has.
    if (engine::Image* bg = Bg.Get(); bg && UseColor)
        bg->SetColor(GameExtensions::GetItemColor(row.RarityType, true));
    if (engine::Text* rarity = Rarity.Get())
        rarity->SetText(std::string(engine::EnumName(row.RarityType)));
    if (engine::Text* value = Value.Get())
        value->SetText(Percent(row.Value));
}

// Writes only the second number; the name, the colour and the current chance come from a separate
// Init call with the current level's row.
void UpgradeForgeSkillWidget::SetNext(const RarityInfo& row) {
    if (engine::Text* text = NewValue.Get())
        text->SetText(Percent(row.Value));
}

}  // namespace game
