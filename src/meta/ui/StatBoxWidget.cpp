/*
 * Shows one side of a stat comparison: its number, its icon and an arrow for the verdict. Both
 * sprite lists are indexed by enum value through one bounds-checked lookup.
 */
#include "meta/ui/StatBoxWidget.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "level/wallet/WalletService.h"

namespace game {

namespace {

// A value past the end of the list gives null, so a short list shows no sprite instead of reading
// out of range.
template <typename E>
const engine::Sprite* At(const std::vector<const engine::Sprite*>& sprites, E value) {
    const auto index = static_cast<size_t>(value);
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

void StatBoxWidget::Init(const StatComparisonResult& row, bool useSecondValue) {
    if (engine::Text* value = Value.Get())
        value->SetText(WalletService::ConvertMoney(useSecondValue ? row.Value2 : row.Value1));
    if (engine::Image* icon = Icon.Get(); icon && !IsGeneral)
        icon->SetSprite(GetIcon(row.Type));
    UpdateArrow(row.Result);
}

const engine::Sprite* StatBoxWidget::GetIcon(StatType type) const {
    return At(Icons, type);
}

void StatBoxWidget::UpdateArrow(CompareType verdict) {
    engine::Image* arrow = Arrow.Get();
    if (!arrow)
        return;
    arrow->GetGameObject().SetActive(verdict != CompareType::Equals);
    if (verdict == CompareType::Equals)
        return;
    arrow->SetSprite(At(ArrowSprites, verdict));
    // Half a turn about the x axis puts the arrow upside down. The rotation is set, not added, so
    // repeated calls don't turn it back.
    if (IsInvertArrow)
        arrow->GetTransform().SetLocalRotation(engine::Quaternion::Euler(180, 0, 0));
}

}  // namespace game
