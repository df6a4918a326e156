/*
 * Walks the resources folder, sends each file to a check chosen by its suffix and returns the
 * problems found. The checks load through one shared store, so its caches and its issue list carry
 * over from file to file, and many calls are made only for the issues they add. Templates and
 * scenes are built in a scratch engine whose active scene is unloaded after each file. The
 * registry's content checks run last, on the same store and engine.
 */
#include "engine/resources/ResourceCheck.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>

#include "engine/di/Container.h"
#include "engine/resources/ContentMember.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/SpritePlaceholder.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/world/WorldVisual.h"

namespace engine {

namespace {

// The size is compared first because the subtraction would wrap around for a string shorter than
// the suffix.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The caller must know that the string ends with the suffix; nothing is compared here.
std::string Strip(const std::string& s, std::string_view suffix) {
    return s.substr(0, s.size() - suffix.size());
}

class Checker {
public:
    Checker(const std::filesystem::path& root, const ContentRegistry& registry)
        : root_(root), store_(root, registry), container_(engine_), instantiator_(engine_, store_) {
        // Problems are handed back as a list, so they are not logged as well.
        store_.Issues().SetLogging(false);
        // The hook is optional, and calling an empty std::function would throw.
        if (registry.prepareEngine)
            registry.prepareEngine(engine_);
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
            if (ec)
                break;
            // Paths are kept relative with forward slashes on every platform, which the suffix and
            // "Sprites/" tests rely on.
            if (it->is_regular_file())
                files.push_back(std::filesystem::relative(it->path(), root_).generic_string());
        }
        // Directory order is unspecified; sorting keeps the order of the report the same between
        // runs.
        std::sort(files.begin(), files.end());
        for (const std::string& f : files)
            Check(f);
        ContentCheckContext context{store_, instantiator_, engine_};
        for (const ContentCheck& check : store_.Registry().checks)
            check(context);
        // The copy carries the logging flag too, so the returned list stays silent if more is
        // added to it.
        return store_.Issues();
    }

private:
    void Check(const std::string& file) {
        // The order of the tests matters: the special suffixes all end in ".json" too, so the
        // plain record case comes last. A name such as "my_manifest.json" matches neither manifest
        // test and is checked as a record.
        if (EndsWith(file, "/_manifest.json") || file == "_manifest.json") {
            CheckManifest(file);
        } else if (EndsWith(file, ".template.json")) {
            CheckTemplate(Strip(file, ".template.json"));
        } else if (EndsWith(file, ".scene.json")) {
            CheckScene(file);
        } else if (EndsWith(file, ".sprites.json")) {
            if (file.rfind("Sprites/", 0) != 0)
                store_.Issues().Add(file, {}, "sprite sheets live in Sprites/");
            // Called for its side effect: the first call loads the sheets the manifest names and
            // reports their problems, later calls add nothing.
            store_.SpriteSheets();
            CheckSheetTexture(file);
        } else if (EndsWith(file, ".mixer.json")) {
            store_.FindMixer(Strip(file, ".mixer.json"));
        } else if (EndsWith(file, ".json")) {
            CheckRecord(file);
        }
    }

    void CheckManifest(const std::string& file) {
        // "units/_manifest.json" gives the folder "units" and the prefix "units/"; the root
        // manifest gives two empty strings.
        const std::string folder = file == "_manifest.json" ? std::string() : Strip(file, "/_manifest.json");
        const std::string prefix = folder.empty() ? std::string() : folder + "/";
        std::set<std::string> seen;
        for (const std::string& entry : store_.Manifest(folder)) {
            if (!seen.insert(entry).second)
                store_.Issues().Add(file, entry, "listed twice");
            static const char* kinds[] = {".json", ".template.json", ".scene.json", ".sprites.json"};
            // An entry has no suffix, so one existing file of these kinds is enough: "Coin" in
            // Sprites is found as "Sprites/Coin.sprites.json".
            const bool found = std::any_of(std::begin(kinds), std::end(kinds),
                                           [&](const char* k) { return store_.Exists(prefix + entry + k); });
            if (!found)
                store_.Issues().Add(file, entry, "the manifest names a missing file");
        }
    }

    void CheckRecord(const std::string& file) {
        auto j = store_.ReadJsonFile(file, true);
        // A record without a tag is only checked for being valid JSON, as nothing here tells its
        // class.
        if (j && j->is_object() && j->contains("$type"))
            store_.ReadTagged(file);
    }

    void CheckTemplate(const std::string& path) {
        const Template* t = store_.FindTemplate(path);
        if (!t)
            return;
        GameObject& root = instantiator_.Build(*t, nullptr, store_.Issues());
        // The fields are read before the sprite check, which looks at the names they hold.
        instantiator_.ReadPendingFields(store_.Issues());
        CheckWorldSprites(path + ".template.json", root);
        engine_.UnloadNow(engine_.ActiveScene());
    }

