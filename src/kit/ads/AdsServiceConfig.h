/*
 * Holds the log origin shared by the ads code.
 */
#pragma once

#include <string_view>

namespace kit {

struct AdsServiceConfig {
    static constexpr std::string_view LoggerOrigin = "AdsService";
};

}  // namespace kit
