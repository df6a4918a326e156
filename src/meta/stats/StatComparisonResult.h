#pragma once

#include "engine/data/Enum.h"
#include "infrastructure/enums/StatType.h"

namespace game {

// clang-format off
#define ANVIL_COMPARE_TYPE(X) X(Equals, 0) X(More) X(Less)
ANVIL_ENUM(CompareType, ANVIL_COMPARE_TYPE)
// clang-format on

// One stat of two stat sets side by side, with the verdict on the first.
class StatComparisonResult {
public:
    StatComparisonResult() = default;
    StatComparisonResult(StatType type, double value1, double value2, CompareType result)
        : Type(type), Value1(value1), Value2(value2), Result(result) {}

    StatType Type = StatType::Health;
    double Value1 = 0;
    double Value2 = 0;
    CompareType Result = CompareType::Equals;
};

}  // namespace game
