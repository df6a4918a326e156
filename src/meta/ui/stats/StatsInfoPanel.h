#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/EquipPropertyType.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "meta/ui/PropertyInfoWidget.h"
#include "meta/ui/stats/StatInfoWidgets.h"

namespace game {

class ArrowHelperBase;
class MetaCharacterEquipService;

// The stats window: given stats and chances at full size, with info buttons.
class StatsInfoPanel : public WindowsWithContent {
public:
    std::vector<engine::Handle<StatInfoWidget>> StatInfoWidgets;
    std::vector<engine::Handle<PropertyInfoWidget>> PropertiesInfo;
    engine::Handle<engine::Button> CloseButton;

    using WindowsWithContent::Init;
    void Init(const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances);
    void UpdateInfo(const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances);
};

// The tooltip of an info button, pointing at the button's top edge.
class StatInfoHelperWidget : public WindowBase {
public:
    engine::Handle<engine::Text> Text;
    engine::Handle<ArrowHelperBase> Helper;

    using WindowBase::Init;
    void Init(const engine::Handle<engine::RectTransform>& button, const std::string& text);
    const engine::Handle<engine::RectTransform>& ButtonRectTransform() const { return _buttonRectTransform; }

private:
    engine::Handle<engine::RectTransform> _buttonRectTransform;
};

// A tap shows its text in the tooltip; a second tap hides it.
class InfoButton : public engine::Component {
public:
    engine::Handle<engine::Button> Button;
    std::string Text;
    // Pointed at instead of the button itself.
    engine::Handle<engine::RectTransform> Target;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    MetaCharacterEquipService* _service = nullptr;
    engine::Handle<engine::RectTransform> _transform;
};

}  // namespace game
