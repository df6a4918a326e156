#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "infrastructure/widgets/UIProgressBar.h"
#include "level/battle/TemplateSpawner.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace game {

// A transformation target's bar: the progress within the level, and one icon per level, lit for
// the levels reached. Once every level is reached the bar goes.
class UIProgressBarWithIcons : public UIProgressBar {
public:
    const engine::Sprite* _activeIcon = nullptr;
    const engine::Sprite* _inactiveIcon = nullptr;
    engine::Handle<engine::Transform> _iconContainer;
    // An image.
    const engine::Template* _iconTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // Makes the icons, one per level.
    void Init(int count);
    void UpdateInfo(double currentValue, double maxValue, int count);
    void EnableIcons();
    // Hides the bar once every level is reached; else nothing.
    void Clear() override;

    int Count() const { return _count; }
    const std::vector<engine::Handle<engine::Image>>& Icons() const { return _icons; }

private:
    std::vector<engine::Handle<engine::Image>> _icons;
    int _count = 0;
    TemplateSpawner spawner_;
};

}  // namespace game
