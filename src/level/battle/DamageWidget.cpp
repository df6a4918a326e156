#include "level/battle/DamageWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/ui/RectTransform.h"
#include "level/wallet/WalletService.h"

namespace game {

void DamageWidget::Init(double value) {
    if (engine::Text* text = TextMesh.Get())
        text->SetText(WalletService::ConvertMoney(value));
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect) {
        Close();
        return;
    }
    engine::TweenAnchorPosY(*rect, kRise, kRiseSeconds)
        .SetRelative()
        .SetLink(GetGameObject())
        .OnComplete([self = engine::Handle<DamageWidget>(this)] {
            if (DamageWidget* w = self.Get())
                w->Close();
        });
}

}  // namespace game
