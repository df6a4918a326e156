/*
 * Pays out a reward by testing its concrete record type, then adding an amount to the wallet or
 * chests to the queue. Both GetReward forms finish by raising the event. The difficulty form takes
 * its wallet amounts from BossAmount, which changes nothing itself and can be called just to learn
 * an amount.
 */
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
    // The cast to int drops the fraction, so 2.9 counts as 2, and the amount has to fit an int.
    return static_cast<int64_t>(static_cast<int>(reward.Count()));
}

}  // namespace

void RewardService::GetReward(const std::shared_ptr<DataReward>& reward) {
    // A null reward is accepted: dynamic_cast on a null pointer yields null, so no branch runs and
    // listeners receive the null pointer.
    DataReward* r = reward.get();
    if (dynamic_cast<DataRewardCrystal*>(r)) {
        _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() + Whole(*r));
    } else if (dynamic_cast<DataRewardMoney*>(r)) {
        // Money is added as the double that Count returns, without the truncation of Whole.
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

double RewardService::BossAmount(const DataReward& reward, int difficulty) {
    const DataReward* r = &reward;
    // Truncation comes before the multiplication: 2.9 crystals at difficulty 3 give 6, not 8.
    if (dynamic_cast<const DataRewardCrystal*>(r) || dynamic_cast<const DataRewardIngot*>(r))
        return static_cast<double>(difficulty * Whole(reward));
    if (dynamic_cast<const DataRewardMoney*>(r))
        return r->Count();
    if (const auto* chest = dynamic_cast<const DataRewardChest*>(r))
        return static_cast<double>(chest->_chests.size());
    // One chest is drawn per grant, so the table's Count, its number of entries, is not used here.
    if (dynamic_cast<const MetaBossDataRewardChests*>(r))
        return 1;
    return 0;
}

void RewardService::GetReward(const std::shared_ptr<DataReward>& reward, int difficulty) {
    DataReward* r = reward.get();
    if (dynamic_cast<DataRewardCrystal*>(r)) {
        _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() + static_cast<int64_t>(BossAmount(*r, difficulty)));
    } else if (dynamic_cast<DataRewardMoney*>(r)) {
        _walletService.SetCurrentMoney(_walletService.CurrentMoney() + BossAmount(*r, difficulty));
    } else if (dynamic_cast<DataRewardIngot*>(r)) {
        _walletService.SetCurrentIngots(_walletService.CurrentIngots() + static_cast<int64_t>(BossAmount(*r, difficulty)));
    } else if (auto* chest = dynamic_cast<DataRewardChest*>(r)) {
        for (const auto& each : chest->_chests) {
            if (each)
                _chestsService.AddChest(*each);
        }
    } else if (auto* table = dynamic_cast<MetaBossDataRewardChests*>(r); table && engine_) {
        // The draw is null when no entry was chosen or the chosen entry has no chest; nothing is
        // queued then.
        if (auto drawn = table->GetRandomChest(difficulty, engine_->Random()))
            _chestsService.AddChest(*drawn);
    }
    rewarded_.Raise(reward);
}

}  // namespace game
