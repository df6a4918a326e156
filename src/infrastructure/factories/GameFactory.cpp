/*
 * Assembles the level's customers, warriors, staff and props by choosing a unit kind, a pose and
 * orders, then handing the instantiation itself to an InjectingFactory. Services are looked up in
 * the context at each call, so a missing one ends in a fallback value or in no unit. Both customer
 * paths draw a product from the order service, wrap it in a shared Order and meet in
 * SpawnCustomer. The one state that changes between calls is the cashier counter, so the sequence
 * of cashier creations decides where each one stands.
 */
#include "infrastructure/factories/GameFactory.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/customers/Customer.h"
#include "level/orders/ICustomer.h"
#include "level/orders/Order.h"
#include "level/orders/OrderPoint.h"
#include "level/orders/OrderService.h"
#include "level/workshops/CreationPoint.h"
#include "level/workshops/DataBattleWorkshop.h"
#include "level/workshops/Workshop.h"
#include "level/workshops/WorkshopService.h"

namespace game {

GameFactory::GameFactory(StaticDataService& staticData, DataScene& dataScene, engine::Context& context,
                         engine::TemplateInstantiator& instantiator)
    : factory_(staticData, context, instantiator), context_(context), dataScene_(dataScene) {}

OrderService* GameFactory::Orders() {
    return context_.TryResolve<OrderService>();
}

UnitBase* GameFactory::CreateLevelCustomer() {
    return dataScene_.GameType == GameType::Battle ? CreateWarrior() : CreateCustomer();
}

std::shared_ptr<Order> GameFactory::MakeOrder(const DataOrder& data, int count) {
    const engine::Sprite* icon = nullptr;
    // Without a store or an icon name the order is still made, with a null icon.
    if (auto* store = context_.TryResolve<engine::ResourceStore>(); store && !data.Icon.empty())
        icon = store->FindSprite(data.Icon);
    return std::make_shared<Order>(icon, count, data.Orders);
}

UnitBase* GameFactory::SpawnCustomer(UnitType type, std::shared_ptr<Order> order,
                                     std::shared_ptr<Order> next) {
    // A missing enter point does not stop the creation: the unit is made at the default position
    // after an error line.
    engine::Vector3 position;
    if (const engine::Transform* enter = dataScene_.EnterPoint.Get())
        position = enter->Position();
    else
        engine::Console::LogError("GameFactory: the scene has no enter point");
    UnitBase* unit = factory_.CreateUnit<UnitBase>(type, position, engine::Quaternion::Identity(), nullptr);
    // A failed creation leaves unit null, and dynamic_cast of null gives null, so both blocks are
    // skipped and null is returned.
    if (auto* body = dynamic_cast<Customer*>(unit); body && !dataScene_.Customers.empty()) {
        auto* engine = context_.TryResolve<engine::Engine>();
        const int count = static_cast<int>(dataScene_.Customers.size());
        // The index goes straight into Customers, so it must stay within 0 to count - 1; without
        // an engine the first template is used.
        const int index = engine ? engine->Random().Range(0, count) : 0;
        if (const engine::Template* t = dataScene_.Customers[static_cast<size_t>(index)])
            body->Init(*t);
    }
    // Tested through the interface, not Customer, so a unit of another class that implements
    // ICustomer gets its orders too.
    if (auto* customer = dynamic_cast<ICustomer*>(unit)) {
        customer->SetOrder(std::move(order));
        customer->SetNextOrder(std::move(next));
    }
    return unit;
}

UnitBase* GameFactory::CreateCustomer() {
    OrderService* orders = Orders();
    // Null covers both a missing service and one with no product to offer, so past the check below
    // orders is known to be set.
    const DataOrder* data = orders ? orders->GetDataOrder(false) : nullptr;
    if (!data) {
        engine::Console::LogError(
            "GameFactory: nothing can be ordered in this level; no customer is created");
        return nullptr;
    }
    const int count = orders->GetOrderCount();
    return SpawnCustomer(UnitType::Customer, MakeOrder(*data, count), nullptr);
}

UnitBase* GameFactory::CreateWarrior() {
    OrderService* orders = Orders();
    const DataOrder* data = orders ? orders->GetDataOrder(false) : nullptr;
    if (!data) {
        engine::Console::LogError("GameFactory: nothing can be ordered in this level; no warrior is created");
        return nullptr;
    }
    const DataOrder& first = *data;
    // A weapon is drawn only when the first product is armour and the level has weapons; the draw
    // may still give null, and then there is no next order.
    const DataOrder* weapon = first.IsArmor && HasWeapons() ? orders->GetDataOrder(true) : nullptr;
    std::shared_ptr<Order> order = MakeOrder(first, 1);
    std::shared_ptr<Order> next = weapon ? MakeOrder(*weapon, 1) : nullptr;
    // Must be read before the next statement, whose move leaves order empty.
    const UnitType kind = GetWarriorType(order->GetWorkshopType());
    return SpawnCustomer(kind, std::move(order), std::move(next));
}

bool GameFactory::HasWeapons() {
    OrderService* orders = Orders();
    return orders && orders->HasWeapons();
}

UnitType GameFactory::GetWarriorType(WorkshopType type) {
    auto* workshops = context_.TryResolve<WorkshopService>();
    const DataWorkshop* record = workshops ? workshops->GetDataWorkshop(type) : nullptr;
    // The cast also takes a null record, so a missing service, a missing record and a non-battle
    // record share the fallback.
    if (const auto* battle = dynamic_cast<const DataBattleWorkshop*>(record))
        return battle->WarriorType();
    return UnitType::Warrior;
}

Workshop* GameFactory::CreateWorkshop(const engine::Template& t, engine::Vector3 position,
                                      engine::Quaternion rotation, engine::Transform* parent) {
    return factory_.CreateFromTemplate<Workshop>(t, position, rotation, parent);
}

CreationPoint* GameFactory::CreateWorkshopPoint(const engine::Template& t, engine::Vector3 position,
                                                engine::Quaternion rotation, engine::Transform* parent) {
    return factory_.CreateFromTemplate<CreationPoint>(t, position, rotation, parent);
}

engine::Vector3 GameFactory::PlayerPosition(engine::Vector2 offset) const {
    engine::Vector3 origin;
    if (const engine::Transform* spawn = dataScene_.CashierSpawnPoint.Get()) {
        origin = spawn->Position();
    } else {
        engine::Console::LogError("GameFactory: the scene has no cashier spawn point");
    }
    return origin + engine::Vector3(offset.x, 0, offset.y);
}

GameFactory::Pose GameFactory::NextCashierPose() {
    const auto& points = dataScene_.OrderPoint;
    const int count = static_cast<int>(points.size());
    // Numbers start at 1 and rise even when no pose is found. With 3 points, cashiers 1, 2 and 3
    // get indices 2, 1 and 0; cashier 4 gets -1 and falls back to index 2.
    const int number = cashierPointNumber_++;
    int index = count - number;
    // Has to come before the fallback below, where a count of 0 would give index -1.
    if (count == 0) {
        engine::Console::LogError(
            fmt::format("GameFactory: cashier {} has no order point; the scene has none", number));
        return {};
    }
    if (index < 0) {
        engine::Console::LogWarning(
            fmt::format("GameFactory: cashier {} has no order point of its own ({} in the scene); it stands "
                        "at the last one",
                        number, count));
        index = count - 1;
    }
    const Point* point = points[static_cast<size_t>(index)].Get();
    if (!point) {
        engine::Console::LogError(fmt::format("GameFactory: order point {} of the scene is gone", index + 1));
        return {};
    }
    // An OrderPoint names a separate stand for its cashier; any other Point is itself the stand.
    const auto* counter = dynamic_cast<const OrderPoint*>(point);
    const engine::Transform& stand = counter ? counter->CashierPos() : point->GetTransform();
    return {stand.Position(), stand.Rotation()};
}

}  // namespace game
