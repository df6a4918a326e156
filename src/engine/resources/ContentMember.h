#pragma once

#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"
#include "engine/resources/ResourceIssues.h"

// Members of content files (templates, scenes, sprite sheets) read with their type checked, so a
// member of the wrong type is an issue with its file and place, never an exception.

namespace engine {

// "where.name", or "name" at the top of a file.
std::string MemberPath(std::string_view where, std::string_view name);

// Reads a member that may be missing through its codec. A member of another type is reported at its
// path and `out` keeps its value. Returns whether the member was there and read.
template <typename T>
bool ReadMember(const Json& object, std::string_view name, T& out, ResourceIssues& issues,
                const std::string& file, std::string_view where) {
    if (!object.is_object())
        return false;
    const auto it = object.find(name);
    if (it == object.end())
        return false;
    JsonReadContext ctx;
    T value = out;
    JsonCodec<T>::Read(*it, value, ctx);
    if (!ctx.Errors().empty()) {
        const JsonMemberError& e = ctx.Errors().front();
        std::string path = MemberPath(where, name);
        if (e.path != "(root)")
            path += (e.path.front() == '[' ? "" : ".") + e.path;
        issues.Add(file, std::move(path), e.message);
        return false;
    }
    out = std::move(value);
    return true;
}

// The text of a member, or `fallback` when it is missing or not a text; reports nothing (for names
// that only label a place).
std::string TextOr(const Json& object, std::string_view name, std::string fallback = {});

}  // namespace engine
