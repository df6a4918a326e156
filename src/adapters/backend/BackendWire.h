#pragma once

#include <optional>

#include "engine/data/JsonText.h"

namespace adapters {

// Field values as the shared backend's HTTP interface carries them: a timestamp is
// {"$time": [seconds, nanoseconds]} and the store's own time of the write {"$serverTime": true}.
class BackendWire {
public:
    static engine::Json ToWire(const engine::Json& value);
    // None when a "$time" or "$serverTime" object is malformed, or for any other "$" key.
    static std::optional<engine::Json> FromWire(const engine::Json& value);
};

}  // namespace adapters
