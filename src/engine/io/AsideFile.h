#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/io/FileService.h"

namespace engine {

// The name a file that does not read is kept under: "<name>.unreadable-yyyyMMdd-HHmmss" (UTC), with
// "-2", "-3", ... added when that name is taken, so it never replaces an earlier one.
std::string AsideName(const IFileService& files, std::string_view name, const IWallClock& clock);

// Moves the file to its aside name and logs where it went (a warning), or why it could not (an
// error). Returns the new name when it moved.
std::optional<std::string> KeepAside(IFileService& files, std::string_view name, const IWallClock& clock);

}  // namespace engine
