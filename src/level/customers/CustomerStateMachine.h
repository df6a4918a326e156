#pragma once

#include "engine/core/Object.h"
#include "level/orders/OrderInfo.h"
#include "level/units/UnitStateMachine.h"

namespace game {

class GameData;

// A customer's machine: to a free counter, waiting there, then out.
class CustomerStateMachine : public UnitStateMachine {
public:
    void Inject(const engine::Resolver& resolver) override;

    // From the template.
    game::OrderInfo* OrderInfo() const { return _orderInfo.Get(); }
    void SetOrderInfo(game::OrderInfo* info) { _orderInfo = info; }
    game::GameData* GameData() const { return _gameData; }

    void GoToExit();

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
    void SetStartState() override;

private:
    engine::Handle<game::OrderInfo> _orderInfo;
    game::GameData* _gameData = nullptr;
};

}  // namespace game
