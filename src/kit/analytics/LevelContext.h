#pragma once

#include <memory>
#include <string>

namespace kit {

// The level an ad or level event belongs to.
class LevelContext {
public:
    LevelContext(std::string levelType, int levelNumber, std::string levelName)
        : LevelType(std::move(levelType)), LevelNumber(levelNumber), LevelName(std::move(levelName)) {}

    static std::shared_ptr<LevelContext> Empty() { return std::make_shared<LevelContext>("", 0, ""); }

    std::string ToString() const;
    // Type and number; the name is not part of the key.
    std::string ToKey() const;

    std::string LevelType;
    int LevelNumber;
    std::string LevelName;
};

}  // namespace kit
