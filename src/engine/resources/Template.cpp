/*
 * Parses JSON object trees into ObjectSpec trees, for template files and for the objects of scene
 * files. ParseObject hands the work to a SpecParser, which calls itself for children and extends a
 * path that locates each issue. Bad members are reported and left at their defaults, so one pass
 * can gather several problems; a node that is not an object is dropped.
 */
#include "engine/resources/Template.h"

#include "engine/data/MathCodecs.h"
#include "engine/resources/ContentMember.h"

namespace engine {

namespace {

class SpecParser {
public:
    // Holds references to both arguments, so the file name must stay alive and unmoved while
    // parsing goes on.
    SpecParser(const std::string& file, ResourceIssues& issues) : file_(file), issues_(issues) {}

    template <typename T>
    bool Value(const Json& object, const char* key, T& out, const std::string& where) {
        return ReadMember(object, key, out, issues_, file_, where);
    }

    std::optional<ObjectSpec> Object(const Json& j, const std::string& where) {
        if (!j.is_object()) {
            issues_.Add(file_, where, "expected an object");
            return std::nullopt;
        }
        ObjectSpec s;
        s.where = where;
        // The has... flags record whether the node gave a usable value itself. A nested template's
        // value is replaced just where its flag is set, so a default here never overrides the
        // template.
        s.hasName = Value(j, "name", s.name, where);
        Value(j, "template", s.templatePath, where);
        // A node with a template may go unnamed, since it then takes the name of the template's
        // root.
        if (s.name.empty() && s.templatePath.empty())
            issues_.Add(file_, where, "an object needs a name");
        s.hasActive = Value(j, "active", s.active, where);
        Value(j, "layer", s.layer, where);
        if (auto t = j.find("transform"); t != j.end()) {
            if (!t->is_object()) {
                issues_.Add(file_, where + ".transform", "expected an object");
            } else {
                s.hasPosition = Value(*t, "position", s.position, where + ".transform");
                s.hasRotation = Value(*t, "rotation", s.rotation, where + ".transform");
                s.hasScale = Value(*t, "scale", s.scale, where + ".transform");
            }
        }
        if (auto r = j.find("rect"); r != j.end()) {
            if (!r->is_object()) {
                issues_.Add(file_, where + ".rect", "expected an object");
            } else {
                RectSpec rect;
                const std::string w = where + ".rect";
                Value(*r, "anchorMin", rect.anchorMin, w);
                Value(*r, "anchorMax", rect.anchorMax, w);
                Value(*r, "pivot", rect.pivot, w);
                Value(*r, "anchoredPosition", rect.anchoredPosition, w);
                Value(*r, "sizeDelta", rect.sizeDelta, w);
                // Set even for an empty "rect" object, which gives centred anchors and a size of
                // 100 by 100. Its presence is what makes the instantiator create a RectTransform.
                s.rect = rect;
            }
        }
        if (auto c = j.find("components"); c != j.end()) {
            if (!c->is_array()) {
                issues_.Add(file_, where + ".components", "expected a list");
            } else {
                for (size_t i = 0; i < c->size(); ++i) {
                    const Json& item = (*c)[i];
                    const std::string w = where + ".components[" + std::to_string(i) + "]";
                    if (!item.is_object() || !item.contains("type") || !item["type"].is_string()) {
                        issues_.Add(file_, w, "a component needs a \"type\"");
                        continue;
                    }
                    // Missing fields become an empty object.
                    ComponentSpec cs{item["type"].get<std::string>(), item.value("fields", Json::object())};
                    if (!cs.fields.is_object()) {
                        issues_.Add(file_, w + ".fields", "expected an object");
                        // The component is still added, just without the fields that could not be
                        // used.
                        cs.fields = Json::object();
                    }
                    s.components.push_back(std::move(cs));
                }
            }
        }
        if (auto c = j.find("children"); c != j.end()) {
            if (!c->is_array()) {
                issues_.Add(file_, where + ".children", "expected a list");
            } else {
                for (size_t i = 0; i < c->size(); ++i) {
                    const Json& item = (*c)[i];
                    std::string w = where;
                    w += '/';
                    // Children are located by name, or by index without one: under "Shop", a child
                    // "Door" is "Shop/Door" and an unnamed second child is "Shop/[1]".
                    if (item.is_object() && item.contains("name") && item["name"].is_string()) {
                        w += item["name"].get_ref<const std::string&>();
                    } else {
                        w += '[';
                        w += std::to_string(i);
                        w += ']';
                    }
                    // A rejected child is left out while its siblings stay, so positions in
                    // `children` can differ from those in the file.
                    if (auto child = Object(item, w))
                        s.children.push_back(std::move(*child));
                }
            }
        }
        return s;
    }

private:
    const std::string& file_;
    ResourceIssues& issues_;
};

// Counts the node itself plus its listed children at every depth; a root with two children, one of
// which has a child, gives 4. Referenced templates are not opened.
size_t Count(const ObjectSpec& s) {
    size_t n = 1;
    for (const auto& c : s.children)
        n += Count(c);
    return n;
}

}  // namespace

std::optional<ObjectSpec> Template::ParseObject(const Json& json, const std::string& file,
                                                const std::string& where, ResourceIssues& issues) {
    SpecParser parser(file, issues);
    return parser.Object(json, where);
}

std::optional<Template> Template::Parse(const Json& json, std::string file, ResourceIssues& issues) {
    const std::string rootName = TextOr(json, "name");
    auto root = ParseObject(json, file, rootName, issues);
    if (!root)
        return std::nullopt;
    Template t;
    // The file name is moved only after ParseObject is done, because the parser reads it by
    // reference for its messages.
    t.file_ = std::move(file);
    t.root_ = std::move(*root);
    return t;
}

size_t Template::ObjectCount() const {
    return Count(root_);
}

}  // namespace engine
