/*
 * Builds the dotted paths that name a place in a content file, and reads text members that may be
 * missing.
 */
#include "engine/resources/ContentMember.h"

namespace engine {

std::string MemberPath(std::string_view where, std::string_view name) {
    if (where.empty())
        return std::string(name);
    std::string path(where);
    path += '.';
    path += name;
    return path;
}

std::string TextOr(const Json& object, std::string_view name, std::string fallback) {
    if (!object.is_object())
        return fallback;
    const auto it = object.find(name);
    // The type is tested first because get_ref accepts only a matching type.
    if (it == object.end() || !it->is_string())
        return fallback;
    return it->get_ref<const std::string&>();
}

}  // namespace engine
