#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextSpriteSheet.h"
#include "level/upgrades/UpgradeWidget.h"

namespace game {

// The card that offers the first upgrade not yet bought for an ad or crystals, while its gold price
// is out of reach. A new record slides the card in from below.
class UpgradeNowWidget : public UpgradeWidget {
public:
    static constexpr float kSlideDelay = 0.3f;
    static constexpr float kSlideSeconds = 0.3f;

    engine::Handle<engine::CanvasGroup> CanvasGroup;
    // The button text's inline pictures for a crystal price and for an ad; none keeps the text's own.
    std::shared_ptr<engine::TextSpriteSheet> SpriteAsset;
    std::shared_ptr<engine::TextSpriteSheet> VideoSpriteAsset;

    // The record the card shows already changes nothing.
    void Init(std::shared_ptr<DataUpgrade> record, WalletService& walletService,
              UpgradeService& upgradeService) override;
    void Refresh() override;
    bool IsAlternative() const override { return true; }

    // The anchored position the slide ends at.
    engine::Vector2 RestingPosition() const { return _startPosition; }

private:
    void SlideIn();

    engine::Vector2 _startPosition;
    engine::Tween _moveTween;
    engine::Tween _fadeTween;
};

}  // namespace game
