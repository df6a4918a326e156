/*
 * Gives a customer its body: Init instantiates the template as a child at the customer's own
 * position and rotation, adds an animator to it and hands that to the unit's animator component.
 * Inject has to run first, since Init does nothing without the context and the instantiator.
 */
#include "level/customers/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "level/units/UnitAnimator.h"

namespace game {

void Customer::Inject(const engine::Resolver& resolver) {
    Unit::Inject(resolver);
    _context = &resolver.GetContext();
    _instantiator = resolver.TryResolve<engine::TemplateInstantiator>();
}

void Customer::Init(const engine::Template& body) {
    if (!_context || !_instantiator)
        return;
    engine::GameObject* made = _instantiator->Instantiate(
        body, *_context, &GetGameObject(), GetTransform().Position(), GetTransform().Rotation());
    if (!made)
        return;
    _body = engine::Handle<engine::GameObject>(made);
    engine::Animator& animator = made->AddComponent<engine::Animator>();
    if (_animatorController)
        animator.SetController(_animatorController);
    // The UnitAnimator is looked up on the customer itself, while the animator it receives sits on
    // the body.
    if (auto* unitAnimator = GetGameObject().GetComponent<UnitAnimator>())
        unitAnimator->SetAnimator(&animator);
}

}  // namespace game
