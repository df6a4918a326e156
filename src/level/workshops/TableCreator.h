#pragma once

#include "engine/resources/Template.h"
#include "engine/scene/Component.h"

namespace engine {
class Context;
class TemplateInstantiator;
}  // namespace engine

namespace game {

// Puts the table of one of two styles under a workshop or a production slot.
class TableCreator : public engine::Component {
public:
    // Resource templates; they outlive every scene.
    const engine::Template* Dark = nullptr;
    const engine::Template* Light = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // The dark or the light table at this position with no rotation, as a child.
    void Init(bool isDark);

private:
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
};

}  // namespace game
