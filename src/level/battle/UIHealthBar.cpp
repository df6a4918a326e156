/*
 * Shows the new number at once and slides the fill to the share left, so 30 of 120 slides it to
 * 0.25.
 */
#include "level/battle/UIHealthBar.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "level/wallet/WalletService.h"

namespace game {

void UIHealthBar::UpdateInfo(double current, double maximum) {
    if (engine::Text* text = TextMesh.Get())
        text->SetText(WalletService::ConvertMoney(current));
    engine::Image* fill = Fill.Get();
    if (!fill)
        return;
    const float target = maximum > 0 ? static_cast<float>(current / maximum) : 0.0f;
    engine::Tween tween = UseScale ? engine::TweenScaleX(fill->GetTransform(), target, kFillSeconds)
                                   : engine::TweenFill(*fill, target, kFillSeconds);
    // The handle is resolved when the tween ends, in case the bar is gone by then. The captured
    // value is that of this call, so only an update to zero or below hides the bar.
    tween.SetLink(GetGameObject()).OnComplete([self = engine::Handle<UIHealthBar>(this), current] {
        if (UIHealthBar* bar = self.Get(); bar && current <= 0)
            bar->GetGameObject().SetActive(false);
    });
}

}  // namespace game
