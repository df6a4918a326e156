#pragma once

#include "infrastructure/save/ISaveData.h"

namespace game {

// Brings a saved record from one format version to the next.
class ISaveMigration {
public:
    virtual ~ISaveMigration() = default;
    virtual int FromVersion() const = 0;
    virtual void Migrate(ISaveData& data) = 0;
};

// A migration of records of one type; other records pass untouched.
template <typename T>
class SaveMigration : public ISaveMigration {
public:
    void Migrate(ISaveData& data) final {
        if (auto* record = dynamic_cast<T*>(&data))
            Apply(*record);
    }

protected:
    virtual void Apply(T& record) = 0;
};

}  // namespace game
