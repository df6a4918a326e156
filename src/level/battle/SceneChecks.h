#pragma once

#include <functional>
#include <string>

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"

namespace engine {
class Context;
class GameObject;
class Scene;
class Template;
}  // namespace engine

namespace game {

struct DataUnit;

// The scenes of the manifest, read apart from the checked store (whose file pass reported what is
// wrong inside the files already), for checks that look at what the scenes make.
class SceneChecks {
public:
    explicit SceneChecks(engine::ContentCheckContext& c);

    // Each installer of that type, in every scene of the manifest.
    void ForEachInstaller(
        const std::string& type,
        const std::function<void(const engine::SceneFile&, const engine::SceneFile::InstallerSpec&)>& check);
    // Builds the scene as the game builds it, objects made and installers run but nothing started,
    // hands it over, and takes it down again.
    void Build(const engine::SceneFile& scene,
               const std::function<void(engine::Context&, const engine::Scene&)>& look);
    // Each unit record's template, built but never started.
    void ForEachUnit(
        const std::function<void(const DataUnit&, const engine::Template&, const engine::GameObject&)>& look);
    void Issue(const std::string& file, std::string path, std::string message);

    engine::ResourceStore& Scratch() { return scratch_; }

private:
    engine::ContentCheckContext& c_;
    engine::ResourceStore scratch_;
};

}  // namespace game
