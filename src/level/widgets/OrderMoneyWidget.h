#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WorldElement.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

// The money label of a carried product or a payment: follows its transform until it is finished;
// the flying finish leaves a coin effect in the world and rises away.
class OrderMoneyWidget : public WorldElement {
public:
    static constexpr float kForwardOffset = 0.5f;
    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 0.3f;

    engine::Handle<engine::Text> TextMesh;
    // The coin effect; owned by the resources.
    const engine::Template* ParticleTemplate = nullptr;
    // The label's rectangle, its own when the template names none.
    engine::Handle<engine::RectTransform> RectTransform;

    void Inject(const engine::Resolver& resolver) override;

    using WorldElement::Init;
    virtual void Init(double money, engine::Transform& target);
    // Removes the label at once.
    void Close() override;
    // The flying finish at that world position.
    virtual void Close(engine::Vector3 worldPosition);
    void LateTick() override;

    bool IsComplete() const { return _isComplete; }

private:
    engine::RectTransform* Rect();

    engine::Context* context_ = nullptr;  // the scene's, which outlives its objects
    engine::TemplateInstantiator* instantiator_ = nullptr;
    bool _isComplete = false;
    engine::Handle<engine::Transform> _target;
};

}  // namespace game
