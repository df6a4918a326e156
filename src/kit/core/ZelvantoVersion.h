/*
 * Holds the kit's version string, which Zelvanto::Version exposes to callers.
 */
#pragma once

#include <string_view>

namespace kit {

inline constexpr std::string_view kZelvantoVersion = "1.5.7";

}  // namespace kit
