#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace game {

class AdInterstitialManager;
class DataUpgrade;
struct DataScene;
class GameFactory;
class WalletService;

// The level's menu upgrades: numbers them at the start and sells them for gold, an ad or crystals.
class UpgradeService : public engine::IInitializable {
public:
    static constexpr std::string_view PLACEMENT = "upgrade_now";

    UpgradeService(GameFactory& gameFactory, WalletService& walletService, DataScene& dataScene,
                   AdInterstitialManager& adInterstitialManager);

    // Each record's Index becomes its place in the scene's list.
    void Initialize() override;

    // The purchase of a card. A bought record, and a price the balance lacks when it runs, are
    // refused with a log line; the ad pays only a record not yet bought when it ends.
    void Upgrade(DataUpgrade& record, bool isAlternative);
    // The ad's reward: the upgrade applied without charge, when the ad was watched and the record is
    // not bought yet.
    void TryClaimReward(bool result, DataUpgrade& record);
    // Some upgrade of the scene is not bought and its gold price is covered.
    bool CanByu() const;
    // The value the record's kind changes; 1 without a record.
    float GetUpgradeCurrentValue(const DataUpgrade* record) const;

    // After a staff upgrade placed its crates.
    engine::Event<>& CreatedPresenter() { return createdPresenter_; }

private:
    // The kind's effect on the save, then on the scene.
    void Apply(DataUpgrade& record);
    void BuyForGold(DataUpgrade& record);
    void BuyForCrystals(DataUpgrade& record);
    void BuyForAd(DataUpgrade& record);
    std::shared_ptr<DataUpgrade> Shared(const DataUpgrade& record) const;

    GameFactory& _gameFactory;
    WalletService& _walletService;
    DataScene& _dataScene;
    AdInterstitialManager& _adInterstitialManager;
    engine::Event<> createdPresenter_;
    // An ad that ends after the scene must find the service gone.
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
