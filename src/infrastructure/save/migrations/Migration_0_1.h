#pragma once

#include "infrastructure/save/migrations/ISaveMigration.h"
#include "infrastructure/save/records/LocalStorage.h"

namespace game {

// A save from before versioning that has been played gets every guide step completed.
class Migration_0_1 : public SaveMigration<LocalStorage> {
public:
    int FromVersion() const override { return 0; }

protected:
    void Apply(LocalStorage& storage) override;
};

}  // namespace game
