#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "infrastructure/ticks/ITimerWidget.h"
#include "infrastructure/windows/WorldElement.h"

namespace game {

// The production timer over a staff member: a radial fill that runs from empty to full over the
// time given, on game time, and closes the widget when it is full.
class TimerWidget : public WorldElement, public ITimerWidget {
public:
    engine::Handle<engine::Image> Image;

    using WorldElement::Init;
    void Init(float seconds, engine::Vector3 worldPosition) override;
    void Close() override;

    engine::Tween FillTween() const { return _fillTween; }

protected:
    void OnDestroy() override;

private:
    engine::Tween _fillTween;
};

}  // namespace game
