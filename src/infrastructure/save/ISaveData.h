#pragma once

namespace game {

// A saved record with a format version.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual int GetVersion() const = 0;
    virtual void SetVersion(int version) = 0;
};

}  // namespace game
