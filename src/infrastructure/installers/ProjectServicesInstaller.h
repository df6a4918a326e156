#pragma once

#include <optional>

#include "infrastructure/input/InputSettings.h"
#include "infrastructure/save/SaveCipherSettings.h"
#include "infrastructure/scenes/SceneLoaderSettings.h"

namespace adapters {
class IBackend;
class IBackendSdk;
class IHaptics;
}  // namespace adapters

namespace engine {
class Context;
class Engine;
class HttpClient;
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

// The backend and the network, made before the app context starts; they outlive it.
struct OnlineDependencies {
    adapters::IBackendSdk& backendSdk;
    adapters::IBackend& backend;
    engine::HttpClient& http;
};

// The whole-app context: the scene loader, the save and the routine runner, with what they need
// (the content store among it); it also points the static sprite and effect registries at the
// resources.
class ProjectServicesInstaller {
public:
    explicit ProjectServicesInstaller(ProjectDependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    // With it, the connectivity watch and the backend owner are bound too.
    void SetOnline(OnlineDependencies online) { online_.emplace(online); }
    void InstallBindings(engine::Context& context);

private:
    ProjectDependencies dependencies_;
    std::optional<OnlineDependencies> online_;
};

}  // namespace game
