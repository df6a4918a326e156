/*
 * Reads one address record from the resources and falls back to the built-in default as a whole,
 * both when the record cannot be read and when its address fails the https test.
 */
#include "infrastructure/settings/PrivacySettings.h"

#include "adapters/device/WebBrowser.h"
#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"

namespace game {

bool PrivacySettings::IsSecureAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    return url.substr(0, scheme.size()) == scheme && adapters::IsWebAddress(url);
}

PrivacySettings PrivacySettings::Load(engine::ResourceStore& resources) {
    PrivacySettings settings;
    if (!resources.LoadRecord(kResourcePath, settings))
        settings = {};
    if (!IsSecureAddress(settings.TermsOfServiceUrl)) {
        engine::Console::LogWarning("Privacy: the terms-of-service address is not an https address; using " +
                                    std::string(kDefaultTermsOfServiceUrl));
        settings = {};
    }
    return settings;
}

}  // namespace game
