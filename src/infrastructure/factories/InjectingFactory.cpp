/*
 * Turns templates into injected object trees by passing the engine's instantiator the same context
 * each time. The header's typed creators call a Make function or MakeUnit, then look for the
 * component on the returned root. A null object passes through that lookup without a second error
 * line.
 */
#include "infrastructure/factories/InjectingFactory.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/Transform.h"
#include "infrastructure/factories/DataUnit.h"
#include "infrastructure/staticdata/StaticDataService.h"

namespace game {

namespace {

// The instantiator takes a parent object instead of a transform; a null parent stays null.
engine::GameObject* ObjectOf(engine::Transform* t) {
    return t ? &t->GetGameObject() : nullptr;
}

}  // namespace

engine::GameObject* InjectingFactory::Make(const engine::Template& t, engine::Transform* parent) {
    return instantiator_.Instantiate(t, context_, ObjectOf(parent));
}

engine::GameObject* InjectingFactory::Make(const engine::Template& t, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
    return instantiator_.Instantiate(t, context_, ObjectOf(parent), position, rotation);
}

engine::GameObject* InjectingFactory::MakeUnit(UnitType type, engine::Vector3 position,
                                               engine::Quaternion rotation, engine::Transform* parent) {
    const DataUnit* data = staticData_.GetData<DataUnit>(type);
    // A missing record and a template name the store does not know both leave t null and share one
    // error.
    const engine::Template* t = data ? instantiator_.Store().FindTemplate(data->Template) : nullptr;
    if (!t) {
        engine::Console::LogError(
            fmt::format("InjectingFactory: no unit template for {}", engine::EnumToString(type)));
        return nullptr;
    }
    return Make(*t, position, rotation, parent);
}

std::unique_ptr<InjectingFactory> InjectingFactory::From(const engine::Resolver& resolver) {
    auto* staticData = resolver.TryResolve<StaticDataService>();
    auto* instantiator = resolver.TryResolve<engine::TemplateInstantiator>();
    // Both are dereferenced below. The factory keeps references, so the two services and the
    // context must outlive it.
    if (!staticData || !instantiator)
        return nullptr;
    return std::make_unique<InjectingFactory>(*staticData, resolver.GetContext(), *instantiator);
}

void InjectingFactory::ReportMissingComponent(const engine::GameObject& object) {
    engine::Console::LogError(
        fmt::format("InjectingFactory: '{}' has no component of the asked type at its root", object.Name()));
}

}  // namespace game
