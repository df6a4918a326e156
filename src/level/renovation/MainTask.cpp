/*
 * Puts a requirement's number into its text: "Serve {value}" with 3 reads "Serve 3".
 */
#include "level/renovation/MainTask.h"

#include "infrastructure/utils/TextReplace.h"

namespace game {

std::string MainTask::Description() const {
    return ReplaceAll(DescriptionText, "{value}", std::to_string(Value));
}

}  // namespace game
