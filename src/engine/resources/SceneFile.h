#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/resources/ResourceIssues.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class ResourceStore;
class TemplateInstantiator;

// A scene as a file: its objects, the installers that bind its context (with their settings, which
// may point at the scene's objects by path), and the context its own reaches.
//
//   { "name": "Story_Location_1", "parent": "app" | "active" | "<scene name>",
//     "installers": [{"type": "SceneInstaller", "settings": {...}}],
//     "objects": [{...object...}, {"template": "Templates/Customer", "name": "Customer"}] }
class SceneFile {
public:
    struct InstallerSpec {
        std::string type;
        Json settings;
        std::string where;
    };

    static std::optional<SceneFile> Parse(const Json& json, std::string file, ResourceIssues& issues);

    const std::string& File() const { return file_; }
    const std::string& Name() const { return name_; }
    const ContextParent& Parent() const { return parent_; }
    const std::vector<InstallerSpec>& Installers() const { return installers_; }
    const std::vector<ObjectSpec>& Objects() const { return objects_; }
    int LoadFrames() const { return loadFrames_; }

    // The scene manager's definition of this scene: the objects are made first (inactive), the
    // installers run with them in reach, then everything is injected and activated.
    SceneDefinition Definition(ResourceStore& store, TemplateInstantiator& instantiator) const;

private:
    std::string file_;
    std::string name_;
    ContextParent parent_;
    std::vector<InstallerSpec> installers_;
    std::vector<ObjectSpec> objects_;
    int loadFrames_ = 2;
};

// Registers every scene listed in Scenes/_manifest.json with the scene manager.
void RegisterSceneFiles(SceneManager& scenes, ResourceStore& store, TemplateInstantiator& instantiator);

}  // namespace engine
