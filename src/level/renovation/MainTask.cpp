#include "level/renovation/MainTask.h"

#include <string_view>

namespace game {

std::string MainTask::Description() const {
    static constexpr std::string_view kMark = "{value}";
    const std::string value = std::to_string(Value);
    std::string out;
    size_t from = 0;
    for (size_t at = DescriptionText.find(kMark); at != std::string::npos;
         at = DescriptionText.find(kMark, from)) {
        out.append(DescriptionText, from, at - from).append(value);
        from = at + kMark.size();
    }
    return out.append(DescriptionText, from);
}

}  // namespace game
