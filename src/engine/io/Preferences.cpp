#include "engine/io/Preferences.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

bool IsInt32(const Json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (!v.is_number_integer())
        return false;
    const auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

}  // namespace

Preferences::Preferences(IFileService& files, std::string fileName)
    : files_(files), fileName_(std::move(fileName)) {
    Load();
}

void Preferences::Load() {
    values_ = Json::object();
    loadFailed_ = false;
    if (!files_.Exists(fileName_))
        return;
    FileText file = files_.Read(fileName_);
    if (!file.Ok()) {
        loadFailed_ = true;
        Console::LogWarning(fmt::format("Preferences \"{}\" could not be read ({}); starting with none",
                                        fileName_, file.status.message));
        return;
    }
    Json tree;
    try {
        tree = Json::parse(file.text);
    } catch (const Json::parse_error& e) {
        loadFailed_ = true;
        Console::LogWarning(fmt::format("Preferences \"{}\" are not valid JSON ({}); starting with none",
                                        fileName_, e.what()));
        return;
    }
    if (!tree.is_object()) {
        loadFailed_ = true;
        Console::LogWarning(fmt::format("Preferences \"{}\" hold {} instead of an object; starting with none",
                                        fileName_, tree.type_name()));
        return;
    }
    for (auto& [key, value] : tree.items()) {
        if (value.is_string() || IsInt32(value)) {
            values_[key] = std::move(value);
        } else {
            Console::LogWarning(
                fmt::format("Preferences \"{}\": key \"{}\" holds {}, neither a text nor an integer; "
                            "it was dropped",
                            fileName_, key, value.type_name()));
        }
    }
}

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

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    values_[std::string(key)] = value;
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end())
        values_.erase(it);
}

void Preferences::DeleteAll() {
    values_ = Json::object();
}

FileStatus Preferences::Save() {
    const std::string text = values_.dump(2, ' ', false, Json::error_handler_t::replace);
    FileStatus status = files_.Write(fileName_, text);
    if (status.Ok())
        loadFailed_ = false;
    return status;
}

}  // namespace engine
