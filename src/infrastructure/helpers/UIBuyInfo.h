#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

// The can-afford hint of a UI button: every 0.15 s of game time it asks its predicate and shows one
// arrow, made from its template under its point, while the predicate holds.
class UIBuyInfo : public engine::Component {
public:
    engine::Handle<engine::Transform> ArrowWidgetPoint;
    // Owned by the resources, which outlive every scene.
    const engine::Template* ArrowTemplate = nullptr;
    engine::Vector2 Size{40, 40};
    float TimeInterval = 0.15f;

    void Inject(const engine::Resolver& resolver) override;

    // The first check comes one interval later.
    void Init(std::function<bool()> condition);
    void Check();
    // Destroys the arrow.
    void Close();

    engine::GameObject* ArrowObject() const { return _arrowWidget.Get(); }

protected:
    void Update() override;

private:
    engine::Context* context_ = nullptr;  // the scene's, which outlives its objects
    engine::TemplateInstantiator* instantiator_ = nullptr;
    float _timeRemaining = 0;
    engine::Handle<engine::GameObject> _arrowWidget;
    std::function<bool()> _condition;
};

}  // namespace game
