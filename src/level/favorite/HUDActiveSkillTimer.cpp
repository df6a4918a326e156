/*
 * Shows the running phase as a shrinking fill, with the product's icon. Two paths feed it:
 * UpdateInfo, called by the service on changes, sets the icon and empties the fill when idle,
 * while FixedTick sets the fill as long as a countdown runs. OnEnable puts the display on the
 * service's list and OnDisable takes it off.
 */
#include "level/favorite/HUDActiveSkillTimer.h"

#include <algorithm>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/workshops/DataWorkshop.h"

namespace game {

void HUDActiveSkillTimer::Inject(const engine::Resolver& resolver) {
    MonoCache::Inject(resolver);
    // The service is optional: without it, updates, ticks and clicks do nothing.
    _activeSkillService = resolver.TryResolve<ActiveSkillService>();
    if (_activeSkillService)
        service_ = _activeSkillService->WeakSelf();
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void HUDActiveSkillTimer::Start() {
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<HUDActiveSkillTimer>(this)] {
            if (HUDActiveSkillTimer* t = self.Get(); t && t->_activeSkillService)
                t->_activeSkillService->CreatePanel();
        });
}

void HUDActiveSkillTimer::OnEnable() {
    MonoCache::OnEnable();
    if (_activeSkillService)
        _activeSkillService->AddUpdateInfo(*this);
    // Changes made while the display was off the list were not reported to it, so the state is
    // read again now.
    UpdateInfo();
}

void HUDActiveSkillTimer::OnDisable() {
    MonoCache::OnDisable();
    if (auto service = service_.lock())
        service->RemoveUpdateInfo(*this);
}

void HUDActiveSkillTimer::UpdateInfo() {
    if (!_activeSkillService)
        return;
    // FixedTick leaves the fill alone without a countdown, so the last remainder is cleared here.
    if (engine::Image* fill = Fill.Get(); fill && !_activeSkillService->ReverseTimer())
        fill->SetFillAmount(0);
    if (engine::Image* icon = Icon.Get()) {
        const DataWorkshop* workshop = _activeSkillService->GetDataWorkshop();
        icon->GetGameObject().SetActive(workshop != nullptr);
        icon->SetSprite(workshop && store_ ? store_->FindSprite(workshop->Icon()) : nullptr);
    }
}

void HUDActiveSkillTimer::FixedTick() {
    const ReverseTimer* countdown = _activeSkillService ? _activeSkillService->ReverseTimer() : nullptr;
    engine::Image* fill = Fill.Get();
    if (!countdown || !fill)
        return;
    // The length is worked out anew at each tick: 45 seconds left of 90 give a fill of 0.5. The
    // clamp holds the fill at 1 if the time left exceeds the current length.
    const float length = _activeSkillService->Data().IsCooldown ? _activeSkillService->CooldownTime()
                                                                : _activeSkillService->Time();
    fill->SetFillAmount(length > 0 ? std::clamp(countdown->RemainingSeconds() / length, 0.0f, 1.0f) : 0.0f);
}

}  // namespace game
