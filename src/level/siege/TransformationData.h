#pragma once

#include <vector>

namespace game {

// The progress threshold of each transformation level, in order; its length is the number of
// levels.
struct TransformationData {
    std::vector<double> TransformationValues;
};

}  // namespace game
