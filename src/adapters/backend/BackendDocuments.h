#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/JsonText.h"

namespace adapters {

// A point in time as the document store keeps it.
struct Timestamp {
    int64_t seconds = 0;
    int32_t nanoseconds = 0;

    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

// Field values are JSON; a timestamp is the object {"$timestamp": {"seconds", "nanoseconds"}} and
// the placeholder the store replaces by its own time of the write is {"$serverTimestamp": true}.
engine::Json TimestampValue(Timestamp time);
std::optional<Timestamp> ReadTimestamp(const engine::Json& value);
engine::Json ServerTimestamp();
bool IsServerTimestamp(const engine::Json& value);

// "collection/id": one document of a top-level collection.
struct DocumentPath {
    std::string collection;
    std::string id;

    // None for anything else: an empty part, a deeper path, a part with a control character.
    static std::optional<DocumentPath> Parse(std::string_view text);
    static bool ValidName(std::string_view part);
    std::string Text() const { return collection + "/" + id; }
};

enum class ReadSource {
    Default,  // the store; its answer also goes into this client's cache
    Cache,    // this client's cache only: what it last read, wrote or was told
};

struct DocumentSnapshot {
    std::string path;
    std::string id;
    bool exists = false;
    engine::Json data = engine::Json::object();
    // 0 while the document does not exist; every write adds 1.
    int64_t version = 0;
};

struct DocumentWrite {
    enum class Kind { Set, Update };
    Kind kind = Kind::Set;
    std::string path;
    engine::Json data = engine::Json::object();
    // Set only: the given top-level fields replace the stored ones, the others stay.
    bool merge = false;
    // The write is refused unless the document is at this version (0: it must not exist yet).
    std::optional<int64_t> requiredVersion;
};

// Writes that succeed or fail together.
class WriteBatch {
public:
    WriteBatch& Set(std::string path, engine::Json data, bool merge = false,
                    std::optional<int64_t> requiredVersion = {});
    // Fails when the document does not exist.
    WriteBatch& Update(std::string path, engine::Json fields, std::optional<int64_t> requiredVersion = {});
    const std::vector<DocumentWrite>& Writes() const { return writes_; }
    size_t Size() const { return writes_.size(); }

private:
    std::vector<DocumentWrite> writes_;
};

// Equality filters on top-level fields, then one field in descending order (documents without it
// are left out), ties by id; at most `limit` documents (0: all).
struct DocumentQuery {
    std::string collection;
    std::vector<std::pair<std::string, engine::Json>> equalTo;
    std::string orderByDescending;
    size_t limit = 0;
};

// Keeps a document listener registered until stopped or dropped.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::function<void()> stop) : stop_(std::move(stop)) {}
    ListenerRegistration(ListenerRegistration&& other) noexcept : stop_(std::exchange(other.stop_, {})) {}
    ListenerRegistration& operator=(ListenerRegistration&& other) noexcept {
        if (this != &other) {
            Stop();
            stop_ = std::exchange(other.stop_, {});
        }
        return *this;
    }
    ListenerRegistration(const ListenerRegistration&) = delete;
    ListenerRegistration& operator=(const ListenerRegistration&) = delete;
    ~ListenerRegistration() { Stop(); }

    void Stop() {
        if (auto stop = std::exchange(stop_, {}))
            stop();
    }
    bool Active() const { return static_cast<bool>(stop_); }

private:
    std::function<void()> stop_;
};

}  // namespace adapters
