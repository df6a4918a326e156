/*
 * Reads the manifest's scenes and the unit records through a store of its own and hands each to a
 * caller's function. Build and ForEachUnit make objects in the shared engine's active scene and
 * unload it afterwards, so a callback must not keep the references it is given. Findings go
 * through Issue to the checked store.
 */
#include "level/battle/SceneChecks.h"

#include "engine/di/Container.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "infrastructure/factories/DataUnit.h"

namespace game {

SceneChecks::SceneChecks(engine::ContentCheckContext& c)
    : c_(c), scratch_(c.store.Root(), c.store.Registry()) {
    scratch_.Issues().SetLogging(false);
}

void SceneChecks::ForEachInstaller(
    const std::string& type,
    const std::function<void(const engine::SceneFile&, const engine::SceneFile::InstallerSpec&)>& check) {
    for (const std::string& name : scratch_.Manifest("Scenes")) {
        const engine::SceneFile* scene = scratch_.FindScene(name);
        // A manifest name without a scene is passed over, not reported here.
        if (!scene)
            continue;
        for (const auto& installer : scene->Installers()) {
            if (installer.type == type)
                check(*scene, installer);
        }
    }
}

void SceneChecks::Build(const engine::SceneFile& scene,
                        const std::function<void(engine::Context&, const engine::Scene&)>& look) {
    engine::Container container(c_.engine);
    engine::Context& context = container.CreateContext("check " + scene.Name());
    engine::SceneDefinition def = scene.Definition(scratch_, c_.instantiator);
    def.create(context);
    def.install(context);
    look(context, c_.engine.ActiveScene());
    // The context ends before its scene is unloaded, and both only after look has returned, as it
    // holds references into them.
    container.EndContext(context);
    c_.engine.UnloadNow(c_.engine.ActiveScene());
}

void SceneChecks::ForEachUnit(
    const std::function<void(const DataUnit&, const engine::Template&, const engine::GameObject&)>& look) {
    for (const auto& unit : scratch_.LoadTagged<DataUnit>("StaticData/Units")) {
        const engine::Template* t = scratch_.FindTemplate(unit->TemplatePath());
        if (!t)
            continue;  // the static data check reports it
        // Issues met while building go into a list that is dropped at the end of the pass.
        engine::ResourceIssues ignored;
        ignored.SetLogging(false);
        const engine::GameObject& root = c_.instantiator.Build(*t, nullptr, ignored);
        // Has to come before look, which would otherwise see the unit with fields still pending.
        c_.instantiator.ReadPendingFields(ignored);
        look(*unit, *t, root);
        // Unloaded on each pass, so one unit's objects are gone before the next is built.
        c_.engine.UnloadNow(c_.engine.ActiveScene());
    }
}

void SceneChecks::Issue(const std::string& file, std::string path, std::string message) {
    c_.store.Issues().Add(file, std::move(path), std::move(message));
}

}  // namespace game
