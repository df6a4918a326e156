/*
 * Answers from the scene's renovation record and the wallet, working both answers out anew on each
 * call.
 */
#include "level/renovation/RenovationService.h"

#include "infrastructure/scenes/DataScene.h"
#include "progression/renovation/MainTask.h"
#include "level/wallet/WalletService.h"

namespace game {

RenovationService::RenovationService(const DataScene& dataScene, WalletService& walletService)
    : _dataScene(dataScene), _walletService(walletService) {}

bool RenovationService::IsAllComplete() const {
    if (!_dataScene.DataRenovate)
        return true;
    for (const auto& task : _dataScene.DataRenovate->Tasks) {
        if (!task->Condition())
            return false;
    }
    return true;
}

bool RenovationService::CanRenovation() const {
    if (!_dataScene.DataRenovate)
        return false;
    // The price is compared first, so the tasks are not asked while the gold is short; gold equal
    // to the price is enough.
    return _walletService.CurrentMoney() >= _dataScene.DataRenovate->Price && IsAllComplete();
}

}  // namespace game
