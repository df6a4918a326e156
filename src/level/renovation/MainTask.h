#pragma once

#include <string>

#include "engine/resources/RecordTypes.h"

namespace game {

// One renovation requirement of a level, a static record read by its "$type".
class MainTask : public engine::TaggedRecord {
public:
    // Whether the requirement is met in the live game state.
    virtual bool Condition() const = 0;
    // The text with "{value}" replaced by the value.
    std::string Description() const;

    std::string DescriptionText;
    int Value = 0;
};

}  // namespace game
