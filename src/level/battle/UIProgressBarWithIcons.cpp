/*
 * Keeps a row of level icons with the base progress bar. Init must follow Inject, which gives the
 * spawner its context, and makes the icons that UpdateInfo later lights up to the count reached.
 * The same count decides in Clear whether the bar goes.
 */
#include "level/battle/UIProgressBarWithIcons.h"

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"

namespace game {

void UIProgressBarWithIcons::Inject(const engine::Resolver& resolver) {
    spawner_.Inject(resolver);
}

void UIProgressBarWithIcons::Init(int count) {
    engine::Transform* container = _iconContainer.Get();
    if (!container)
        return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* icon = spawner_.Spawn(_iconTemplate, container->GetGameObject());
        if (engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr)
            _icons.emplace_back(image);
    }
}

void UIProgressBarWithIcons::UpdateInfo(double currentValue, double maxValue, int count) {
    // Stored before the base update, because the virtual Clear reads it should the base call it.
    _count = count;
    UIProgressBar::UpdateInfo(currentValue, maxValue);
    EnableIcons();
}

void UIProgressBarWithIcons::EnableIcons() {
    for (size_t i = 0; i < _icons.size(); ++i) {
        if (engine::Image* icon = _icons[i].Get())
            icon->SetSprite(static_cast<int>(i) < _count ? _activeIcon : _inactiveIcon);
    }
    Clear();
}

void UIProgressBarWithIcons::Clear() {
    // With 3 icons, counts 0 to 2 keep the bar and 3 clears it.
    if (_count >= static_cast<int>(_icons.size()))
        UIProgressBar::Clear();
}

}  // namespace game
