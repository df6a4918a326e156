/*
 * Loads a JSON object into two stores: values_ for texts and 32-bit integers, foreign_ for members
 * of other kinds. Getters and setters work on values_ alone, deletion works on both, and Save
 * merges them into one file. A file that cannot be used is moved aside during loading, and the
 * store starts empty.
 */
#include "engine/io/Preferences.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/JsonText.h"
#include "engine/io/AsideFile.h"

namespace engine {

namespace {

// Unsigned numbers are tested first, because a huge one would not fit the signed conversion below.
// 2147483647 passes and 2147483648 does not; a number stored as floating point, such as 5.0, fails
// too.
bool IsInt32(const Json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (!v.is_number_integer())
        return false;
    const auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

}  // namespace

// The file service is kept by reference and must outlive this object. The clock is used only while
// loading.
Preferences::Preferences(IFileService& files, const IWallClock& clock, std::string fileName)
    : files_(files), fileName_(std::move(fileName)) {
    Load(clock);
}

void Preferences::Load(const IWallClock& clock) {
    values_ = Json::object();
    foreign_ = Json::object();
    loadFailed_ = false;
    if (!files_.Exists(fileName_))
        return;
    Json tree;
    if (!ReadFile(tree)) {
        // Set whether or not the move aside succeeds.
        loadFailed_ = true;
        KeepAside(files_, fileName_, clock);
        return;
    }
    for (auto& [key, value] : tree.items()) {
        if (value.is_string() || IsInt32(value)) {
            values_[key] = std::move(value);
        } else {
            Console::LogWarning(
                fmt::format("Preferences \"{}\": key \"{}\" holds {}, neither a text nor an integer; "
                            "it is not read and stays in the file",
                            fileName_, key, value.type_name()));
            foreign_[key] = std::move(value);
        }
    }
}

// The output is assigned only on success, after the text was read, parsed and found to be an
// object.
bool Preferences::ReadFile(Json& tree) {
    FileText file = files_.Read(fileName_);
    if (!file.Ok()) {
        Console::LogWarning(fmt::format("Preferences \"{}\" could not be read ({}); starting with none",
                                        fileName_, file.status.message));
        return false;
    }
    JsonParseResult parsed = ParseJson(file.text, {.source = fileName_});
    if (!parsed) {
        Console::LogWarning(fmt::format("Preferences \"{}\" are not valid JSON ({}); starting with none",
                                        fileName_, parsed.Describe()));
        return false;
    }
    if (!parsed.value.is_object()) {
        Console::LogWarning(fmt::format("Preferences \"{}\" hold {} instead of an object; starting with none",
                                        fileName_, parsed.value.type_name()));
        return false;
    }
    tree = std::move(parsed.value);
    return true;
}

// Looks only in values_, so a foreign member counts as absent to HasKey and the getters. The
// pointer leads into the store and must not be kept across a change to it.
const Json* Preferences::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* v = Find(key);
    if (!v || !v->is_string())
        return std::string(fallback);
    return v->get<std::string>();
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
    const Json* v = Find(key);
    if (!v || !IsInt32(*v))
        return fallback;
    return static_cast<int32_t>(v->get<int64_t>());
}

// A foreign member of the same key is left in place; Save lets the new value win.
void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    values_[std::string(key)] = value;
}

void Preferences::DeleteKey(std::string_view key) {
    // Both stores are cleared of the key, or a foreign member would return with the next Save.
    for (Json* store : {&values_, &foreign_}) {
        if (auto it = store->find(key); it != store->end())
            store->erase(it);
    }
}

void Preferences::DeleteAll() {
    values_ = Json::object();
    foreign_ = Json::object();
}

FileStatus Preferences::Save() {
    Json all = values_;
    // Values go first and win: with 1.5 loaded under a key and SetInt storing 2, the file gets 2.
    // Foreign members end up behind the values.
    for (const auto& [key, value] : foreign_.items()) {
        if (!all.contains(key))
            all[key] = value;
    }
    // Invalid UTF-8 is written as the replacement character; the default handler would throw.
    const std::string text = all.dump(2, ' ', false, Json::error_handler_t::replace);
    FileStatus status = files_.Write(fileName_, text);
    // A successful save ends the failed state, so LoadFailed then returns false.
    if (status.Ok())
        loadFailed_ = false;
    return status;
}

}  // namespace engine
