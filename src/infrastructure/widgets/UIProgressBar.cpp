#include "infrastructure/widgets/UIProgressBar.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "level/wallet/WalletService.h"

namespace game {

void UIProgressBar::UpdateInfo(double currentValue, double maxValue) {
    if (engine::Text* text = TextMesh.Get())
        text->SetText(WalletService::ConvertMoney(currentValue) + "/" +
                      WalletService::ConvertMoney(maxValue));
    engine::Image* fill = Fill.Get();
    if (!fill)
        return;
    // A maximum of 0 gives no ratio (0 of 0) or an endless one; a tween towards either would write
    // NaN into the fill.
    float ratio = static_cast<float>(currentValue / maxValue);
    if (!std::isfinite(ratio))
        ratio = ratio > 0 ? 1.0f : 0.0f;
    engine::TweenFill(*fill, ratio, FILL_SECONDS).SetLink(GetGameObject());
}

void UIProgressBar::Clear() {
    GetGameObject().SetActive(false);
}

}  // namespace game
