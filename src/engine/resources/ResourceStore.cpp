/*
 * Loads content from below one root folder: raw text, JSON, manifests, tagged records, templates,
 * scenes, mixers and sprites. JSON content passes through ReadJsonFile, which checks the path,
 * reads the file and parses it, and the caller then turns the tree into its own type. Failures
 * become entries in the issue list and a null or empty result. Templates, scenes and mixers are
 * cached by the name asked for, sprites are loaded together on first use, and tagged records are
 * read anew on each call.
 */
#include "engine/resources/ResourceStore.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "engine/data/JsonText.h"
#include "engine/data/MathCodecs.h"
#include "engine/resources/ContentMember.h"
#include "engine/resources/SceneFile.h"

#ifndef ANVIL_RESOURCES_DIR
// Used when the build does not define its own folder.
#define ANVIL_RESOURCES_DIR "resources"
#endif

namespace engine {

namespace {

// Paths come from content; they stay inside the resources folder.
bool SafeRelative(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos ||
        p.find('\0') != std::string_view::npos)
        return false;
    // Whole parts are compared, so "a..b" is accepted, while "a/../b" is refused even though it
    // would end up inside the folder.
    for (const auto& part : std::filesystem::path(p)) {
        if (part == "..")
            return false;
    }
    return true;
}

// Binary mode keeps line endings as they are. An empty file gives an empty string; nullopt means
// the file could not be opened.
std::optional<std::string> Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root, const ContentRegistry& registry)
    : root_(std::move(root)), registry_(registry) {}

// Destroying the cached unique_ptrs needs the full SceneFile type, which is included here.
ResourceStore::~ResourceStore() = default;

std::filesystem::path ResourceStore::DefaultRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("ANVILWORKS_RESOURCES_DIR"); env && *env)
        return env;
    return ANVIL_RESOURCES_DIR;
}

// Checks only the form of the path, not that the file exists. `forIssue` is the file name a
// refusal is reported under.
std::optional<std::filesystem::path> ResourceStore::Resolve(std::string_view relative,
                                                            const std::string& forIssue) {
    if (!SafeRelative(relative)) {
        issues_.Add(forIssue, {}, "not a path inside the resources folder");
        return std::nullopt;
    }
    return root_ / std::filesystem::path(relative);
}

bool ResourceStore::Exists(const std::string& file) const {
    if (!SafeRelative(file))
        return false;
    // With an error code, a file system failure gives false instead of an exception. Exists adds
    // no issue in either case.
    std::error_code ec;
    return std::filesystem::is_regular_file(root_ / file, ec);
}

std::optional<std::string> ResourceStore::ReadText(std::string_view path) {
    const std::string p(path);
    if (!SafeRelative(p)) {
        issues_.Add(p, {}, "not a path inside the resources folder");
        return std::nullopt;
    }
    // The exact name wins over the one with a suffix: "notes/intro" is tried first, then
    // "notes/intro.txt".
    if (Exists(p))
        return Slurp(root_ / p);
    if (Exists(p + ".txt"))
        return Slurp(root_ / (p + ".txt"));
    issues_.Add(p, {}, "no such text resource");
    return std::nullopt;
}

