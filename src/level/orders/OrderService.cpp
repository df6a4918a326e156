/*
 * Chooses what customers order and how many. Workshop spots are ranked by production time,
 * shortest first, and GetOrder draws among their products that are in OrderList, favouring the
 * front. GetDataOrder repeats that draw to prefer ActiveWorkshopType or to pass over what is not a
 * weapon. OrderList is read afresh at each draw, so a product added later joins in without a new
 * ranking.
 */
#include "level/orders/OrderService.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/orders/GameData.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkShopCreator.h"

namespace game {

engine::IRandom& OrderService::Random() const {
    return engine_ ? engine_->Random() : *random_;
}

void OrderService::Initialize() {
    _workShopCreators.clear();
    for (const auto& handle : _dataScene.WorkShopBase) {
        // Spots without data are left out here because the sort and GetOrder use DataWorkshop
        // unchecked.
        if (const WorkShopCreator* spot = handle.Get(); spot && spot->DataWorkshop())
            _workShopCreators.push_back(spot);
    }
    // Stable, so spots with equal times keep their scene order and their weights.
    std::stable_sort(_workShopCreators.begin(), _workShopCreators.end(),
                     [](const WorkShopCreator* a, const WorkShopCreator* b) {
                         return a->DataWorkshop()->ProductionTime() < b->DataWorkshop()->ProductionTime();
                     });
    sorted_ = true;
}

WorkshopType OrderService::GetOrder() {
    if (!sorted_ || _workShopCreators.empty())
        Initialize();
    std::vector<WorkshopType> types;
    types.reserve(_workShopCreators.size());
    for (const WorkShopCreator* spot : _workShopCreators) {
        const WorkshopType type = spot->DataWorkshop()->Type;
        // Two spots of one type count once, at the faster one's rank.
        if (_gameData.OrderList.Find(type) && std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    }
    if (types.empty())
        return WorkshopType::None;
    double sum = 0;
    for (size_t k = 0; k < types.size(); ++k)
        sum += 1.0 / static_cast<double>(k + 1);
    const double r = Random().Range(0.0f, 1.0f);
    double running = 0;
    // Rank k weighs 1 / (k + 1). Three products weigh 1, 1/2 and 1/3, which is about 55, 27 and 18
    // percent; a draw of 0.6 passes the first and picks the second.
    for (size_t k = 0; k < types.size(); ++k) {
        running += (1.0 / static_cast<double>(k + 1)) / sum;
        if (r <= running)
            return types[k];
    }
    // Rounding can leave the running sum just under 1, so a draw at the very top may match
    // nothing.
    return types.front();
}

bool OrderService::IsWeapon(const DataOrder& order) const {
    // Armor passes as a weapon while the list holds nothing but armor; projectiles do not pass.
    return !(order.IsProjectile || (order.IsArmor && HasWeapons()));
}

const DataOrder* OrderService::GetDataOrder(bool useOnlyWeapons) {
    const DataOrder* last = nullptr;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const DataOrder* order = _gameData.OrderList.Find(GetOrder());
        if (!order)
            return nullptr;
        if (useOnlyWeapons && !IsWeapon(*order))
            continue;
        last = order;
        if (ActiveWorkshopType == WorkshopType::None)
            return order;
        // A draw above 90 lets a product through whatever its type, so the active one does not
        // crowd out the rest.
        if (Random().Range(0, 101) > 90)
            return order;
        if (order->Type() == ActiveWorkshopType)
            return order;
    }
    if (useOnlyWeapons && !last)
        engine::Console::LogWarning("OrderService: no orderable product is a weapon; no weapon order");
    // When the draws run out, the latest suitable product is used even if it is not the active
    // one.
    return last;
}

int OrderService::GetOrderCount() {
    // Up to 50 gives one item, 51 to 80 two, and above 80 three.
    const int r = Random().Range(0, 101);
    if (r > 80)
        return 3;
    if (r <= 50)
        return 1;
    return 2;
}

bool OrderService::HasWeapons() const {
    return std::any_of(_gameData.OrderList.begin(), _gameData.OrderList.end(),
                       [](const auto& entry) { return !entry.second.IsArmor; });
}

void OrderService::AddOrder(const DataOrder& order) {
    if (order.Orders.empty()) {
        engine::Console::LogError("OrderService: an order without production steps cannot be ordered");
        return;
    }
    _gameData.OrderList.TryAdd(order.Type(), order);
}

}  // namespace game
