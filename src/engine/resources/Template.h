#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/math/Vector.h"
#include "engine/resources/ResourceIssues.h"

namespace engine {

struct RectSpec {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

struct ComponentSpec {
    std::string type;
    Json fields;
};

// One object of a template or scene file. With `templatePath` set it stands for an instance of that
// template, renamed, moved and switched on or off as the node says.
struct ObjectSpec {
    std::string name;
    bool active = true;
    std::string layer;  // empty: the default layer
    Vector3 position;
    Vector3 rotation;  // Euler degrees
    Vector3 scale = Vector3::One();
    std::optional<RectSpec> rect;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    std::string templatePath;
    std::string where;  // path inside the file, for messages

    // Fields set by the node itself, which override those of a referenced template.
    bool hasName = false, hasActive = false, hasPosition = false, hasRotation = false, hasScale = false;
};

// A parsed template file: an object tree with its components' serialised fields.
class Template {
public:
    // Reports structural problems (wrong member types, a node without a name) into `issues`.
    static std::optional<Template> Parse(const Json& json, std::string file, ResourceIssues& issues);
    static std::optional<ObjectSpec> ParseObject(const Json& json, const std::string& file, const std::string& where,
                                                 ResourceIssues& issues);

    const std::string& File() const { return file_; }
    const ObjectSpec& Root() const { return root_; }
    // Objects in the tree, nested template instances counted as one.
    size_t ObjectCount() const;

private:
    std::string file_;
    ObjectSpec root_;
};

}  // namespace engine
