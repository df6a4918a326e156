#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// Destroys the linked object when it is disabled: switched off, or its object switched off or
// destroyed.
class SetLinkWrapper : public engine::Component {
public:
    void Set(engine::GameObject& linked) { _linkObj = engine::Handle<engine::GameObject>(linked); }
    engine::Handle<engine::GameObject>& LinkObject() { return _linkObj; }

protected:
    void OnDisable() override;

private:
    engine::Handle<engine::GameObject> _linkObj;
};

}  // namespace game
