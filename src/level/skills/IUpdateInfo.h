#pragma once

namespace game {

// A display that refreshes itself when asked.
class IUpdateInfo {
public:
    virtual ~IUpdateInfo() = default;
    virtual void UpdateInfo() = 0;
};

}  // namespace game
