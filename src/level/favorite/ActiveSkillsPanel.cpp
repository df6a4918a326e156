/*
 * Shows the card and passes the service's updates on to it, from Init, which puts the window on
 * the service's list, until OnDisable, which takes it off again.
 */
#include "level/favorite/ActiveSkillsPanel.h"

#include "infrastructure/audio/AudioExtensions.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/favorite/ActiveSkillWidget.h"

namespace game {

void ActiveSkillsPanel::Init(ActiveSkillService& service) {
    _activeSkillService = &service;
    service_ = service.WeakSelf();
    service.AddUpdateInfo(*this);
    if (ActiveSkillWidget* widget = Widget.Get())
        widget->Init(service);
}

void ActiveSkillsPanel::UpdateInfo() {
    if (ActiveSkillWidget* widget = Widget.Get())
        widget->UpdateInfo();
}

void ActiveSkillsPanel::Start() {
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<ActiveSkillsPanel>(this)] {
            if (ActiveSkillsPanel* p = self.Get())
                p->Close();
        });
}

void ActiveSkillsPanel::OnDisable() {
    WindowsWithContent::OnDisable();
    // Locking the weak pointer tells whether the service still exists, which the raw pointer could
    // not.
    if (auto service = service_.lock())
        service->RemoveUpdateInfo(*this);
}

}  // namespace game
