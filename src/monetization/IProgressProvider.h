#pragma once

namespace game {

// The level's progress, 0 to 1, for the level analytics.
class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;
    virtual float GetProgress() const = 0;
};

}  // namespace game
