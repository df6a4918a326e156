#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "meta/ui/PropertyInfoWidget.h"
#include "meta/ui/stats/StatInfoWidgets.h"

namespace game {

class MetaCharacterEquipService;

// The inventory's stats block: the hero's power, stats and property chances; its info button opens
// the stats window.
class StatsPanel : public engine::Component {
public:
    engine::Handle<StatInfoWidget> GeneralStatInfoWidget;
    std::vector<engine::Handle<StatInfoWidget>> StatInfoWidgets;
    std::vector<engine::Handle<PropertyInfoWidget>> PropertiesInfo;
    engine::Handle<engine::Button> InfoButton;

    void Init(MetaCharacterEquipService& service);
    void UpdateInfo();

private:
    MetaCharacterEquipService* _service = nullptr;
};

}  // namespace game
