#pragma once

#include "engine/math/Color.h"
#include "infrastructure/countdown/UITimer.h"

namespace game {

// Minutes and seconds: "4m 09s", or "04:09" without letters. The text can be dimmed.
class UIMinAndSecTimer : public UITimer {
public:
    engine::Color ActiveColor;
    engine::Color DisableColor;
    // Unit letters instead of colons.
    bool UseLetters = true;

    void ChangeColor(bool isActive);

protected:
    std::string Format(const TimeParts& time) const override;
};

}  // namespace game
