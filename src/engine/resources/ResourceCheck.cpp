#include "engine/resources/ResourceCheck.h"

#include <algorithm>
#include <set>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Strip(const std::string& s, std::string_view suffix) { return s.substr(0, s.size() - suffix.size()); }

class Checker {
public:
    Checker(const std::filesystem::path& root, const ContentRegistry& registry)
        : root_(root), store_(root, registry), container_(engine_), instantiator_(engine_, store_) {
        store_.Issues().SetLogging(false);
    }

    ResourceIssues Run() {
        std::vector<std::string> files;
        std::error_code ec;
        if (!std::filesystem::is_directory(root_, ec)) {
            store_.Issues().Add(root_.string(), {}, "the resources folder does not exist");
            return store_.Issues();
        }
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->is_regular_file()) files.push_back(std::filesystem::relative(it->path(), root_).generic_string());
        }
        std::sort(files.begin(), files.end());
        for (const std::string& f : files) Check(f);
        ContentCheckContext context{store_, instantiator_, engine_};
        for (const ContentCheck& check : store_.Registry().checks) check(context);
        return store_.Issues();
    }

private:
    void Check(const std::string& file) {
        if (EndsWith(file, "/_manifest.json") || file == "_manifest.json") {
            CheckManifest(file);
        } else if (EndsWith(file, ".template.json")) {
            CheckTemplate(Strip(file, ".template.json"));
        } else if (EndsWith(file, ".scene.json")) {
            CheckScene(file);
        } else if (EndsWith(file, ".sprites.json")) {
            if (file.rfind("Sprites/", 0) != 0) store_.Issues().Add(file, {}, "sprite sheets live in Sprites/");
            store_.SpriteSheets();
        } else if (EndsWith(file, ".mixer.json")) {
            store_.FindMixer(Strip(file, ".mixer.json"));
        } else if (EndsWith(file, ".json")) {
            CheckRecord(file);
        }
    }

    void CheckManifest(const std::string& file) {
        const std::string folder = file == "_manifest.json" ? std::string() : Strip(file, "/_manifest.json");
        const std::string prefix = folder.empty() ? std::string() : folder + "/";
        std::set<std::string> seen;
        for (const std::string& entry : store_.Manifest(folder)) {
            if (!seen.insert(entry).second) store_.Issues().Add(file, entry, "listed twice");
            static const char* kinds[] = {".json", ".template.json", ".scene.json", ".sprites.json"};
            const bool found = std::any_of(std::begin(kinds), std::end(kinds),
                                           [&](const char* k) { return store_.Exists(prefix + entry + k); });
            if (!found) store_.Issues().Add(file, entry, "the manifest names a missing file");
        }
    }

    void CheckRecord(const std::string& file) {
        auto j = store_.ReadJsonFile(file, true);
        if (j && j->is_object() && j->contains("$type")) store_.ReadTagged(file);
    }

    void CheckTemplate(const std::string& path) {
        const Template* t = store_.FindTemplate(path);
        if (!t) return;
        GameObject& root = instantiator_.Build(*t, nullptr, store_.Issues());
        instantiator_.ReadPendingFields(store_.Issues());
        engine_.UnloadNow(engine_.ActiveScene());
        (void)root;
    }

    void CheckScene(const std::string& file) {
        auto j = store_.ReadJsonFile(file, true);
        if (!j) return;
        auto scene = SceneFile::Parse(*j, file, store_.Issues());
        if (!scene) return;
        const std::string expected = Strip(file.substr(file.rfind('/') + 1), ".scene.json");
        if (scene->Name() != expected) {
            store_.Issues().Add(file, "name", "the scene is named '" + scene->Name() + "' but its file '" + expected + "'");
        }
        SceneDefinition def = scene->Definition(store_, instantiator_);
        Context& context = container_.CreateContext("check " + scene->Name());
        def.create(context);
        def.install(context);
        container_.EndContext(context);
        engine_.UnloadNow(engine_.ActiveScene());
    }

    std::filesystem::path root_;
    Engine engine_;
    ResourceStore store_;
    Container container_;
    TemplateInstantiator instantiator_;
};

}  // namespace

ResourceIssues CheckResources(const std::filesystem::path& root, const ContentRegistry& registry) {
    Checker checker(root, registry);
    return checker.Run();
}

}  // namespace engine
