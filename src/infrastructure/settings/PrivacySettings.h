#pragma once

#include <string>
#include <string_view>

namespace engine {
class ResourceStore;
}

namespace game {

// Where the settings window's privacy button leads: the publisher's terms of service.
struct PrivacySettings {
    static constexpr std::string_view kResourcePath = "Settings/Privacy";
    static constexpr std::string_view kDefaultTermsOfServiceUrl =
        "https://www.zelvanto.example/terms-of-service";

    std::string TermsOfServiceUrl{kDefaultTermsOfServiceUrl};

    template <class V>
    void Visit(V& v) {
        v("TermsOfServiceUrl", TermsOfServiceUrl);
    }

    // Only an https address is opened: a missing file or any other address gives the default.
    static PrivacySettings Load(engine::ResourceStore& resources);
    static bool IsSecureAddress(std::string_view url);
};

}  // namespace game
