#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/resources/ContentRegistry.h"
#include "engine/resources/ResourceIssues.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace engine {

class AudioMixer;
class SceneFile;

// The content under resources/, by path. Files:
//   <path>.json            a record; a folder's records are listed in order in <folder>/_manifest.json
//   <path>.template.json   an object template
//   Scenes/<name>.scene.json
//   Sprites/<sheet>.sprites.json, listed in Sprites/_manifest.json
//   <path>.mixer.json      an audio mixer (AudioMixerRecord)
//   any other file         a text, by its path with its extension (".txt" may be left out)
// Problems are reported with file and place into Issues() (and the log); lookups then give none.
class ResourceStore {
public:
    ResourceStore(std::filesystem::path root, const ContentRegistry& registry);
    ~ResourceStore();

    // ANVILWORKS_RESOURCES_DIR, else the resources/ folder of the source tree the game was built from.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    const ContentRegistry& Registry() const { return registry_; }
    ResourceIssues& Issues() { return issues_; }

    std::optional<std::string> ReadText(std::string_view path);
    // The folder's entries in manifest order; empty (and no issue) when the folder has no manifest.
    std::vector<std::string> Manifest(std::string_view folder);

    // One record; false (with an issue) when the file is missing or does not fit the record.
    template <typename T>
    bool LoadRecord(std::string_view path, T& out) {
        const std::string file = std::string(path) + ".json";
        auto json = ReadJsonFile(file, true);
        if (!json)
            return false;
        JsonReadOptions options{.source = file, .log = false};
        const JsonReadResult r = ReadJsonTree(*json, out, options);
        for (const auto& e : r.memberErrors)
            issues_.Add(file, e.path, e.message);
        if (!r.parseError.empty())
            issues_.Add(file, {}, r.parseError);
        return r.Ok();
    }

    // Every record of the folder as one class, in manifest order; files that do not fit are left out.
    template <typename T>
    std::vector<T> LoadRecords(std::string_view folder) {
        std::vector<T> out;
        for (const std::string& entry : Manifest(folder)) {
            T record{};
            if (LoadRecord(std::string(folder) + "/" + entry, record))
                out.push_back(std::move(record));
        }
        return out;
    }

    // Every record of the folder whose "$type" names a class derived from Base, in manifest order.
    template <typename Base>
    std::vector<std::shared_ptr<Base>> LoadTagged(std::string_view folder) {
        std::vector<std::shared_ptr<Base>> out;
        for (const std::string& entry : Manifest(folder)) {
            const std::string file = std::string(folder) + "/" + entry + ".json";
            std::shared_ptr<TaggedRecord> record = ReadTagged(file);
            if (!record)
                continue;
            if (auto typed = std::dynamic_pointer_cast<Base>(record)) {
                out.push_back(std::move(typed));
            } else {
                issues_.Add(file, "$type", "the record is not of the kind this folder holds");
            }
        }
        return out;
    }

    // Cached; null (with an issue) when missing or malformed.
    const Template* FindTemplate(std::string_view path);
    const SceneFile* FindScene(std::string_view name);
    // Cached, so every user shares one mixer and its parameter values; null (with an issue) when
    // missing or malformed.
    std::shared_ptr<AudioMixer> FindMixer(std::string_view path);
    // Searches every sprite sheet; null when no sheet has the name.
    const Sprite* FindSprite(std::string_view name);
    const std::vector<std::string>& SpriteSheets();

    // A record file read through the record types of the registry.
    std::shared_ptr<TaggedRecord> ReadTagged(const std::string& file);
    std::optional<Json> ReadJsonFile(const std::string& file, bool mustExist);
    bool Exists(const std::string& file) const;

private:
    std::optional<std::filesystem::path> Resolve(std::string_view relative, const std::string& forIssue);
    void LoadSprites();

    std::filesystem::path root_;
    const ContentRegistry& registry_;
    ResourceIssues issues_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::map<std::string, std::unique_ptr<SceneFile>, std::less<>> scenes_;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::vector<std::string> sheets_;
    std::set<std::string, std::less<>> unreadable_;
    bool spritesLoaded_ = false;
};

}  // namespace engine
