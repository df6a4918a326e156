/*
 * Fills the stats window and places the tooltip of an info button. The window shows the stats and
 * chances it is handed and doesn't fetch them itself, so its caller must pass new ones to
 * UpdateInfo after a change. InfoButton asks the equip service for the tooltip, and
 * StatInfoHelperWidget places itself at the button it is given.
 */
#include "meta/ui/stats/StatsInfoPanel.h"

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ArrowHelper.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/equipment/MetaCharacterEquipService.h"

namespace game {

void StatsInfoPanel::Init(const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances) {
    CloseOnTap(CloseButton, *this);
    UpdateInfo(stats, chances);
}

void StatsInfoPanel::UpdateInfo(const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances) {
    for (const auto& handle : StatInfoWidgets) {
        if (StatInfoWidget* widget = handle.Get())
            widget->UpdateStat(stats);
    }
    for (const auto& handle : PropertiesInfo) {
        if (PropertyInfoWidget* row = handle.Get()) {
            const float* chance = chances.Find(row->Type);
            // A property missing from the dictionary is shown with chance 0, so no older value
            // remains in the row.
            row->Init(chance ? *chance : 0.0f);
        }
    }
}

void StatInfoHelperWidget::Init(const engine::Handle<engine::RectTransform>& button, const std::string& text) {
    // Stored before the target is checked, so ButtonRectTransform() returns the handle even if it
    // is empty.
    _buttonRectTransform = button;
    if (engine::Text* label = Text.Get())
        label->SetText(text);
    engine::RectTransform* target = button.Get();
    if (!target)
        return;
    const auto corners = target->WorldCorners();
    // The mean of two corners is the middle of the edge between them: (100, 50) and (300, 50) give
    // (200, 50).
    const engine::Vector3 top = (corners[1] + corners[2]) * 0.5f;
    auto* own = dynamic_cast<engine::RectTransform*>(&GetTransform());
    auto* parent = own ? dynamic_cast<engine::RectTransform*>(own->Parent()) : nullptr;
    engine::Vector2 local{top.x, top.y};
    // The anchored position needs the parent's coordinates, while the arrow helper below gets the
    // unconverted point.
    if (parent)
        parent->ScreenPointToLocalPoint({top.x, top.y}, local);
    if (ArrowHelperBase* helper = Helper.Get())
        helper->Init(top);
    if (own)
        own->SetAnchoredPosition(local);
}

void InfoButton::Inject(const engine::Resolver& resolver) {
    _service = resolver.TryResolve<MetaCharacterEquipService>();
}

void InfoButton::Start() {
    // Without a Target the button points at its own transform; the handle is empty if that is no
    // RectTransform.
    _transform = Target ? Target : engine::Handle<engine::RectTransform>(
                                       dynamic_cast<engine::RectTransform*>(&GetTransform()));
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<InfoButton>(this)] {
            if (InfoButton* info = self.Get(); info && info->_service)
                info->_service->CreateStatInfoHelper(info->_transform, info->Text);
        });
}

}  // namespace game
