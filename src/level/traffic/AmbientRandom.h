#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Random.h"

namespace game {

// The draws of the life around the shop, apart from the game's own: a crowd or a car added to a
// level changes nothing the game draws for its customers, orders and rolls.
class AmbientRandom {
public:
    static constexpr uint64_t kSeed = 0x5eed0a3b;

    AmbientRandom() : source_(std::make_unique<engine::SeededRandom>(kSeed)) {}
    explicit AmbientRandom(std::unique_ptr<engine::IRandom> source) : source_(std::move(source)) {}

    engine::IRandom& Source() { return *source_; }
    // Its draws when there is one, else the fallback's.
    static engine::IRandom& SourceOr(AmbientRandom* ambient, engine::IRandom& fallback) {
        return ambient ? ambient->Source() : fallback;
    }

private:
    std::unique_ptr<engine::IRandom> source_;
};

}  // namespace game
