#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "meta/ui/MetaRewardWidget.h"

namespace adapters {
class IHaptics;
}

namespace engine {
class Engine;
}

namespace game {

class AdInterstitialManager;
class DataMetaRewardChest;
class MetaUIManager;

// One chest offer of the chests panel: its rewards, and the button that takes it, for a rewarded ad
// when the offer asks for one.
class MetaChestWidget : public engine::Component {
public:
    static constexpr std::string_view PLACEMENT = "meta_chest";

    // The offer's record, by path.
    std::string ChestPath;
    engine::Handle<engine::Button> Button;
    std::vector<engine::Handle<MetaRewardWidget>> RewardWidgets;

    void Inject(const engine::Resolver& resolver) override;

    // None when the path holds no chest offer.
    const std::shared_ptr<DataMetaRewardChest>& Chest() const { return chest_; }
    // Every reward rolls its amount.
    void InitOffer();
    // The button and the reward widgets; an ad offer is interactable only while an ad is ready now.
    void Init();
    // The button's action: at once, or after a rewarded ad that paid.
    void Take();

private:
    void TakeOffer();

    std::shared_ptr<DataMetaRewardChest> chest_;
    MetaUIManager* uiManager_ = nullptr;
    AdInterstitialManager* ads_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
    engine::Engine* engine_ = nullptr;
    bool bound_ = false;
};

}  // namespace game
