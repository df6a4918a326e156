#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "level/wardrobe/ItemLevelSystemBase.h"

namespace game {

// The upgrade popups' progress bar: the saved progress, and over it the previewed progress, which
// animates towards a new total and steps the level system's working level as it goes.
class UpgradeItemProgressBar : public engine::Component {
public:
    static constexpr float kSeconds = 1;

    engine::Handle<engine::Image> Fill;
    engine::Handle<engine::Image> FillProgress;

    void Init(std::shared_ptr<ItemLevelSystemBase> levelSystem);
    // Animates the preview from where it is to the total.
    void NextLevelInfoValue(float total);
    // Commits the preview: the animation ends at its total and the saved fill takes its place.
    void UpdateInfo();

    float LastProgress() const { return _lastProgress; }

protected:
    void OnDestroy() override;

private:
    void Step(float progress);

    float _lastProgress = 0;
    std::shared_ptr<ItemLevelSystemBase> _itemLevelSystem;
    engine::Tween _progressTween;
};

}  // namespace game
