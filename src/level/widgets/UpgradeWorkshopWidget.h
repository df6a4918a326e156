#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ArrowHelper.h"
#include "infrastructure/windows/WorldElement.h"
#include "level/widgets/WorkshopUpgradeButton.h"
#include "level/widgets/WorkshopUpgradeStars.h"
#include "level/workshops/WorkshopWindows.h"

namespace game {

class WalletService;

// The upgrade card of a built workshop: its level, profit and production time, the star row and
// the progress to the next star, and the hold-to-repeat level-up button. Every star reached earns
// a crystal and shows its bonus texts.
class UpgradeWorkshopWidget : public WorldElement, public IUpgradeWorkshopWidget {
public:
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> TypeName;
    engine::Handle<engine::Text> Profit;
    engine::Handle<engine::Text> Time;
    engine::Handle<WorkshopUpgradeStars> UpgradeStars;
    engine::Handle<engine::Image> Fill;
    engine::Handle<ArrowHelper> Arrow;
    engine::Handle<WorkshopUpgradeButton> Button;
    engine::Handle<engine::Transform> BonusContent;
    engine::Handle<engine::Image> Icon;
    // Shown in the icon at the maximum level; owned by the resources.
    const engine::Sprite* Complete = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    using WorldElement::Init;
    void Init(const DataWorkshop& data, engine::Vector3 position, WorkshopService& service) override;
    void UpdateInfo();

    // The share of the current star's span reached; 1 at the maximum level.
    static float FillOf(const DataWorkshop& data);

protected:
    void OnDisable() override;

private:
    void Buy();
    void OnStarChanged();
    void AddBonus(const std::string& text);

    WalletService* _walletService = nullptr;      // the scene's, which outlives the card
    const DataWorkshop* _dataWorkshop = nullptr;  // static data, which outlives the level
    WorkshopService* _workshopService = nullptr;
    int _previousSlotCount = 0;
    engine::Subscription moneyChanged_;
    engine::Subscription starChanged_;
};

}  // namespace game
