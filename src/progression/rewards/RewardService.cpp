#include "progression/rewards/RewardService.h"

#include "engine/runtime/Engine.h"
#include "level/wallet/WalletService.h"
#include "progression/chests/ChestsService.h"
#include "progression/chests/DataChest.h"
#include "progression/rewards/DataRewardKinds.h"
#include "progression/rewards/MetaBossDataRewardChests.h"

namespace game {

namespace {

int64_t Whole(const DataReward& reward) {
    return static_cast<int64_t>(static_cast<int>(reward.Count()));
}

}  // namespace

void RewardService::GetReward(const std::shared_ptr<DataReward>& reward) {
    DataReward* r = reward.get();
    if (dynamic_cast<DataRewardCrystal*>(r)) {
        _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() + Whole(*r));
    } else if (dynamic_cast<DataRewardMoney*>(r)) {
        _walletService.SetCurrentMoney(_walletService.CurrentMoney() + r->Count());
    } else if (dynamic_cast<DataRewardIngot*>(r)) {
        _walletService.SetCurrentIngots(_walletService.CurrentIngots() + Whole(*r));
    } else if (auto* chest = dynamic_cast<DataRewardChest*>(r)) {
        for (const auto& each : chest->_chests) {
            if (each)
                _chestsService.AddChest(*each);
        }
    } else if (dynamic_cast<DataRewardShield*>(r)) {
        _walletService.SetCurrentShields(_walletService.CurrentShields() + r->Count());
    }
    rewarded_.Raise(reward);
}

void RewardService::GetReward(const std::shared_ptr<DataReward>& reward, int difficulty) {
    DataReward* r = reward.get();
    if (dynamic_cast<DataRewardCrystal*>(r)) {
        _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() + difficulty * Whole(*r));
    } else if (dynamic_cast<DataRewardMoney*>(r)) {
        _walletService.SetCurrentMoney(_walletService.CurrentMoney() + r->Count());
    } else if (dynamic_cast<DataRewardIngot*>(r)) {
        _walletService.SetCurrentIngots(_walletService.CurrentIngots() + difficulty * Whole(*r));
    } else if (auto* chest = dynamic_cast<DataRewardChest*>(r)) {
        for (const auto& each : chest->_chests) {
            if (each)
                _chestsService.AddChest(*each);
        }
    } else if (auto* table = dynamic_cast<MetaBossDataRewardChests*>(r); table && engine_) {
        if (auto drawn = table->GetRandomChest(difficulty, engine_->Random()))
            _chestsService.AddChest(*drawn);
    }
    rewarded_.Raise(reward);
}

}  // namespace game
