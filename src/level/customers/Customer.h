#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "level/orders/ICustomer.h"
#include "level/units/Unit.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

// A shop customer: orders at a counter, waits for its items and leaves.
class Customer : public Unit, public ICustomer {
public:
    // From the template: the controller of every customer body.
    std::shared_ptr<engine::RuntimeAnimatorController> _animatorController;

    void Inject(const engine::Resolver& resolver) override;

    void SetOrder(std::shared_ptr<game::Order> order) override { Unit::SetOrder(std::move(order)); }
    void SetNextOrder(std::shared_ptr<game::Order> order) override { Unit::SetNextOrder(std::move(order)); }

    // Puts the body under the customer and makes the unit's animator drive it.
    void Init(const engine::Template& body);
    engine::GameObject* Body() const { return _body.Get(); }

private:
    engine::Context* _context = nullptr;
    engine::TemplateInstantiator* _instantiator = nullptr;
    engine::Handle<engine::GameObject> _body;
};

}  // namespace game