// `mustExist` decides only whether a missing file is reported; the result is nullopt both ways.
// Broken JSON is reported regardless of it.
std::optional<Json> ResourceStore::ReadJsonFile(const std::string& file, bool mustExist) {
    auto full = Resolve(file, file);
    if (!full)
        return std::nullopt;
    auto text = Slurp(*full);
    if (!text) {
        if (mustExist)
            issues_.Add(file, {}, "missing file");
        return std::nullopt;
    }
    JsonParseResult parsed = ParseJson(*text, {.source = file});
    if (!parsed) {
        // Several readers open the same file; a broken one is reported once.
        if (unreadable_.insert(file).second)
            issues_.Add(file, parsed.path == "(root)" ? std::string() : parsed.path,
                        "not valid JSON: " + parsed.error);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

// A folder without a manifest gives an empty list and no issue. Order and duplicates are kept,
// which lets the resource check find entries listed twice.
std::vector<std::string> ResourceStore::Manifest(std::string_view folder) {
    const std::string file =
        folder.empty() ? std::string("_manifest.json") : std::string(folder) + "/_manifest.json";
    std::vector<std::string> out;
    auto j = ReadJsonFile(file, false);
    if (!j)
        return out;
    if (!j->is_array()) {
        issues_.Add(file, {}, "a manifest is a list of entry names");
        return out;
    }
    for (size_t i = 0; i < j->size(); ++i) {
        const Json& e = (*j)[i];
        // Entries become parts of file names, so they must pass the same path rule. A bad one is
        // skipped and the rest are kept.
        if (!e.is_string() || !SafeRelative(e.get_ref<const std::string&>())) {
            issues_.Add(file, "[" + std::to_string(i) + "]", "expected an entry name");
            continue;
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::shared_ptr<TaggedRecord> ResourceStore::ReadTagged(const std::string& file) {
    auto j = ReadJsonFile(file, true);
    if (!j)
        return nullptr;
    if (!j->is_object() || !j->contains("$type") || !(*j)["$type"].is_string()) {
        issues_.Add(file, "$type", "a record of this folder names its class in \"$type\"");
        return nullptr;
    }
    const std::string tag = (*j)["$type"].get<std::string>();
    // Tested before reading because Read answers an unknown tag with a bare null and no error.
    if (!registry_.records.Has(tag)) {
        issues_.Add(file, "$type", "unknown record type '" + tag + "'");
        return nullptr;
    }
    JsonReadResult r;
    auto record = registry_.records.Read(tag, *j, JsonReadOptions{.source = file, .log = false}, r);
    for (const auto& e : r.memberErrors)
        issues_.Add(file, e.path, e.message);
    // A record with errors is dropped after they were copied to the issues, so callers do not get
    // a half-read one.
    return r.Ok() ? record : nullptr;
}

const Template* ResourceStore::FindTemplate(std::string_view path) {
    // A hit may hold null, left by an earlier failed load.
    if (auto it = templates_.find(path); it != templates_.end())
        return it->second.get();
    const std::string file = std::string(path) + ".template.json";
    auto j = ReadJsonFile(file, true);
    std::unique_ptr<Template> parsed;
    if (j) {
        if (auto t = Template::Parse(*j, file, issues_))
            parsed = std::make_unique<Template>(std::move(*t));
    }
    // A miss is cached too, so a broken file is reported once.
    const Template* result = parsed.get();
    // The raw pointer is taken before this move, which leaves `parsed` null. It stays valid
    // because the cache now owns the object.
    templates_.emplace(std::string(path), std::move(parsed));
    return result;
}

const SceneFile* ResourceStore::FindScene(std::string_view name) {
    if (auto it = scenes_.find(name); it != scenes_.end())
        return it->second.get();
    // Scenes are looked up by bare name: "Main" is read from "Scenes/Main.scene.json".
    const std::string file = "Scenes/" + std::string(name) + ".scene.json";
    std::unique_ptr<SceneFile> parsed;
    if (auto j = ReadJsonFile(file, true)) {
        if (auto s = SceneFile::Parse(*j, file, issues_))
            parsed = std::make_unique<SceneFile>(std::move(*s));
    }
    const SceneFile* result = parsed.get();
    scenes_.emplace(std::string(name), std::move(parsed));
    return result;
}

std::shared_ptr<AudioMixer> ResourceStore::FindMixer(std::string_view path) {
    if (auto it = mixers_.find(path); it != mixers_.end())
        return it->second;
    const std::string file = std::string(path) + ".mixer.json";
    std::shared_ptr<AudioMixer> mixer;
    if (auto j = ReadJsonFile(file, true)) {
        AudioMixerRecord record;
        const JsonReadResult r = ReadJsonTree(*j, record, JsonReadOptions{.source = file, .log = false});
        for (const auto& e : r.memberErrors)
            issues_.Add(file, e.path, e.message);
        if (r.Ok())
            mixer = AudioMixer::FromRecord(record);
    }
    // Copied, not moved, because the pointer is also returned. Callers asking for the same path
    // share one mixer, and a failure is cached as null.
    mixers_.emplace(std::string(path), mixer);
    return mixer;
}

const std::vector<std::string>& ResourceStore::SpriteSheets() {
    LoadSprites();
    return sheets_;
}

const Sprite* ResourceStore::FindSprite(std::string_view name) {
    // The pointer returned below refers to the map's own element; sprites are added only during
    // the first load, so later calls do not disturb it.
    LoadSprites();
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

void ResourceStore::LoadSprites() {
    if (spritesLoaded_)
        return;
    // Set before the work starts, so a load that finds problems is not repeated and does not
    // report them again.
    spritesLoaded_ = true;
    for (const std::string& sheet : Manifest("Sprites")) {
        const std::string file = "Sprites/" + sheet + ".sprites.json";
        auto j = ReadJsonFile(file, true);
        if (!j)
            continue;
        // Listed before its content is checked: a sheet with a bad texture or sprite list still
        // counts as loaded, which the resource check relies on to avoid reporting it twice.
        sheets_.push_back(sheet);
        std::string texture;
        ReadMember(*j, "texture", texture, issues_, file, {});
        if (!j->is_object() || !j->contains("sprites") || !(*j)["sprites"].is_array()) {
            issues_.Add(file, "sprites", "expected a list of sprites");
            continue;
        }
        const Json& list = (*j)["sprites"];
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            const std::string where = "sprites[" + std::to_string(i) + "]";
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                issues_.Add(file, where, "a sprite needs a name");
                continue;
            }
            Sprite s;
            s.name = e["name"].get<std::string>();
            s.texture = texture;
            JsonReadContext ctx;
            if (auto r = e.find("rect"); r != e.end()) {
                float f[4] = {0, 0, 0, 0};
                // The rectangle is taken over only if ReadFloats succeeds; otherwise the sprite
                // keeps its default one.
                if (jsondetail::ReadFloats(*r, f, 4, ctx)) {
                    s.x = f[0];
                    s.y = f[1];
                    s.width = f[2];
                    s.height = f[3];
                }
            }
            if (auto p = e.find("pivot"); p != e.end())
                JsonCodec<Vector2>::Read(*p, s.pivot, ctx);
            // These errors do not drop the sprite. It is still added, so references to its name
            // resolve.
            for (const auto& err : ctx.Errors())
                issues_.Add(file, where, err.message);
            // Names are shared by all sheets and the first sprite wins, so the manifest's order
            // decides between duplicates.
            if (sprites_.count(s.name)) {
                issues_.Add(file, where, "a sprite named '" + s.name + "' exists already");
                continue;
            }
            sprites_.emplace(s.name, std::move(s));
        }
    }
}

}  // namespace engine
