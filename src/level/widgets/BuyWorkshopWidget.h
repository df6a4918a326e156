#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ArrowHelper.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/windows/WorldElement.h"
#include "level/workshops/WorkshopWindows.h"

namespace adapters {
class IHaptics;
}

namespace engine {
class ResourceStore;
}

namespace game {

class WalletService;

// The buy card of an empty purchase spot: the workshop's name, icon and price. Buying takes the
// price, runs the spot's action and closes the card.
class BuyWorkshopWidget : public WorldElement, public IBuyWorkshopWidget {
public:
    engine::Handle<engine::Text> TypeName;
    engine::Handle<ButtonWithText> Button;
    engine::Handle<SwitchSpritesWithIcon> SwitchSprites;
    engine::Handle<ArrowHelper> Arrow;
    engine::Handle<engine::Image> Icon;

    void Inject(const engine::Resolver& resolver) override;

    using WorldElement::Init;
    void Init(const DataWorkshop& data, std::function<void()> action, engine::Vector3 position) override;
    // Interactable while the gold covers the price.
    void UpdateInfo(double price);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy();

    WalletService* _walletService = nullptr;  // the scene's, which outlives the card
    adapters::IHaptics* haptics_ = nullptr;
    engine::ResourceStore* store_ = nullptr;
    const DataWorkshop* _dataWorkshop = nullptr;  // static data, which outlives the level
    std::function<void()> action_;
    bool bought_ = false;
    engine::Subscription moneyChanged_;
};

}  // namespace game
