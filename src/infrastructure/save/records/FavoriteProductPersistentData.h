/*
 * Keeps a workshop type with its time and cooldown flag.
 */
#pragma once

#include <string>

#include "infrastructure/enums/WorkshopType.h"

namespace game {

struct FavoriteProductPersistentData {
    std::string Time;
    // Qualified, because the member takes the type's name inside the struct.
    game::WorkshopType WorkshopType = game::WorkshopType::None;
    bool IsCooldown = false;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("WorkshopType", WorkshopType);
        v("IsCooldown", IsCooldown);
    }
};

}  // namespace game
