#pragma once

#include <string_view>

namespace game {

// One game state of a level; the machine calls Exit on the old state, then Enter on the new one.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    // The type's name, for logs and the run dump.
    virtual std::string_view Name() const = 0;
};

}  // namespace game
