/*
 * Draws saved and previewed progress as two fills and animates the preview towards a requested
 * total. Each tween step goes through Step, which records the value in _lastProgress and asks the
 * level system for the matching fill. UpdateInfo ends the animation and copies the preview into
 * the saved fill.
 */
#include "level/wardrobe/panels/UpgradeItemProgressBar.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "infrastructure/helpers/TweenExtensions.h"

namespace game {

void UpgradeItemProgressBar::Init(std::shared_ptr<ItemLevelSystemBase> levelSystem) {
    _itemLevelSystem = std::move(levelSystem);
    const ItemProgressDataBase* saved = _itemLevelSystem ? _itemLevelSystem->DataProgress() : nullptr;
    // Without a level system or a saved record the bar starts from zero. Both fills begin equal,
    // so no gain shows yet.
    _lastProgress = saved ? saved->Progress : 0;
    const float fill = _itemLevelSystem ? _itemLevelSystem->CalculateStartProgress(_lastProgress) : 0;
    if (engine::Image* image = Fill.Get())
        image->SetFillAmount(fill);
    if (engine::Image* image = FillProgress.Get())
        image->SetFillAmount(fill);
}

void UpgradeItemProgressBar::NextLevelInfoValue(float total) {
    TweenExtensions::KillDelayed(_progressTween);
    // Starts from the last value stepped to, so a new total midway causes no jump: at 30 on the
    // way to 50, a total of 80 runs from 30 to 80 in kSeconds.
    _progressTween = GetEngine()
                         .Tweens()
                         .Virtual(_lastProgress, total, kSeconds,
                                  [self = engine::Handle<UpgradeItemProgressBar>(this)](float value) {
                                      if (UpgradeItemProgressBar* bar = self.Get())
                                          bar->Step(value);
                                  })
                         .SetLink(GetGameObject());
}

void UpgradeItemProgressBar::Step(float progress) {
    _lastProgress = progress;
    if (!_itemLevelSystem)
        return;
    if (engine::Image* image = FillProgress.Get())
        image->SetFillAmount(_itemLevelSystem->CalculateProgress(progress));
    // The level system decides while the preview moves whether the saved fill is hidden;
    // UpdateInfo shows it again.
    if (engine::Image* image = Fill.Get())
        image->GetGameObject().SetActive(!_itemLevelSystem->IsHideFill());
}

void UpgradeItemProgressBar::UpdateInfo() {
    // A preview still on its way would go on moving the working level after the commit.
    if (_progressTween.IsActive())
        _progressTween.Complete();
    engine::Image* fill = Fill.Get();
    if (!fill)
        return;
    // Read only after the tween has completed, so the copied amount is the final one.
    if (const engine::Image* preview = FillProgress.Get())
        fill->SetFillAmount(preview->FillAmount());
    fill->GetGameObject().SetActive(true);
}

void UpgradeItemProgressBar::OnDestroy() {
    _progressTween.Kill();
}

}  // namespace game
