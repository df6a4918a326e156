#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kit/core/AppRegistrySettings.h"
#include "kit/core/ILoggerService.h"

namespace engine {
class ResourceStore;
}

namespace kit {

class SettingsNotFound : public std::runtime_error {
public:
    SettingsNotFound() : std::runtime_error("Failed to load App Registry Settings : not found") {}
};

struct AppRegistrySettingsResolver {
    static constexpr std::string_view SettingsResourceName = "ZelvantoSettings";
    static constexpr std::string_view LoggerOrigin = "ZelvantoSettings";

    // The settings text, "ZelvantoSettings.json" or "ZelvantoSettings" under the resources.
    static std::optional<std::string> ReadText(engine::ResourceStore& resources);
    // Logs "App Registry Settings [v{0}] loaded"; a missing text or one that does not parse as the
    // record fails with SettingsNotFound.
    static AppRegistrySettings Load(const std::optional<std::string>& text, ILoggerService& logger);
    // The UTF-8 text of the Base64 bytes; empty when the text is not Base64.
    static std::string DecodeBase64(std::string_view text);
};

}  // namespace kit
