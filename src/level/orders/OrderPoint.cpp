/*
 * Takes a counter through its cycle. GiveOrder puts an order on the waiting list, TakeOrder splits
 * it into accepted orders, and OrderComplete pays for each delivery until the count is reached.
 * Then the prepared NextOrder is placed at once, or the counter returns to the free list and may
 * leave a tip jar. Inject has to run before a delivery, which uses the wallet and the workshop
 * service unchecked.
 */
#include "level/orders/OrderPoint.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/factories/GameFactory.h"
#include "level/orders/GameData.h"
#include "level/orders/ICashier.h"
#include "level/orders/ISkillValues.h"
#include "level/orders/Order.h"
#include "level/orders/ServedCounter.h"
#include "level/orders/TipJar.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/workshops/WorkshopService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

void OrderPoint::Inject(const engine::Resolver& resolver) {
    _gameData = &resolver.Resolve<GameData>();
    _walletService = &resolver.Resolve<WalletService>();
    _workshopService = &resolver.Resolve<WorkshopService>();
    // The factory and the skills are optional; without them the counter works but leaves no tip
    // jar.
    _gameFactory = resolver.TryResolve<GameFactory>();
    skills_ = resolver.TryResolve<ISkillValues>();
}

void OrderPoint::Init() {
    if (_gameData)
        _gameData->OrderPoints.emplace_back(this);
}

void OrderPoint::InitAll(const std::vector<engine::Handle<Point>>& points) {
    for (const engine::Handle<Point>& point : points) {
        // The cast gives null for a vanished point as well as for one of another kind, so both are
        // skipped.
        if (auto* counter = dynamic_cast<OrderPoint*>(point.Get()))
            counter->Init();
    }
}

engine::Transform& OrderPoint::CustomerPos() const {
    engine::Transform* t = _customerPos.Get();
    return t ? *t : GetTransform();
}

engine::Transform& OrderPoint::CashierPos() const {
    engine::Transform* t = _cashierPos.Get();
    return t ? *t : GetTransform();
}

void OrderPoint::GiveOrder(std::shared_ptr<Order> order) {
    if (!order)
        return;
    // Lets whoever holds the order find its counter again; Clone passes the handle on.
    order->OrderPoint = engine::Handle<OrderPoint>(this);
    _order = order;
    if (_gameData)
        _gameData->WaitOrders.push_back(std::move(order));
}

void OrderPoint::TakeOrder() {
    orderTaken_.Raise();
    if (!_order || !_gameData)
        return;
    // A count of 3 gives three clones. Each has its own list of steps, so progress on one item
    // does not touch the others.
    for (int i = 0; i < _order->Count; ++i)
        _gameData->AcceptOrders.push_back(_order->Clone());
}

void OrderPoint::OrderComplete(const ICashier& cashier) {
    if (!_order) {
        engine::Console::LogWarning("OrderPoint: an item was delivered to a counter without an order");
        return;
    }
    // An item worth 10 with a wallet multiplier of 2 pays 20, and the label shows that same
    // amount.
    const double money = cashier.CurrentMoney() * static_cast<double>(_walletService->Multiplier);
    _walletService->SetCurrentMoney(_walletService->CurrentMoney() + money);
    ServedCounter::Paid += money;
    if (OrderMoneyWidget* label = _workshopService->CreateItemMoneyWidget(money, GetTransform()))
        label->Close(GetTransform().Position());

    ++_ordersCount;
    // For an order of 3 the deliveries leave 2, 1 and 0; the last takes the branch that finishes
    // the order.
    const int remaining = _order->Count - _ordersCount;
    if (remaining > 0) {
        orderCompleted_.Raise(remaining);
    } else {
        _moneySumm += money;
        // Handlers may replace or drop the order; the product is read first.
        const WorkshopType product = _order->GetWorkshopType();
        allOrdersCompleted_.Raise(remaining, product);
        increased_.Raise();
        LeaderboardTaskEvents::UpdateTask(SubTaskId::ServiceCustomer, 0);
        ++ServedCounter::Served;
        // Reset before the next order is placed, so its deliveries are counted from zero.
        _ordersCount = 0;
        // Checked after the events, so a handler can still set a next order. The counter stays off
        // the free list between the two orders.
        if (NextOrder) {
            std::shared_ptr<Order> next = std::move(NextOrder);
            NextOrder.reset();
            GiveOrder(std::move(next));
        } else {
            if (_gameData)
                _gameData->OrderPoints.emplace_back(this);
            CreateTipJar();
            _order.reset();
            _moneySumm = 0;
        }
    }
    AudioExtensions::Play(GetEngine(), SoundId::Money, 0.5f);
}

void OrderPoint::CreateTipJar() {
    const std::optional<float> kindHeart =
        skills_ ? skills_->SkillValue(SkillType::Kind_Heart) : std::nullopt;
    // As every chance of the level world: 0 or less never succeeds, and draws nothing.
    if (!kindHeart || *kindHeart <= 0)
        return;
    // A skill value of 30 leaves a jar on a draw of 30 or less.
    if (*kindHeart < static_cast<float>(GetEngine().Random().Range(0, 101)))
        return;
    if (!_tipJar || !_gameFactory) {
        engine::Console::LogWarning("OrderPoint: the counter has no tip jar template");
        return;
    }
    TipJar* jar = _gameFactory->CreateTipJar<TipJar>(*_tipJar, GetTransform().Position(),
                                                     engine::Quaternion::Identity(), nullptr);
    if (jar)
        jar->Init(*_walletService, *_workshopService);
}

}  // namespace game
