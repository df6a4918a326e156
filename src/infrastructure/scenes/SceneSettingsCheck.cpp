/*
 * Walks the scenes listed in the manifest, reads each scene file as JSON and calls the visitor for
 * every matching installer whose settings hold the asked member. Files and installers of another
 * shape are passed over without a report, so a check built on this sees just the matches.
 */
#include "infrastructure/scenes/SceneSettingsCheck.h"

#include "engine/resources/ContentMember.h"
#include "engine/resources/ResourceStore.h"

namespace game {

void ForEachSceneSetting(
    engine::ContentCheckContext& c, std::string_view member,
    const std::function<void(const std::string& file, const std::string& where, const engine::Json& settings,
                             const engine::Json& scene)>& visit) {
    const std::string key(member);
    for (const std::string& scene : c.store.Manifest("Scenes")) {
        const std::string file = "Scenes/" + scene + ".scene.json";
        auto json = c.store.ReadJsonFile(file, false);
        if (!json || !json->is_object() || !json->contains("installers") || !(*json)["installers"].is_array())
            continue;
        const engine::Json& installers = (*json)["installers"];
        // The index counts skipped installers too: a match in the second entry is reported as
        // installers[1] even if the first has another type.
        for (size_t i = 0; i < installers.size(); ++i) {
            const engine::Json& installer = installers[i];
            // The battle installer reads the same settings.
            const std::string type = engine::TextOr(installer, "type");
            if (type != "SceneInstaller" && type != "BattleSceneInstaller")
                continue;
            const auto settings = installer.find("settings");
            // The visitor gets references into the document read in this round of the loop, so it
            // must copy what it wants to keep.
            if (settings != installer.end() && settings->is_object() && settings->contains(key))
                visit(file, "installers[" + std::to_string(i) + "].settings." + key, *settings, *json);
        }
    }
}

}  // namespace game
