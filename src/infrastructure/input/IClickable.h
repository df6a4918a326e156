#pragma once

namespace game {

// A world object that reacts to a tap on its collider.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

}  // namespace game
