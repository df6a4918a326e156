#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"

namespace engine {

// A point in time as saved: whole seconds since 1970 in UTC, 64-bit.
using UtcSeconds = std::chrono::sys_seconds;

// "yyyy-MM-dd HH:mm:ssZ", the invariant universal sortable form. Years outside 1..9999 have no
// four-digit form and are clamped to that range.
std::string FormatUniversalTime(UtcSeconds time);

// Exactly that form, nothing around it; none for anything else (or an impossible date).
std::optional<UtcSeconds> ParseUniversalTime(std::string_view text);

// The current moment of the clock, in whole seconds.
UtcSeconds UtcNowSeconds(const IWallClock& clock);

// The saved-time rule: an empty text is now; a malformed one is logged (naming `what`) and read as
// now too.
UtcSeconds ReadUniversalTime(std::string_view text, const IWallClock& clock, std::string_view what = {});

}  // namespace engine
