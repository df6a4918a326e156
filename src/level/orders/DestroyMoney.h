#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

// On a money effect: once the effect on the same object stops, the object it hangs under goes.
class DestroyMoney : public engine::Component {
protected:
    void Start() override;

private:
    engine::Subscription stopped_;
};

}  // namespace game
