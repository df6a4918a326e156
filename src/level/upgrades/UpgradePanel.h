#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "infrastructure/factories/InjectingFactory.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class Template;
}

namespace game {

struct DataScene;
class UpgradeNowWidget;
class UpgradeService;
class UpgradeWidget;
class WalletService;

// The upgrade window: a card for every menu upgrade not yet bought, in the scene's order, and the
// upgrade-now card for the first of them; both follow the gold and the crystals while open.
class UpgradePanel : public WindowsWithContent {
public:
    engine::Handle<engine::Transform> Container;
    // Owned by the resources, which outlive every scene.
    const engine::Template* WidgetTemplate = nullptr;
    engine::Handle<UpgradeNowWidget> UpgradeNow;
    // Shown when nothing is left to buy.
    engine::Handle<engine::GameObject> HaveUpgrades;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

    // In creation order.
    const std::vector<engine::Handle<UpgradeWidget>>& UpgradeWidgets() const { return _upgradeWidgets; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateCards();
    void Check();
    void RefreshAll();

    DataScene* _dataScene = nullptr;
    WalletService* _walletService = nullptr;
    UpgradeService* _upgradeService = nullptr;
    std::unique_ptr<InjectingFactory> factory_;
    std::vector<engine::Handle<UpgradeWidget>> _upgradeWidgets;
    bool started_ = false;
    engine::Subscription moneyChanged_;
    engine::Subscription crystalChanged_;
};

}  // namespace game
