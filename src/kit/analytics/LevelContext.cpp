/*
 * Formats a level context as readable text, and as a key such as "Main_12" for type Main and
 * number 12.
 */
#include "kit/analytics/LevelContext.h"

#include <fmt/format.h>

namespace kit {

std::string LevelContext::ToString() const {
    return fmt::format("LevelType: {0}, LevelNumber: {1}, LevelName: {2}", LevelType, LevelNumber, LevelName);
}

std::string LevelContext::ToKey() const {
    return fmt::format("{0}_{1}", LevelType, LevelNumber);
}

}  // namespace kit
