#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace engine {
class Engine;
}

namespace game {

class ChestsService;
class DataReward;
class WalletService;

// Grants every reward by its kind, into the wallet or the chest queue.
class RewardService {
public:
    // The engine draws the boss chests; without it a boss chest table grants nothing.
    RewardService(WalletService& walletService, ChestsService& chestsService, engine::Engine* engine = nullptr)
        : _walletService(walletService), _chestsService(chestsService), engine_(engine) {}

    // Raises Rewarded after every call, also when nothing was granted.
    void GetReward(const std::shared_ptr<DataReward>& reward);
    // The arena boss form: crystals and ingots times the difficulty, a boss chest table drawn by
    // it; no shields.
    void GetReward(const std::shared_ptr<DataReward>& reward, int difficulty);
    // What that form grants of the reward's currency: crystals and ingots times the difficulty,
    // money and a chest record's chests as they are, one chest of a boss table, nothing else.
    static double BossAmount(const DataReward& reward, int difficulty);

    engine::Event<const std::shared_ptr<DataReward>&>& Rewarded() { return rewarded_; }

private:
    WalletService& _walletService;
    ChestsService& _chestsService;
    engine::Engine* engine_;
    engine::Event<const std::shared_ptr<DataReward>&> rewarded_;
};

}  // namespace game
