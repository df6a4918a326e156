/*
 * Checks the static data across files and adds what it finds to the issues of the context's store.
 * For each kind, the checker walks the folder's manifest, reads the records through a second
 * store, compares their keys and tries out their templates. The sprite and effect lists are then
 * checked entry by entry. A finding does not stop the run, so one pass can report many.
 */
#include "infrastructure/staticdata/StaticDataCheck.h"

#include <map>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/staticdata/DataEffects.h"
#include "infrastructure/staticdata/DataSprites.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "infrastructure/staticdata/StaticDataKinds.h"

namespace game {

namespace {

class Checker {
public:
    // The second store shares the root and the registry but has its own issue list, so problems
    // met again while reading stay out of the findings.
    explicit Checker(engine::ContentCheckContext& c) : c_(c), scratch_(c.store.Root(), c.store.Registry()) {
        // The file pass reported what is wrong inside the files; reading them again must not repeat it.
        scratch_.Issues().SetLogging(false);
    }

    // The key map is local to one call, so keys are compared within a folder, not between kinds.
    void CheckKind(std::string_view folder, std::type_index key, std::string_view keyName) {
        std::map<int64_t, std::string> firstFileOfKey;
        for (const std::string& entry : scratch_.Manifest(folder)) {
            const std::string file = std::string(folder) + "/" + entry + ".json";
            auto json = scratch_.ReadJsonFile(file, false);
            if (!json)
                continue;
            // Tested before ReadTagged so that a missing class name gets its own message. JSON
            // that is not an object goes on to ReadTagged.
            if (json->is_object() && !json->contains("$type")) {
                Issue(file, "$type", "a static data record names its class in \"$type\"");
                continue;
            }
            auto tagged = scratch_.ReadTagged(file);
            if (!tagged)
                continue;
            const auto* record = dynamic_cast<const IStaticDataBase*>(tagged.get());
            if (!record) {
                Issue(file, "$type", "not a keyed static record");
                continue;
            }
            // Must come before the key numbers are compared: a number is just the enumeration's
            // value, so 3 in one enumeration would pass for 3 in another.
            if (record->KeyType() != key) {
                Issue(file, "Type",
                      "the record is keyed by " + std::string(record->KeyTypeName()) +
                          "; this folder holds records keyed by " + std::string(keyName));
                continue;
            }
            // emplace leaves an existing entry alone, so with files A, B and C on one key, both B
            // and C are reported against A. A duplicate still has its template checked below.
            auto [it, added] = firstFileOfKey.emplace(record->KeyNumber(), file);
            if (!added)
                Issue(file, "Type",
                      "the key " + record->KeyName() + " is used by '" + it->second + "' already");
            if (const auto* withTemplate = dynamic_cast<const ITemplateRecord*>(record))
                CheckTemplate(file, *withTemplate);
        }
    }

    void CheckSprites() {
        const std::string file = std::string(AssetPath::DataSprites) + ".json";
        // An absent list adds no issue here. Exists needs the extension, while LoadRecord takes
        // the bare path.
        if (!c_.store.Exists(file))
            return;
        DataSprites data;
        if (!c_.store.LoadRecord(AssetPath::DataSprites, data))
            return;
        std::map<SpriteId, size_t> first;
        for (size_t i = 0; i < data.Sprites.size(); ++i) {
            const DataSprite& s = data.Sprites[i];
            const std::string where = "Sprites[" + std::to_string(i) + "]";
            // The later entry is the one reported: ids X, Y, X give an issue at
            // Sprites[2].SpriteId. Its sprite name is still checked.
            if (!first.emplace(s.SpriteId, i).second) {
                Issue(file, where + ".SpriteId",
                      "the sprite id " + engine::EnumToString(s.SpriteId) + " is listed twice");
            }
            if (!c_.store.FindSprite(s.Sprite))
                Issue(file, where + ".Sprite", "no sprite named '" + s.Sprite + "'");
        }
    }

    void CheckEffects() {
        const std::string file = std::string(AssetPath::DataEffects) + ".json";
        if (!c_.store.Exists(file))
            return;
        DataEffects data;
        if (!c_.store.LoadRecord(AssetPath::DataEffects, data))
            return;
        std::map<EffectId, size_t> first;
        for (size_t i = 0; i < data.Effects.size(); ++i) {
            const EffectProperty& e = data.Effects[i];
            const std::string where = "Effects[" + std::to_string(i) + "]";
            if (!first.emplace(e.Id, i).second)
                Issue(file, where + ".Id",
                      "the effect id " + engine::EnumToString(e.Id) + " is listed twice");
            // Asks only whether the template file exists; it is neither loaded nor built, unlike
            // the template of a keyed record.
            if (!c_.store.Exists(e.Template + ".template.json"))
                Issue(file, where + ".Template", "no template at '" + e.Template + "'");
        }
    }

private:
    // Whether the root has the needed component is found by building the template and asking the
    // record about the result.
    void CheckTemplate(const std::string& file, const ITemplateRecord& record) {
        const std::string& path = record.TemplatePath();
        // An empty path is caught first, since adding the suffix would ask for a file called just
        // ".template.json".
        if (path.empty() || !c_.store.Exists(path + ".template.json")) {
            Issue(file, "Template", "no template at '" + path + "'");
            return;
        }
        const engine::Template* t = c_.store.FindTemplate(path);
        if (!t)
            return;  // reported with the template's own file
        // Collects whatever the trial build reports and is then dropped, so only the missing
        // component becomes a finding.
        engine::ResourceIssues ignored;
        ignored.SetLogging(false);
        engine::GameObject& root = c_.instantiator.Build(*t, nullptr, ignored);
        c_.instantiator.ReadPendingFields(ignored);
        if (!record.FitsTemplate(root))
            Issue(file, "Template", "the root of '" + path + "' lacks the component this record needs");
        // Clears the active scene after the trial build, so root must not be used past this point,
        // and nothing that has to survive the check may live in that scene.
        c_.engine.UnloadNow(c_.engine.ActiveScene());
    }

    void Issue(const std::string& file, std::string path, std::string message) {
        c_.store.Issues().Add(file, std::move(path), std::move(message));
    }

    engine::ContentCheckContext& c_;
    engine::ResourceStore scratch_;
};

}  // namespace

void CheckStaticData(engine::ContentCheckContext& context) {
    Checker checker(context);
    // The key type cannot be deduced from the folder, so the lambda is a template that the walk
    // calls with the type spelled out, as in WindowId with the windows folder.
    ForEachStaticDataKind([&]<typename TKey>(std::string_view folder) {
        checker.CheckKind(folder, typeid(TKey), engine::EnumTypeName<TKey>());
    });
    checker.CheckSprites();
    checker.CheckEffects();
}

}  // namespace game
