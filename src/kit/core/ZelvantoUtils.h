#pragma once

#include <string_view>

#include "engine/data/JsonRecord.h"

namespace kit {

struct ZelvantoUtils {
    static constexpr std::string_view PlatformName() { return "android"; }

    // Reads the record from JSON text; absent fields keep their defaults. The result says what did
    // not fit; the record is left as it was then.
    template <typename T>
    static engine::JsonReadResult FromJson(std::string_view json, T& record, std::string_view source = {}) {
        return engine::ReadJson(json, record, {.source = source, .log = false});
    }
};

}  // namespace kit
