/*
 * Builds a requirement's text, asking the virtual _value() on each call.
 */
#include "progression/renovation/MainTask.h"

#include "infrastructure/utils/TextReplace.h"

namespace game {

std::string MainTask::Description() const {
    return ReplaceAll(_description, "{value}", _value());
}

}  // namespace game
