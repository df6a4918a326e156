// The equipment windows the arena inventory opens.
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/ui/equipment/MetaItemInfoPanel.h"
#include "meta/ui/equipment/MetaItemUpgradePopup.h"
#include "meta/ui/equipment/MetaItemsMergePopup.h"
#include "meta/ui/stats/StatsInfoPanel.h"

namespace game {

// A null item is ignored and leaves an open panel as it is. Otherwise the old panel is closed
// before the new one is created, since both go under the same window id, and the event is raised
// last, so listeners run after the windows have been switched.
void MetaCharacterEquipService::ItemSelected(const DataEquipPtr& item) {
    if (!item)
        return;
    RemoveItemPanel();
    CreateItemInfoPanel(item);
    selected_.Raise(item);
}

// Does nothing when no panel is open, so ItemSelected can call it for the first selection too.
void MetaCharacterEquipService::RemoveItemPanel() {
    if (!_uiManager)
        return;
    if (WindowBase* panel = _uiManager->GetWindow(WindowId::MetaItemInfoPanel))
        panel->Close();
}

// Returns null without a UI manager, without an item or when the window can't be created, so
// callers must check the result. The panel gets this service by reference through Init, before the
// caller sees it.
WindowBase* MetaCharacterEquipService::CreateItemInfoPanel(const DataEquipPtr& item) {
    if (!_uiManager || !item)
        return nullptr;
    auto* panel = _uiManager->CreateWindow<MetaItemInfoPanel>(WindowId::MetaItemInfoPanel, UIContainerId::None);
    if (panel)
        panel->Init(*this, item);
    return panel;
}

WindowBase* MetaCharacterEquipService::CreateUpgradePopup(const DataEquipPtr& item) {
    if (!_uiManager || !item)
        return nullptr;
    auto* popup = _uiManager->CreateWindow<MetaItemUpgradePopup>(WindowId::MetaItemUpgradePopup, UIContainerId::None);
    if (popup)
        popup->Init(*this, item);
    return popup;
}

WindowBase* MetaCharacterEquipService::CreateMergePopup() {
    if (!_uiManager)
        return nullptr;
    auto* popup = _uiManager->CreateWindow<MetaItemsMergePopup>(WindowId::MetaItemsMergePopup, UIContainerId::None);
    if (popup)
        popup->Init(*this);
    return popup;
}

// Shows the service's own current stats and property chances; the overload below takes them from
// the caller, so the same window can show other figures.
WindowBase* MetaCharacterEquipService::CreateStatInfoPanel() {
    return CreateStatInfoPanel(GetStats(), GetPropertiesChances());
}

WindowBase* MetaCharacterEquipService::CreateStatInfoPanel(
    const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances) {
    if (!_uiManager)
        return nullptr;
    auto* panel = _uiManager->CreateWindow<StatsInfoPanel>(WindowId::MetaStatsInfoPanel, UIContainerId::None);
    if (panel)
        panel->Init(stats, chances);
    return panel;
}

// Works as a toggle for each button: a second press on the button whose helper is open closes it,
// while a press on another button replaces the helper with one for that button.
void MetaCharacterEquipService::CreateStatInfoHelper(const engine::Handle<engine::RectTransform>& button,
                                                     const std::string& text) {
    if (!_uiManager)
        return;
    auto* open = _uiManager->GetWindow<StatInfoHelperWidget>(WindowId::StatInfoHelper);
    // The open helper is recognised by the button it was opened for, not by its text.
    if (open && open->ButtonRectTransform() == button) {
        open->Close();
        return;
    }
    if (open)
        RemoveStatHelperWidget(open);
    // The helper is created under the stats panel's transform, so without that panel none is
    // shown. A helper left from another button has already been closed by this point.
    auto* panel = _uiManager->GetWindow<StatsInfoPanel>(WindowId::MetaStatsInfoPanel);
    if (!panel)
        return;
    auto* helper = _uiManager->CreateWindow<StatInfoHelperWidget>(WindowId::StatInfoHelper, panel->GetTransform());
    if (helper)
        helper->Init(button, text);
}

void MetaCharacterEquipService::RemoveStatHelperWidget(WindowBase* widget) {
    if (widget)
        widget->Close();
}

}  // namespace game
