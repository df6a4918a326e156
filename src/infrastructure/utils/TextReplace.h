#pragma once

#include <string>
#include <string_view>

namespace game {

// The text with every occurrence of the mark replaced ("{value}" in descriptions); a text without
// it comes back unchanged.
std::string ReplaceAll(std::string_view text, std::string_view mark, std::string_view with);

}  // namespace game
