#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/MathCodecs.h"
#include "engine/resources/ResourceIssues.h"
#include "engine/resources/Sprite.h"

namespace engine {

class AudioMixer;
class GameObject;
class Template;

// What a template's references point at while it is instantiated or checked.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // An object of the tree being made, by path from its root ("" is the root, "Body/Hand").
    virtual GameObject* FindObject(std::string_view path) = 0;
    virtual const Sprite* FindSprite(std::string_view name) = 0;
    virtual const Template* FindTemplate(std::string_view path) = 0;
    virtual std::shared_ptr<AudioMixer> FindMixer(std::string_view /*path*/) { return nullptr; }
};

// Reads one component's serialised fields. A field the JSON lacks keeps its default; a field of the
// wrong type or a reference that resolves to nothing is reported with the file and its path.
//
// References: {"object": "Body/Hand"} for an object of the same tree or a component on it (the
// first one of the asked type), {"sprite": "Coin"}, {"template": "templates/units/Customer"},
// {"mixer": "Audio/GameAudioMixer"}.
class FieldReader {
public:
    FieldReader(const Json& fields, ReferenceResolver& refs, ResourceIssues& issues, std::string file,
                std::string path)
        : fields_(fields), refs_(refs), issues_(issues), file_(std::move(file)), path_(std::move(path)) {}

    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    template <typename T>
    bool Read(std::string_view name, T& out) {
        const Json* j = Take(name);
        if (!j) return false;
        JsonReadContext ctx;
        T value = out;
        JsonCodec<T>::Read(*j, value, ctx);
        if (!ctx.Errors().empty()) {
            for (const auto& e : ctx.Errors()) Report(name, (e.path.empty() ? "" : e.path + ": ") + e.message);
            return false;
        }
        out = std::move(value);
        return true;
    }

    bool ReadObject(std::string_view name, Handle<GameObject>& out);

    template <typename T>
    bool ReadComponent(std::string_view name, Handle<T>& out) {
        const Json* j = Take(name);
        if (!j) return false;
        T* found = ResolveComponent<T>(name, *j);
        if (found) out = Handle<T>(found);
        return found != nullptr;
    }

    template <typename T>
    bool ReadComponents(std::string_view name, std::vector<Handle<T>>& out) {
        const Json* j = Take(name);
        if (!j) return false;
        if (!j->is_array()) {
            Report(name, "expected a list of references");
            return false;
        }
        std::vector<Handle<T>> items;
        bool ok = true;
        for (const Json& item : *j) {
            T* found = ResolveComponent<T>(name, item);
            ok &= found != nullptr;
            items.emplace_back(found);
        }
        out = std::move(items);
        return ok;
    }

    // A list of nested records (entries of a serialised list field), each read by `read` with a
    // reader of its own: its references resolve in the same tree and its unread members are reported.
    template <typename F>
    bool ReadList(std::string_view name, F&& read) {
        const Json* j = Take(name);
        if (!j) return false;
        if (!j->is_array()) {
            Report(name, "expected a list of records");
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < j->size(); ++i) {
            const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
            if (!(*j)[i].is_object()) {
                Report(where, "expected a record");
                ok = false;
                continue;
            }
            FieldReader item((*j)[i], refs_, issues_, file_, path_ + "." + where);
            read(item);
            item.ReportUnread();
        }
        return ok;
    }

    bool ReadSprite(std::string_view name, const Sprite*& out);
    // A list of sprite references; null entries stay empty.
    bool ReadSprites(std::string_view name, std::vector<const Sprite*>& out);
    bool ReadTemplate(std::string_view name, const Template*& out);
    // A list of template references; unresolved entries are left out.
    bool ReadTemplates(std::string_view name, std::vector<const Template*>& out);
    bool ReadMixer(std::string_view name, std::shared_ptr<AudioMixer>& out);

    void Report(std::string_view field, std::string message);
    // Members no reader asked for: authoring mistakes the check reports.
    void ReportUnread();

private:
    const Json* Find(std::string_view name) const;
    const Json* Take(std::string_view name);
    GameObject* ResolveObject(std::string_view field, const Json& j);
    bool ResolveSprite(std::string_view field, const Json& j, const Sprite*& out);
    template <typename T>
    T* ResolveComponent(std::string_view field, const Json& j);

    const Json& fields_;
    ReferenceResolver& refs_;
    ResourceIssues& issues_;
    std::string file_;
    std::string path_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

template <typename T>
T* engine::FieldReader::ResolveComponent(std::string_view field, const Json& j) {
    GameObject* o = ResolveObject(field, j);
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c) Report(field, "the object '" + o->Name() + "' has no component of the asked type");
    return c;
}
