/*
 * Turns a scene's JSON into a SceneFile, and that into the callbacks the scene manager runs to
 * load it. Parse reports problems as issues and carries on with defaults; a root that is not an
 * object gives no scene. The callbacks from Definition depend on their order: `create` fills a
 * shared list of root handles, `install` resolves installer settings against that list, and
 * `build` injects the roots still alive and sets their active state.
 */
#include "engine/resources/SceneFile.h"

#include "engine/di/Context.h"
#include "engine/resources/ContentMember.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// Installer settings reach the scene's objects by path from a root: "Level/EnterPoint".
class SceneResolver : public ReferenceResolver {
public:
    // Keeps a reference to the root list, not a copy, so the list has to outlive the resolver;
    // `install` makes one on its stack for a single run.
    SceneResolver(const std::vector<Handle<GameObject>>& roots, ResourceStore& store)
        : roots_(roots), store_(store) {}
    GameObject* FindObject(std::string_view path) override {
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        // A root of the right name that lacks the child does not end the search: with two roots
        // named "Level", "Level/EnterPoint" finds the child in the first one that has it. A path
        // without a slash gives the first live root of that name.
        for (const auto& h : roots_) {
            GameObject* r = h.Get();
            if (!r || r->Name() != first)
                continue;
            if (slash == std::string_view::npos)
                return r;
            if (Transform* t = r->GetTransform().Find(path.substr(slash + 1)))
                return &t->GetGameObject();
        }
        return nullptr;
    }
    const Sprite* FindSprite(std::string_view name) override { return store_.FindSprite(name); }
    const Template* FindTemplate(std::string_view path) override { return store_.FindTemplate(path); }
    std::shared_ptr<AudioMixer> FindMixer(std::string_view path) override { return store_.FindMixer(path); }

private:
    const std::vector<Handle<GameObject>>& roots_;
    ResourceStore& store_;
};

}  // namespace

std::optional<SceneFile> SceneFile::Parse(const Json& json, std::string file, ResourceIssues& issues) {
    if (!json.is_object()) {
        issues.Add(file, {}, "a scene file is an object");
        return std::nullopt;
    }
    SceneFile s;
    s.file_ = std::move(file);
    // A name of another type is reported as such, not also as missing.
    const bool named = ReadMember(json, "name", s.name_, issues, s.file_, {});
    if (s.name_.empty() && (named || !json.contains("name")))
        issues.Add(s.file_, "name", "a scene needs a name");
    // "app" matches no assignment below and keeps the default parent, as does a missing member or
    // one that is not a string.
    if (auto p = json.find("parent"); p != json.end()) {
        if (!p->is_string()) {
            issues.Add(s.file_, "parent", "expected \"app\", \"active\" or a scene name");
        } else if (*p == "active") {
            s.parent_ = ContextParent::OfActiveScene();
        } else if (*p != "app") {
            s.parent_ = ContextParent::OfScene(p->get<std::string>());
        }
    }
    if (auto f = json.find("loadFrames"); f != json.end()) {
        int frames = 0;
        // A rejected value leaves the default of 2 in place: 0 fails the range test, and 3.0 fails
        // because JSON stores it as a float.
        if (f->is_number_integer() && jsondetail::ReadInteger(*f, frames) && frames >= 1) {
            s.loadFrames_ = frames;
        } else {
            issues.Add(s.file_, "loadFrames", "expected a whole number of frames, at least 1");
        }
    }
    if (auto list = json.find("installers"); list != json.end()) {
        if (!list->is_array()) {
            issues.Add(s.file_, "installers", "expected a list");
        } else {
            for (size_t i = 0; i < list->size(); ++i) {
                const Json& e = (*list)[i];
                const std::string where = "installers[" + std::to_string(i) + "]";
                // The `contains` test has to come before `e["type"]`, since indexing a const Json
                // object with a missing key is undefined behaviour.
                if (!e.is_object() || !e.contains("type") || !e["type"].is_string()) {
                    issues.Add(s.file_, where, "an installer needs a \"type\"");
                    continue;
                }
                Json settings = Json::object();
                if (auto found = e.find("settings"); found != e.end()) {
                    if (found->is_object()) {
                        settings = *found;
                    } else {
                        // The installer is kept and runs with empty settings.
                        issues.Add(s.file_, where + ".settings", "expected an object");
                    }
                }
                // `where` holds the index in the file, not in installers_, so messages still point
                // at the right entry after a bad one was skipped.
                s.installers_.push_back({e["type"].get<std::string>(), std::move(settings), where});
            }
        }
    }
    if (auto list = json.find("objects"); list != json.end()) {
        if (!list->is_array()) {
            issues.Add(s.file_, "objects", "expected a list");
        } else {
            for (size_t i = 0; i < list->size(); ++i) {
                const Json& e = (*list)[i];
                const std::string name = TextOr(e, "name");
                // Messages name an object by its name or, without one, by its place in the list:
                // the third unnamed entry is "[2]".
                auto o = Template::ParseObject(e, s.file_,
                                               name.empty() ? "[" + std::to_string(i) + "]" : name, issues);
                if (o)
                    s.objects_.push_back(std::move(*o));
            }
        }
    }
    return s;
}

