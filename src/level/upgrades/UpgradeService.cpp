/*
 * Sells the scene's menu upgrades and carries their effects into the running level. Upgrade
 * refuses a bought record, then sends the purchase down the gold, crystal or ad path. A purchase
 * that goes through ends in Apply, which changes the save first and the scene second, and then
 * sets a balance. Setting the balance is also the signal that makes UpgradePanel refresh, which is
 * why the ad path does it too. An ad pays later, through TryClaimReward, when its callback
 * arrives.
 */
#include "level/upgrades/UpgradeService.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/scene/Transform.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/upgrades/UpgradeKinds.h"
#include "level/wallet/WalletService.h"
#include "level/workshops/StaffPresenter.h"
#include "monetization/AdInterstitialManager.h"

namespace game {

UpgradeService::UpgradeService(GameFactory& gameFactory, WalletService& walletService, DataScene& dataScene,
                               AdInterstitialManager& adInterstitialManager)
    : _gameFactory(gameFactory),
      _walletService(walletService),
      _dataScene(dataScene),
      _adInterstitialManager(adInterstitialManager) {}

void UpgradeService::Initialize() {
    // UpgradePanel names its cards after Index, so the records must be numbered before the window
    // creates them.
    for (size_t i = 0; i < _dataScene.Upgrades.size(); ++i)
        _dataScene.Upgrades[i]->Index = static_cast<int>(i);
}

void UpgradeService::Upgrade(DataUpgrade& record, bool isAlternative) {
    // Tested before the way of paying is chosen, so a second tap on a bought record costs nothing
    // and starts no ad.
    if (record.IsCompleted()) {
        engine::Console::LogWarning(
            fmt::format("UpgradeService: '{}' is bought already; nothing is charged", record.Name()));
        return;
    }
    if (!isAlternative) {
        BuyForGold(record);
        return;
    }
    switch (record.PriceType()) {
        case AlternativePriceType::Video:
            BuyForAd(record);
            break;
        case AlternativePriceType::Crystal:
            BuyForCrystals(record);
            break;
        case AlternativePriceType::None:
            break;
    }
}

void UpgradeService::BuyForGold(DataUpgrade& record) {
    const double money = _walletService.CurrentMoney();
    // A balance equal to the price is enough: 500 gold buys an upgrade of 500 and leaves 0.
    if (money < record.Price()) {
        engine::Console::LogWarning(fmt::format("UpgradeService: '{}' costs {} gold and the wallet holds {}",
                                                record.Name(), record.Price(), money));
        return;
    }
    // The effect comes before the charge, so a panel refreshed by the balance change reads the
    // state after the upgrade.
    Apply(record);
    // The balance is read again and not taken from money, so a change made while Apply ran is not
    // overwritten.
    _walletService.SetCurrentMoney(_walletService.CurrentMoney() - record.Price());
}

void UpgradeService::BuyForCrystals(DataUpgrade& record) {
    const int64_t crystals = _walletService.CurrentCrystal();
    if (crystals < record.AlternativePrice()) {
        engine::Console::LogWarning(
            fmt::format("UpgradeService: '{}' costs {} crystals and the wallet holds {}", record.Name(),
                        record.AlternativePrice(), crystals));
        return;
    }
    // Same order as for gold: the effect first, then the charge on a freshly read balance.
    Apply(record);
    _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() - record.AlternativePrice());
}

void UpgradeService::BuyForAd(DataUpgrade& record) {
    // Held weakly, so a waiting ad does not keep the record of a closed scene in memory.
    std::weak_ptr<DataUpgrade> wanted = Shared(record);
    _adInterstitialManager.ShowReward(std::string(PLACEMENT),
                                      [this, alive = std::weak_ptr<char>(lifetime_), wanted](bool result) {
                                          // The lock keeps the record alive for the whole call.
                                          // The alive pointer expires with the service and is
                                          // tested before this is used.
                                          std::shared_ptr<DataUpgrade> upgrade = wanted.lock();
                                          if (alive.expired() || !upgrade)
                                              return;
                                          TryClaimReward(result, *upgrade);
                                      });
}

void UpgradeService::TryClaimReward(bool result, DataUpgrade& record) {
    if (!result)
        return;
    if (record.IsCompleted()) {
        engine::Console::LogWarning(fmt::format(
            "UpgradeService: '{}' was bought while its ad ran; the ad pays nothing", record.Name()));
        return;
    }
    Apply(record);
    // Unchanged, but the panels that follow the crystals refresh.
    _walletService.SetCurrentCrystal(_walletService.CurrentCrystal());
}

bool UpgradeService::CanByu() const {
    for (const auto& record : _dataScene.Upgrades) {
        if (!record->IsCompleted() && record->CanByu())
            return true;
    }
    return false;
}

float UpgradeService::GetUpgradeCurrentValue(const DataUpgrade* record) const {
    return record ? record->CurrentValue() : 1;
}

void UpgradeService::Apply(DataUpgrade& record) {
    record.Upgrade();
    // Staff and customers need new objects in the level; for the other kinds the change made by
    // Upgrade is all that happens here.
    if (auto* staff = dynamic_cast<StaffUpgrade*>(&record)) {
        const engine::Transform* spawn = _dataScene.CashierSpawnPoint.Get();
        // Without a spawn point the crates are placed at the zero vector.
        const engine::Vector3 position = spawn ? spawn->Position() : engine::Vector3();
        if (!staff->StaffPresenter())
            engine::Console::LogError(
                fmt::format("UpgradeService: '{}' has no staff crate to place", staff->Name()));
        for (int i = 0; i < staff->Count() && staff->StaffPresenter(); ++i) {
            if (Presenter* crate = _gameFactory.CreatePresenter<StaffPresenter>(
                    *staff->StaffPresenter(), position, engine::Quaternion::Identity(), nullptr))
                crate->TrackCrateShown();
        }
        // Raised once for the whole upgrade: a Count of 3 asks for three crates and raises one
        // event.
        createdPresenter_.Raise();
    } else if (auto* clients = dynamic_cast<ClientsUpgrade*>(&record)) {
        for (int i = 0; i < clients->Count(); ++i)
            _gameFactory.CreateLevelCustomer();
    }
}

// Finds the owning pointer by address, because the purchase methods take a plain reference. A
// record outside the scene's list gives null, and the ad callback of BuyForAd then applies
// nothing.
std::shared_ptr<DataUpgrade> UpgradeService::Shared(const DataUpgrade& record) const {
    for (const auto& upgrade : _dataScene.Upgrades) {
        if (upgrade.get() == &record)
            return upgrade;
    }
    return nullptr;
}

}  // namespace game
