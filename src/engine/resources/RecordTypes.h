#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"

namespace engine {

// Base of static records that share a folder with records of other classes; the file names its
// class with a "$type" member.
class TaggedRecord {
public:
    virtual ~TaggedRecord() = default;
};

// The record classes that "$type" tags name.
class RecordTypes {
public:
    template <typename T>
    void Register(std::string tag) {
        static_assert(std::is_base_of_v<TaggedRecord, T> && JsonRecord<T>);
        readers_[std::move(tag)] = [](const Json& j, const JsonReadOptions& o, JsonReadResult& r) {
            auto record = std::make_shared<T>();
            r = ReadJsonTree(j, *record, o);
            return std::shared_ptr<TaggedRecord>(record);
        };
    }

    bool Has(std::string_view tag) const { return readers_.find(tag) != readers_.end(); }

    // Null for an unknown tag; `result` reports member errors.
    std::shared_ptr<TaggedRecord> Read(std::string_view tag, const Json& j, const JsonReadOptions& options,
                                       JsonReadResult& result) const {
        auto it = readers_.find(tag);
        return it == readers_.end() ? nullptr : it->second(j, options, result);
    }

private:
    using Reader = std::function<std::shared_ptr<TaggedRecord>(const Json&, const JsonReadOptions&, JsonReadResult&)>;
    std::map<std::string, Reader, std::less<>> readers_;
};

}  // namespace engine
