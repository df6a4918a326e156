#pragma once

#include <concepts>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "infrastructure/enums/UnitType.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/factories/InjectingFactory.h"
#include "level/units/UnitBase.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
class Transform;
}  // namespace engine

namespace game {

struct DataScene;
class CreationPoint;
class Order;
class OrderService;
class Presenter;
struct DataOrder;
class StaticDataService;
class Workshop;

// The level's factory: its units and objects, made through the container so they are injected.
// Units come back as T, a unit body at the unit's root; each creation gives none when the template
// or the component is missing.
class GameFactory {
public:
    GameFactory(StaticDataService& staticData, DataScene& dataScene, engine::Context& context,
                engine::TemplateInstantiator& instantiator);

    // The player's own staff member beside the cashier spawn point: the offset's x along world x,
    // its y along world z.
    template <std::derived_from<UnitBase> T = UnitBase>
    T* CreatePlayer(engine::Vector2 offset, engine::Quaternion rotation) {
        return factory_.CreateUnit<T>(UnitType::Player, PlayerPosition(offset), rotation, nullptr);
    }
    // At the next order point from the last backwards, with its rotation.
    template <std::derived_from<UnitBase> T = UnitBase>
    T* CreateCashier() {
        const Pose pose = NextCashierPose();
        return factory_.CreateUnit<T>(UnitType::Cashier, pose.position, pose.rotation, nullptr);
    }
    template <std::derived_from<UnitBase> T = UnitBase>
    T* CreateCashier(engine::Vector3 position) {
        return factory_.CreateUnit<T>(UnitType::Cashier, position, engine::Quaternion::Identity(), nullptr);
    }
    template <std::derived_from<UnitBase> T = UnitBase>
    T* CreateInvestor(engine::Vector3 position) {
        return factory_.CreateUnit<T>(UnitType::Investor, position, engine::Quaternion::Identity(), nullptr);
    }

    // A warrior in a battle level, else a customer; none when nothing can be ordered.
    UnitBase* CreateLevelCustomer();
    // At the enter point with a shop order of 1 to 3 items.
    UnitBase* CreateCustomer();
    // At the enter point with a one-item order; one who orders armour in a level that sells
    // weapons also carries a weapon order for later.
    UnitBase* CreateWarrior();
    bool HasWeapons();
    // The warrior kind the product's battle record names; Warrior without one.
    UnitType GetWarriorType(WorkshopType type);

    // Level objects from the caller's templates; none when the root lacks the class.
    Workshop* CreateWorkshop(const engine::Template& t, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent);
    CreationPoint* CreateWorkshopPoint(const engine::Template& t, engine::Vector3 position,
                                       engine::Quaternion rotation, engine::Transform* parent);
    // Any crate: a workshop slot's or a staff member's.
    template <std::derived_from<Presenter> T>
    T* CreatePresenter(const engine::Template& t, engine::Vector3 position, engine::Quaternion rotation,
                       engine::Transform* parent) {
        return factory_.CreateFromTemplate<T>(t, position, rotation, parent);
    }
    template <typename T>
    T* CreateTipJar(const engine::Template& t, engine::Vector3 position, engine::Quaternion rotation,
                    engine::Transform* parent) {
        return factory_.CreateFromTemplate<T>(t, position, rotation, parent);
    }
    template <typename T>
    T* CreateEventEnterWidget(const engine::Template& t, engine::Transform* parent) {
        return factory_.CreateFromTemplate<T>(t, parent);
    }
    // At the scene root.
    template <typename T>
    T* CreateEnemy(const engine::Template& t, engine::Vector3 position, engine::Quaternion rotation) {
        return factory_.CreateFromTemplate<T>(t, position, rotation, nullptr);
    }

private:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    engine::Vector3 PlayerPosition(engine::Vector2 offset) const;
    Pose NextCashierPose();
    std::shared_ptr<Order> MakeOrder(const DataOrder& data, int count);
    // The unit at the enter point, given its orders; none when it is not a customer.
    UnitBase* SpawnCustomer(UnitType type, std::shared_ptr<Order> order, std::shared_ptr<Order> next);
    OrderService* Orders();

    InjectingFactory factory_;
    engine::Context& context_;
    const DataScene& dataScene_;
    int cashierPointNumber_ = 1;
};

}  // namespace game