// The callbacks capture `this`, the store and the instantiator without owning them, so all three
// must outlive the definition.
SceneDefinition SceneFile::Definition(ResourceStore& store, TemplateInstantiator& instantiator) const {
    // The roots made by `create`, shared with `install` and `build` of the same load.
    auto roots = std::make_shared<std::vector<Handle<GameObject>>>();
    auto wantActive = std::make_shared<std::vector<bool>>();
    SceneDefinition def;
    def.parent = parent_;
    def.loadFrames = loadFrames_;
    def.create = [this, &store, &instantiator, roots, wantActive](Context&) {
        // The lists live as long as the definition, so a repeated load has to drop the handles of
        // the one before.
        roots->clear();
        wantActive->clear();
        for (const ObjectSpec& spec : objects_) {
            roots->emplace_back(instantiator.Build(spec, file_, nullptr, store.Issues()));
            // RootActive() tells of the latest root built, so it is read before the next Build
            // overwrites it. The two lists stay parallel by index.
            wantActive->push_back(instantiator.RootActive());
        }
        instantiator.ReadPendingFields(store.Issues());
    };
    def.install = [this, &store, roots](Context& context) {
        SceneResolver refs(*roots, store);
        for (const InstallerSpec& spec : installers_) {
            const InstallerRegistry::Installer* installer = store.Registry().installers.Find(spec.type);
            if (!installer) {
                store.Issues().Add(file_, spec.where, "unknown installer '" + spec.type + "'");
                continue;
            }
            FieldReader reader(spec.settings, refs, store.Issues(), file_, spec.where + "." + spec.type);
            (*installer)(context, reader);
            // Comes after the installer has run, as settings count as unread until then.
            reader.ReportUnread();
        }
    };
    def.build = [roots, wantActive](Context& context) {
        for (size_t i = 0; i < roots->size(); ++i) {
            // A root destroyed since `create` gives null here and is skipped. Injection precedes
            // SetActive so that a root has its dependencies when it is switched on.
            if (GameObject* r = (*roots)[i].Get()) {
                context.Inject(*r);
                r->SetActive((*wantActive)[i]);
            }
        }
    };
    return def;
}

void RegisterSceneFiles(SceneManager& scenes, ResourceStore& store, TemplateInstantiator& instantiator) {
    for (const std::string& name : store.Manifest("Scenes")) {
        // A scene that cannot be loaded is skipped and the rest are still registered. The scene's
        // key is the name inside its file, not its manifest entry.
        if (const SceneFile* file = store.FindScene(name))
            scenes.Register(file->Name(), file->Definition(store, instantiator));
    }
}

}  // namespace engine
