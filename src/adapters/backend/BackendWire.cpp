#include "adapters/backend/BackendWire.h"

#include "adapters/backend/BackendDocuments.h"

namespace adapters {

namespace {

constexpr int64_t kNanosPerSecond = 1'000'000'000;

bool FromWireInPlace(engine::Json& value) {
    if (value.is_array()) {
        for (engine::Json& item : value) {
            if (!FromWireInPlace(item))
                return false;
        }
        return true;
    }
    if (!value.is_object())
        return true;
    if (value.size() == 1 && value.contains("$time")) {
        const engine::Json& t = value.at("$time");
        if (!t.is_array() || t.size() != 2 || !t[0].is_number_integer() || !t[1].is_number_integer())
            return false;
        const int64_t nanos = t[1].get<int64_t>();
        if (nanos < 0 || nanos >= kNanosPerSecond)
            return false;
        value = TimestampValue(Timestamp{t[0].get<int64_t>(), static_cast<int32_t>(nanos)});
        return true;
    }
    if (value.size() == 1 && value.contains("$serverTime")) {
        if (value.at("$serverTime") != true)
            return false;
        value = ServerTimestamp();
        return true;
    }
    for (auto& [key, child] : value.items()) {
        if (!key.empty() && key[0] == '$')
            return false;
        if (!FromWireInPlace(child))
            return false;
    }
    return true;
}

}  // namespace

engine::Json BackendWire::ToWire(const engine::Json& value) {
    if (const std::optional<Timestamp> time = ReadTimestamp(value))
        return engine::Json{{"$time", engine::Json::array({time->seconds, time->nanoseconds})}};
    if (IsServerTimestamp(value))
        return engine::Json{{"$serverTime", true}};
    if (value.is_object() || value.is_array()) {
        engine::Json out = value;
        for (auto& child : out)
            child = ToWire(child);
        return out;
    }
    return value;
}

std::optional<engine::Json> BackendWire::FromWire(const engine::Json& value) {
    engine::Json out = value;
    if (!FromWireInPlace(out))
        return std::nullopt;
    return out;
}

}  // namespace adapters
