#pragma once

#include <functional>

namespace game {

// Something that slides in or (inverted) out after a delay in seconds, then calls back.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual void Transition(bool isInvert, float delay, std::function<void()> callback) = 0;
};

}  // namespace game
