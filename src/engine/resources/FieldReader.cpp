/*
 * Reads serialised fields out of a JSON object and turns reference records into objects, sprites,
 * templates and mixers. Each Read method goes through Take, which notes the name as asked for,
 * then checks the value's shape and asks the resolver. Problems go to the shared issue list.
 * ReportUnread compares the noted names with the object's keys, so it must run after the last
 * read.
 */
#include "engine/resources/FieldReader.h"

namespace engine {

// The result points into the JSON the reader refers to, so it is valid only while that JSON lives.
const Json* FieldReader::Find(std::string_view name) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(std::string(name));
    return it == fields_.end() ? nullptr : &*it;
}

// The name is noted even when the value later proves malformed, so a bad field is not also
// reported as unknown. Has skips this step: a field only tested with it still counts as unread.
const Json* FieldReader::Take(std::string_view name) {
    read_.emplace(name);
    return Find(name);
}

void FieldReader::Report(std::string_view field, std::string message) {
    issues_.Add(file_, path_ + "." + std::string(field), std::move(message));
}

void FieldReader::ReportUnread() {
    if (!fields_.is_object()) return;
    for (const auto& [key, value] : fields_.items()) {
        if (!read_.contains(key)) Report(key, "unknown field");
    }
}

// Null counts as a malformed reference here, unlike in ResolveSprite.
GameObject* FieldReader::ResolveObject(std::string_view field, const Json& j) {
    if (!j.is_object() || !j.contains("object") || !j["object"].is_string()) {
        Report(field, "expected a reference {\"object\": \"path\"}");
        return nullptr;
    }
    const std::string& path = j["object"].get_ref<const std::string&>();
    GameObject* o = refs_.FindObject(path);
    if (!o) Report(field, "no object at '" + path + "'");
    return o;
}

bool FieldReader::ReadObject(std::string_view name, Handle<GameObject>& out) {
    const Json* j = Take(name);
    if (!j) return false;
    GameObject* o = ResolveObject(name, *j);
    if (o) out = Handle<GameObject>(o);
    return o != nullptr;
}

// Null is a valid value meaning no sprite, so it clears `out` and returns true. On failure `out`
// keeps what it had.
bool FieldReader::ResolveSprite(std::string_view field, const Json& j, const Sprite*& out) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_object() || !j.contains("sprite") || !j["sprite"].is_string()) {
        Report(field, "expected a reference {\"sprite\": \"name\"}");
        return false;
    }
    const std::string& sprite = j["sprite"].get_ref<const std::string&>();
    const Sprite* s = refs_.FindSprite(sprite);
    if (!s) {
        Report(field, "no sprite named '" + sprite + "'");
        return false;
    }
    out = s;
    return true;
}

bool FieldReader::ReadSprite(std::string_view name, const Sprite*& out) {
    const Json* j = Take(name);
    return j && ResolveSprite(name, *j, out);
}

bool FieldReader::ReadSprites(std::string_view name, std::vector<const Sprite*>& out) {
    const Json* j = Take(name);
    if (!j) return false;
    if (!j->is_array()) {
        Report(name, "expected a list of references");
        return false;
    }
    std::vector<const Sprite*> items;
    bool ok = true;
    for (const Json& item : *j) {
        const Sprite* s = nullptr;
        // `&=` still resolves the entries after a failure, so each bad one is reported. A failed
        // entry keeps its slot as nullptr: found, missing, found gives three entries and a false
        // result.
        ok &= ResolveSprite(name, item, s);
        items.push_back(s);
    }
    out = std::move(items);
    return ok;
}

bool FieldReader::ReadTemplate(std::string_view name, const Template*& out) {
    const Json* j = Take(name);
    if (!j) return false;
    if (!j->is_object() || !j->contains("template") || !(*j)["template"].is_string()) {
        Report(name, "expected a reference {\"template\": \"path\"}");
        return false;
    }
    const std::string& path = (*j)["template"].get_ref<const std::string&>();
    const Template* t = refs_.FindTemplate(path);
    if (!t) {
        Report(name, "no template at '" + path + "'");
        return false;
    }
    out = t;
    return true;
}

bool FieldReader::ReadTemplates(std::string_view name, std::vector<const Template*>& out) {
    const Json* j = Take(name);
    if (!j) return false;
    if (!j->is_array()) {
        Report(name, "expected a list of references");
        return false;
    }
    std::vector<const Template*> items;
    bool ok = true;
    for (size_t i = 0; i < j->size(); ++i) {
        const Json& item = (*j)[i];
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        if (!item.is_object() || !item.contains("template") || !item["template"].is_string()) {
            Report(where, "expected a reference {\"template\": \"path\"}");
            ok = false;
            continue;
        }
        const std::string& path = item["template"].get_ref<const std::string&>();
        if (const Template* t = refs_.FindTemplate(path)) {
            items.push_back(t);
        } else {
            Report(where, "no template at '" + path + "'");
            ok = false;
        }
    }
    // The list is replaced even when entries failed. With the second of three unresolved, `out`
    // gets two entries, the third one moves to index 1 and the result is false.
    out = std::move(items);
    return ok;
}

bool FieldReader::ReadMixer(std::string_view name, std::shared_ptr<AudioMixer>& out) {
    const Json* j = Take(name);
    if (!j) return false;
    if (!j->is_object() || !j->contains("mixer") || !(*j)["mixer"].is_string()) {
        Report(name, "expected a reference {\"mixer\": \"path\"}");
        return false;
    }
    const std::string& path = (*j)["mixer"].get_ref<const std::string&>();
    // A resolver that does not override FindMixer returns null and ends in the issue below.
    auto mixer = refs_.FindMixer(path);
    if (!mixer) {
        Report(name, "no mixer at '" + path + "'");
        return false;
    }
    out = std::move(mixer);
    return true;
}

}  // namespace engine
