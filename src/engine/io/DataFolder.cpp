/*
 * Picks the data folder from a chain of environment variables read through a replaceable lookup.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the chain moves on to the next choice.
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

std::filesystem::path ResolveDataFolder(const EnvironmentLookup& env) {
    // Taken as given: a relative path is accepted and no subfolder is added.
    if (auto dir = env("ANVILWORKS_DATA_DIR"))
        return *dir;
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "anvilworks";
    }
    if (auto home = env("HOME"))
        return std::filesystem::path(*home) / ".local" / "share" / "anvilworks";
    return std::filesystem::current_path() / "anvilworks-data";
}

}  // namespace engine
