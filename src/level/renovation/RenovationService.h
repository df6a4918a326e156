#pragma once

namespace game {

class DataRenovate;
class WalletService;
struct DataScene;

// Whether the level's renovation can happen: its requirements and its gold threshold.
class RenovationService {
public:
    RenovationService(const DataScene& dataScene, WalletService& walletService);

    // Every requirement met, asked in order up to the first that is not; true without any (and in
    // a level without renovation record).
    bool IsAllComplete() const;
    // The gold has reached the price and every requirement is met; false without a record.
    bool CanRenovation() const;

private:
    const DataScene& _dataScene;
    WalletService& _walletService;
};

}  // namespace game
