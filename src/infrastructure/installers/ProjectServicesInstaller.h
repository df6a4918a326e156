#pragma once

#include "infrastructure/input/InputSettings.h"
#include "infrastructure/save/SaveCipherSettings.h"
#include "infrastructure/scenes/SceneLoaderSettings.h"

namespace adapters {
class IHaptics;
}

namespace engine {
class Context;
class Engine;
class IFileService;
class IRandomBytes;
class ResourceStore;
class SceneManager;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class ISceneLoadGate;

// What the whole-app services are made from; everything here outlives the app context.
struct ProjectDependencies {
    engine::Engine& engine;
    engine::SceneManager& scenes;
    engine::IFileService& files;
    engine::ResourceStore& resources;
    engine::IRandomBytes& randomBytes;
    adapters::IHaptics& haptics;
    ISceneLoadGate& loadGate;
    SaveCipherSettings cipherSettings;
    SceneLoaderSettings loaderSettings;
    InputSettings inputSettings;
    engine::TemplateInstantiator& instantiator;
};

// The whole-app context: the scene loader, the save and the routine runner, with what they need
// (the content store among it); it also points the static sprite and effect registries at the
// resources.
class ProjectServicesInstaller {
public:
    explicit ProjectServicesInstaller(ProjectDependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    void InstallBindings(engine::Context& context);

private:
    ProjectDependencies dependencies_;
};

}  // namespace game
