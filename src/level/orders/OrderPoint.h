#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/helpers/Point.h"
#include "level/workshops/ISubTaskObserver.h"

namespace engine {
class Template;
}

namespace game {

class GameData;
class GameFactory;
class ICashier;
class ISkillValues;
class Order;
class WalletService;
class WorkshopService;

// One counter: a customer places an order here, staff take it and bring its items back, and each
// delivered item is paid into the wallet.
class OrderPoint : public Point, public ISubTaskObserver {
public:
    engine::Handle<engine::Transform> _customerPos;
    engine::Handle<engine::Transform> _cashierPos;
    // The tip jar this counter may leave; owned by the resources.
    const engine::Template* _tipJar = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // Joins the free counters.
    void Init();
    // Frees every counter among the scene's points, in their order (the level's start).
    static void InitAll(const std::vector<engine::Handle<Point>>& points);
    void GiveOrder(std::shared_ptr<Order> order);
    // One accepted order per item.
    void TakeOrder();
    // Pays one delivered item; after the last one the customer is served.
    void OrderComplete(const ICashier& cashier);
    void CreateTipJar();

    // Where the customer and the staff member stand; this point's own transform without them.
    engine::Transform& CustomerPos() const;
    engine::Transform& CashierPos() const;
    double MoneySumm() const { return _moneySumm; }
    const std::shared_ptr<game::Order>& CurrentOrder() const { return _order; }

    // A second order the customer places once the first is done.
    std::shared_ptr<game::Order> NextOrder;

    engine::Event<>& OrderTaken() { return orderTaken_; }
    // Raised with the items still due.
    engine::Event<int>& OrderCompleted() { return orderCompleted_; }
    // Raised with 0 and the product, before the counter is freed.
    engine::Event<int, WorkshopType>& AllOrdersCompleted() { return allOrdersCompleted_; }
    engine::Event<>& Increased() override { return increased_; }

private:
    GameData* _gameData = nullptr;
    WalletService* _walletService = nullptr;
    WorkshopService* _workshopService = nullptr;
    GameFactory* _gameFactory = nullptr;
    const ISkillValues* skills_ = nullptr;
    double _moneySumm = 0;
    std::shared_ptr<game::Order> _order;
    int _ordersCount = 0;
    engine::Event<> orderTaken_;
    engine::Event<int> orderCompleted_;
    engine::Event<int, WorkshopType> allOrdersCompleted_;
    engine::Event<> increased_;
};

}  // namespace game
