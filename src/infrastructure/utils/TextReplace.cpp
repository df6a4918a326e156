/*
 * Replaces a mark in a text in one pass from left to right.
 */
#include "infrastructure/utils/TextReplace.h"

namespace game {

std::string ReplaceAll(std::string_view text, std::string_view mark, std::string_view with) {
    // An empty mark would be found at `from` again and again without moving it, and the loop would
    // not end.
    if (mark.empty())
        return std::string(text);
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, from)) {
        out.append(text, from, at - from).append(with);
        // The search goes on behind the mark in the source text, so a mark inside the replacement
        // is not replaced again.
        from = at + mark.size();
    }
    return out.append(text, from);
}

}  // namespace game
