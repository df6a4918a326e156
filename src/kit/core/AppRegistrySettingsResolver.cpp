/*
 * Finds the settings text, parses it into AppRegistrySettings and logs the version. ReadText and
 * Load are separate steps joined by an optional text, so an absent resource travels as nullopt and
 * becomes an exception in Load.
 */
#include "kit/core/AppRegistrySettingsResolver.h"

#include <fmt/format.h>

#include "engine/crypto/Base64.h"
#include "engine/resources/ResourceStore.h"
#include "kit/core/ZelvantoUtils.h"

namespace kit {

std::optional<std::string> AppRegistrySettingsResolver::ReadText(engine::ResourceStore& resources) {
    const std::string name(SettingsResourceName);
    // The .json name is tried first, so it wins when both forms exist.
    if (resources.Exists(name + ".json"))
        return resources.ReadText(name + ".json");
    if (resources.Exists(name) || resources.Exists(name + ".txt"))
        return resources.ReadText(name);
    return std::nullopt;
}

AppRegistrySettings AppRegistrySettingsResolver::Load(const std::optional<std::string>& text,
                                                      ILoggerService& logger) {
    if (!text)
        throw SettingsNotFound();
    AppRegistrySettings settings;
    // A parse failure throws the same exception as a missing text, and the local record is dropped
    // with whatever was filled in.
    if (!ZelvantoUtils::FromJson(*text, settings, SettingsResourceName))
        throw SettingsNotFound();
    logger.Log(LoggerOrigin, fmt::format("App Registry Settings [v{0}] loaded", settings.version));
    return settings;
}

std::string AppRegistrySettingsResolver::DecodeBase64(std::string_view text) {
    const engine::CryptoResult decoded = engine::Base64Decode(text);
    // A failed decode and an empty result look the same to the caller.
    return decoded ? engine::AsText(decoded.bytes) : std::string();
}

}  // namespace kit
