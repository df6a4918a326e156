#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/navigation/NavAgent.h"
#include "level/orders/Order.h"
#include "level/units/UnitBase.h"

namespace game {

// The body of a level unit: its agent and the order it has placed or is producing.
class Unit : public UnitBase {
public:
    engine::NavAgent* MeshAgent() const { return _meshAgent.Get(); }
    void SetMeshAgent(engine::NavAgent* agent) { _meshAgent = agent; }

    // None while the unit has no order.
    virtual std::shared_ptr<game::Order> Order() const { return _order; }
    virtual void SetOrder(std::shared_ptr<game::Order> order) { _order = std::move(order); }
    // The second order a customer places after the first.
    virtual std::shared_ptr<game::Order> NextOrder() const { return _nextOrder; }
    virtual void SetNextOrder(std::shared_ptr<game::Order> order) { _nextOrder = std::move(order); }

protected:
    void Start() override {}

private:
    engine::Handle<engine::NavAgent> _meshAgent;
    std::shared_ptr<game::Order> _order;
    std::shared_ptr<game::Order> _nextOrder;
};

}  // namespace game
