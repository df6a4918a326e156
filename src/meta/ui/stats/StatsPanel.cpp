/*
 * Shows the hero's power, stats and property chances from the equip service and opens the stats
 * window on a tap. Init fills the block once; nothing here subscribes to the service, so
 * UpdateInfo has to be called after each change.
 */
#include "meta/ui/stats/StatsPanel.h"

#include "infrastructure/audio/AudioExtensions.h"
#include "meta/equipment/MetaCharacterEquipService.h"

namespace game {

void StatsPanel::Init(MetaCharacterEquipService& service) {
    _service = &service;
    UpdateInfo();
    if (engine::Button* info = InfoButton.Get())
        AudioExtensions::ClickWithSound(*info, [service = &service] { service->CreateStatInfoPanel(); });
}

void StatsPanel::UpdateInfo() {
    if (!_service)
        return;
    if (StatInfoWidget* power = GeneralStatInfoWidget.Get())
        power->Init(_service->CalculateGeneralStatValue());
    for (const auto& handle : StatInfoWidgets) {
        if (StatInfoWidget* widget = handle.Get())
            widget->UpdateStat(_service->GetStats());
    }
    // Kept in a local for the whole loop, because Find returns pointers into it.
    const auto chances = _service->GetPropertiesChances();
    for (const auto& handle : PropertiesInfo) {
        if (PropertyInfoWidget* row = handle.Get()) {
            const float* chance = chances.Find(row->Type);
            row->Init(chance ? *chance : 0.0f);
        }
    }
}

}  // namespace game
