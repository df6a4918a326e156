#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads an environment variable; none when unset or empty.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> ProcessEnvironment(const char* name);

// The persistent data folder: ANVILWORKS_DATA_DIR when set, else $XDG_DATA_HOME/anvilworks, else
// ~/.local/share/anvilworks, else a folder "anvilworks-data" under the working directory.
std::filesystem::path ResolveDataFolder(const EnvironmentLookup& env = ProcessEnvironment);

}  // namespace engine
