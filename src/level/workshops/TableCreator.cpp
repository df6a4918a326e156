/*
 * Picks one of two table templates by the style flag and instantiates it under this object. Inject
 * must come before Init, which needs the context and the instantiator.
 */
#include "level/workshops/TableCreator.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void TableCreator::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.Resolve<engine::Context>();
    instantiator_ = &resolver.Resolve<engine::TemplateInstantiator>();
}

void TableCreator::Init(bool isDark) {
    // Only the chosen style has to be set: a missing light template does not matter when the dark
    // one is asked for.
    const engine::Template* table = isDark ? Dark : Light;
    if (!table || !instantiator_ || !context_) {
        engine::Console::LogError("TableCreator: '" + GetGameObject().Name() + "' has no " +
                                  (isDark ? "dark" : "light") + " table");
        return;
    }
    instantiator_->Instantiate(*table, *context_, &GetGameObject(), GetTransform().Position(),
                               engine::Quaternion::Identity());
}

}  // namespace game
