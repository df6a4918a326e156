/*
 * Builds and recognises the two special JSON values, timestamps and the server time placeholder,
 * splits and checks document paths, and collects writes into batches. A special value is an object
 * whose single key is a reserved name, so builders and readers must agree on those keys. Batches
 * only record writes in call order; paths and data are not checked when they are added.
 */
#include "adapters/backend/BackendDocuments.h"

namespace adapters {

namespace {

constexpr const char* kTimestampKey = "$timestamp";
constexpr const char* kServerTimestampKey = "$serverTimestamp";
constexpr size_t kMaxNameBytes = 1500;

}  // namespace

engine::Json TimestampValue(Timestamp time) {
    return engine::Json{{kTimestampKey, {{"seconds", time.seconds}, {"nanoseconds", time.nanoseconds}}}};
}

// A second key beside the reserved one makes the value ordinary data, hence none. Extra keys
// inside the inner object are ignored.
std::optional<Timestamp> ReadTimestamp(const engine::Json& value) {
    if (!value.is_object() || value.size() != 1 || !value.contains(kTimestampKey))
        return std::nullopt;
    const engine::Json& inner = value.at(kTimestampKey);
    if (!inner.is_object() || !inner.contains("seconds") || !inner.contains("nanoseconds"))
        return std::nullopt;
    const engine::Json& seconds = inner.at("seconds");
    const engine::Json& nanos = inner.at("nanoseconds");
    if (!seconds.is_number_integer() || !nanos.is_number_integer())
        return std::nullopt;
    // Read as 64 bits and range-checked before narrowing; cast first, 4294967296 would turn into a
    // valid-looking 0.
    const int64_t n = nanos.get<int64_t>();
    if (n < 0 || n > 999'999'999)
        return std::nullopt;
    return Timestamp{seconds.get<int64_t>(), static_cast<int32_t>(n)};
}

engine::Json ServerTimestamp() {
    return engine::Json{{kServerTimestampKey, true}};
}

bool IsServerTimestamp(const engine::Json& value) {
    return value.is_object() && value.size() == 1 && value.contains(kServerTimestampKey) &&
           value.at(kServerTimestampKey) == true;
}

bool DocumentPath::ValidName(std::string_view part) {
    if (part.empty() || part.size() > kMaxNameBytes || part == "." || part == "..")
        return false;
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative, fall
    // below 0x20 and make every non-ASCII name invalid.
    for (const char c : part) {
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

// Splits at the first slash and leaves the rest to ValidName: "users/a/b" gives the id "a/b",
// refused for its slash, and "users/" gives an empty id, refused too.
std::optional<DocumentPath> DocumentPath::Parse(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view collection = text.substr(0, slash);
    const std::string_view id = text.substr(slash + 1);
    if (!ValidName(collection) || !ValidName(id))
        return std::nullopt;
    return DocumentPath{std::string(collection), std::string(id)};
}

WriteBatch& WriteBatch::Set(std::string path, engine::Json data, bool merge,
                            std::optional<int64_t> requiredVersion) {
    // The values fill DocumentWrite by position, so reordering its fields means changing this line
    // and the one in Update.
    writes_.push_back({DocumentWrite::Kind::Set, std::move(path), std::move(data), merge, requiredVersion});
    return *this;
}

WriteBatch& WriteBatch::Update(std::string path, engine::Json fields, std::optional<int64_t> requiredVersion) {
    writes_.push_back({DocumentWrite::Kind::Update, std::move(path), std::move(fields), false, requiredVersion});
    return *this;
}

}  // namespace adapters
