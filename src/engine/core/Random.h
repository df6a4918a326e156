#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// The random source. Range(int a, b) gives a <= n < b; Range(float a, b) and Value include both ends.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    virtual float Value() { return Range(0.0f, 1.0f); }
};

// Deterministic for a seed on every machine (no library distributions).
class SeededRandom : public IRandom {
public:
    explicit SeededRandom(uint64_t seed = 0x5eed) : engine_(seed) {}
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 engine_;
};

// Test double: each draw takes the next scripted value of its kind (int draws return the value
// clamped into the asked range), then falls back to a seeded source.
class ScriptedRandom : public IRandom {
public:
    void PushInt(int value) { ints_.push_back(value); }
    void PushFloat(float value) { floats_.push_back(value); }
    size_t PendingInts() const { return ints_.size(); }
    size_t PendingFloats() const { return floats_.size(); }

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_;
};

}  // namespace engine
