/*
 * Draws come from a 64-bit Mersenne Twister and are mapped into the asked range by plain
 * arithmetic, so one seed gives one sequence. The scripted source plays its queued values first
 * and turns to its own seeded source once the queue of that kind is empty.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits before subtracting, because the distance between two ints can exceed an
    // int: -2000000000 to 2000000000 spans 4000000000.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 2^24 - 1] reach both ends exactly.
    const double u = static_cast<double>(engine_() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (ints_.empty()) return fallback_.Range(minInclusive, maxExclusive);
    const int v = ints_.front();
    ints_.pop_front();
    // The scripted value is already taken by now, so an empty range uses up an entry, whereas the
    // seeded source returns without drawing.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::clamp(v, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    if (floats_.empty()) return fallback_.Range(minInclusive, maxInclusive);
    const float v = floats_.front();
    floats_.pop_front();
    // std::clamp needs the lower bound first, so a reversed range such as (5, 1) is put in order.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace engine