    // A world visual's sprite is a name: it shows a sheet's picture, else a placeholder made from it.
    void CheckWorldSprites(const std::string& file, const GameObject& root) {
        std::vector<WorldVisual*> visuals = root.GetComponentsInChildren<WorldVisual>(true);
        // The root's own visual is added only if the search did not return it, so it is not
        // reported twice.
        if (WorldVisual* own = root.GetComponent<WorldVisual>();
            own && std::find(visuals.begin(), visuals.end(), own) == visuals.end())
            visuals.push_back(own);
        for (const WorldVisual* v : visuals) {
            const std::string& name = v->SpriteName();
            if (name.empty() || store_.FindSprite(name) || PlaceholderFor(name))
                continue;
            store_.Issues().Add(file, v->GetGameObject().Name() + ".spriteName",
                                "the sprite '" + name + "' is in no sheet and makes no placeholder");
        }
    }

    // The sheet's texture, where there is one, is a PNG that holds every rectangle of it.
    void CheckSheetTexture(const std::string& file) {
        auto j = store_.ReadJsonFile(file, false);
        if (!j || !j->is_object())
            return;
        std::string texture;
        // A texture of the wrong type is already reported for a sheet the store loaded. For other
        // sheets ReadMember runs just to report it, and the value is dropped.
        if (auto member = j->find("texture"); member != j->end() && !member->is_string()) {
            // The store reports the sheets it loads.
            if (!LoadedSheet(file))
                ReadMember(*j, "texture", texture, store_.Issues(), file, {});
            return;
        }
        texture = TextOr(*j, "texture");
        if (texture.empty()) {
            store_.Issues().Add(file, "texture", "a sprite sheet needs a texture");
            return;
        }
        // A sheet whose texture is not there yet shows placeholders for its sprites.
        std::ifstream in(root_ / texture, std::ios::binary);
        if (!in)
            return;
        // A PNG starts with an 8-byte signature, then the header chunk's length and type (4 bytes
        // each), then width at 16 and height at 20, so 24 bytes are enough.
        unsigned char header[24] = {};
        if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
            store_.Issues().Add(file, "texture", "the texture '" + texture + "' is not a PNG");
            return;
        }
        static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (!std::equal(std::begin(kPng), std::end(kPng), header)) {
            store_.Issues().Add(file, "texture", "the texture '" + texture + "' is not a PNG");
            return;
        }
        // PNG numbers are big-endian: bytes 0, 0, 2, 0 give 512. Widening to uint32_t before the
        // shift keeps a high top byte out of the sign bit, and a double holds each 32-bit value
        // exactly.
        auto be32 = [&](int at) {
            return static_cast<double>((uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
                                       (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]));
        };
        const double width = be32(16), height = be32(20);
        const Json* list = j->contains("sprites") ? &(*j)["sprites"] : nullptr;
        if (!list || !list->is_array())
            return;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& s = (*list)[i];
            // Only a list of four numbers can be measured; other entries are passed over.
            if (!s.is_object() || !s.contains("rect") || !s["rect"].is_array() || s["rect"].size() != 4)
                continue;
            const Json& r = s["rect"];
            if (!r[0].is_number() || !r[1].is_number() || !r[2].is_number() || !r[3].is_number())
                continue;
            const double x = r[0].get<double>(), y = r[1].get<double>(), w = r[2].get<double>(),
                         h = r[3].get<double>();
            // Touching the edge is allowed: in a texture 512 wide, x 480 with width 32 ends at 512
            // and passes, x 481 ends at 513 and is reported.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) {
                store_.Issues().Add(file, "sprites[" + std::to_string(i) + "].rect",
                                    "the rectangle lies outside the texture '" + texture + "'");
            }
        }
    }

    // Turns the file back into its manifest name by cutting the 8 characters of "Sprites/" and the
    // suffix: "Sprites/UI/Icons.sprites.json" becomes "UI/Icons".
    bool LoadedSheet(const std::string& file) {
        if (file.rfind("Sprites/", 0) != 0)
            return false;
        const std::string sheet = Strip(file.substr(8), ".sprites.json");
        const std::vector<std::string>& sheets = store_.SpriteSheets();
        return std::find(sheets.begin(), sheets.end(), sheet) != sheets.end();
    }

    void CheckScene(const std::string& file) {
        auto j = store_.ReadJsonFile(file, true);
        if (!j)
            return;
        // Parsed directly because FindScene looks only under Scenes/, while the walk can meet a
        // scene file in any folder.
        auto scene = SceneFile::Parse(*j, file, store_.Issues());
        if (!scene)
            return;
        // For a file in the root rfind gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept.
        const std::string expected = Strip(file.substr(file.rfind('/') + 1), ".scene.json");
        if (!scene->Name().empty() && scene->Name() != expected) {
            store_.Issues().Add(file, "name",
                                "the scene is named '" + scene->Name() + "' but its file '" + expected + "'");
        }
        SceneDefinition def = scene->Definition(store_, instantiator_);
        Context& context = container_.CreateContext("check " + scene->Name());
        // Objects are created before the installers run, since installer settings may refer to
        // them. The context then ends while the scene is still loaded.
        def.create(context);
        def.install(context);
        container_.EndContext(context);
        engine_.UnloadNow(engine_.ActiveScene());
    }

    std::filesystem::path root_;
    // Members are built in this order and destroyed in reverse: the container and the instantiator
    // take the engine, and the instantiator the store, so both must be declared after what they
    // use.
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
