#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/input/IClickable.h"
#include "level/workshops/ISubTaskObserver.h"

namespace game {

class BuyInfo;
class DataWorkshop;
class GameFactory;
class InputService;
class OrderService;
class Workshop;
class WorkshopService;

// The purchase spot of one workshop type: a tap opens its buy card; once bought (or at the start
// when it was bought before) it builds the workshop and opens its production slots, one crate per
// slot its stars allow.
class WorkShopCreator : public engine::Component, public IClickable, public ISubTaskObserver {
public:
    // The record's key; the record itself comes from the static data.
    WorkshopType Type = WorkshopType::None;
    // Resource templates: the built workshop (a Workshop at the root) and a slot's crate (a
    // WorkshopPresenter at the root).
    const engine::Template* WorkshopTemplate = nullptr;
    const engine::Template* WorkshopPresenterTemplate = nullptr;
    // The slot positions, slot 0 first.
    std::vector<engine::Handle<engine::Transform>> Points;
    // Customers may order the product before the workshop is built.
    bool IsFirstOrder = false;
    // The tap area and floor marking of the empty spot.
    engine::Handle<engine::Collider> Collider;
    engine::Handle<engine::GameObject> Square;
    engine::Handle<game::BuyInfo> BuyInfo;
    // Shown only once the workshop is built.
    std::vector<engine::Handle<engine::GameObject>> HidenObjects;

    void Inject(const engine::Resolver& resolver) override;

    // Toggles the buy card.
    void OnClick() override;
    // Builds the workshop: forced at the start for one bought before, not forced once bought.
    void CreateWorkShop(bool force);
    // The gold covers the price and the workshop is not built.
    bool CanBuy() const;
    void EnableObjects(bool enable);
    // A crate on every slot position its stars allow that has nothing yet; forced, each opens at once.
    void CreatePresenter(bool force);
    void OnEmptyClick() { _usePoint = false; }
    // A new star may add slots.
    void OnUpgraded(WorkshopType type);

    // None when the static data lacks the type.
    const game::DataWorkshop* DataWorkshop() const { return _dataWorkshop; }
    Workshop* GetWorkshop() const;
    bool UsePoint() const { return _usePoint; }

    // When the workshop is built, also when one bought before is set up again at the start.
    engine::Event<WorkshopType>& Created() { return created_; }
    engine::Event<>& Increased() override { return increased_; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Static records outlive every scene.
    const game::DataWorkshop* _dataWorkshop = nullptr;
    WorkshopService* _workshopService = nullptr;
    GameFactory* _gameFactory = nullptr;
    OrderService* _orderService = nullptr;
    InputService* _inputService = nullptr;
    engine::Handle<Workshop> _workshop;
    bool _usePoint = false;
    engine::Event<WorkshopType> created_;
    engine::Event<> increased_;
    engine::Subscription upgraded_;
    engine::Subscription emptyClick_;
};

}  // namespace game
