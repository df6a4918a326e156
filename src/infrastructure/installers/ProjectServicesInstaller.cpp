/*
 * Fills the whole-app context with the engine objects, settings and services that live as long as
 * the app. Objects made by the caller are bound by reference, settings are handed over as heap
 * copies, and services are described by the types they are constructed from. The network and
 * backend bindings depend on SetOnline, which must therefore be called before InstallBindings. The
 * static sprite and effect registries are set on the way, outside the context.
 */
#include "infrastructure/installers/ProjectServicesInstaller.h"

#include "adapters/backend/Backend.h"
#include "adapters/backend/BackendSdk.h"
#include "adapters/device/Haptics.h"
#include "adapters/device/WebBrowser.h"
#include "engine/di/Context.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/settings/PrivacySettings.h"
#include "infrastructure/staticdata/EffectsManager.h"
#include "infrastructure/staticdata/SpriteManager.h"
#include "level/traffic/AmbientRandom.h"
#include "monetization/AdInterstitialManager.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "progression/comics/ComicService.h"

namespace game {

void ProjectServicesInstaller::InstallBindings(engine::Context& context) {
    // A reference, not a copy: the bindings below must refer to the caller's objects, which
    // outlive the context.
    ProjectDependencies& d = dependencies_;
    context.Bind<engine::Engine>().FromInstance(d.engine);
    context.Bind<engine::SceneManager>().FromInstance(d.scenes);
    context.Bind<engine::IFileService>().FromInstance(d.files);
    context.Bind<engine::ResourceStore>().FromInstance(d.resources);
    context.Bind<engine::IRandomBytes>().FromInstance(d.randomBytes);
    // The engine's clock: set it before the app context starts, the save keeps it.
    context.Bind<engine::IWallClock>().FromInstance(d.engine.WallClock());
    context.Bind<adapters::IHaptics>().FromInstance(d.haptics);
    context.Bind<engine::TemplateInstantiator>().FromInstance(d.instantiator);
    // These two are static and keep a pointer, so they are not tied to the context's life; the
    // resource store must stay alive for as long as sprites or effects are looked up.
    SpriteManager::SetSource(&d.resources);
    EffectsManager::SetSource(&d.resources);
    context.Bind<ISceneLoadGate>().FromInstance(d.loadGate);
    // The context gets its own heap copy of this and the next two settings, so dependencies_ keeps
    // its values and the copies do not depend on this installer staying alive.
    context.Bind<SaveCipherSettings>().FromInstance(std::make_unique<SaveCipherSettings>(d.cipherSettings));
    context.Bind<SceneLoaderSettings>().FromInstance(std::make_unique<SceneLoaderSettings>(d.loaderSettings));
    context.Bind<InputSettings>().FromInstance(std::make_unique<InputSettings>(d.inputSettings));
    // The settings window's terms page, opened by the app's own browser stand-in.
    context.Bind<PrivacySettings>().FromInstance(
        std::make_unique<PrivacySettings>(PrivacySettings::Load(d.resources)));
    // Services ask for the IWebBrowser interface, so another browser can take its place here
    // without changing them.
    context.Bind<adapters::LocalWebBrowser>().As<adapters::IWebBrowser>().FromInstance(
        std::make_unique<adapters::LocalWebBrowser>());
    // The life around the shop draws apart from the game.
    context.Bind<AmbientRandom>();

    // The gate and the loader settings bound above are among what the loader is constructed from.
    context.Bind<SceneLoader>()
        .Construct<engine::Engine, engine::SceneManager, ISceneLoadGate, SceneLoaderSettings>();
    // File service, clock, random bytes and cipher settings are also the four things AESUtils is
    // constructed from, so the save cipher depends on all of these bindings.
    context.Bind<SaveLoadService>()
        .Construct<engine::IFileService, engine::IWallClock, engine::IRandomBytes, SaveCipherSettings>();
    context.Bind<RoutineRunner>().Construct<engine::Engine>();
    context.Bind<ComicService>().Construct<RoutineRunner, engine::Engine>();
    // Without SetOnline none of these types is bound, and a service that requires one of them
    // cannot be built from this context.
    if (online_) {
        context.Bind<engine::HttpClient>().FromInstance(online_->http);
        context.Bind<adapters::IBackendSdk>().FromInstance(online_->backendSdk);
        context.Bind<adapters::IBackend>().FromInstance(online_->backend);
        context.Bind<ConnectivitySettings>().FromInstance(
            std::make_unique<ConnectivitySettings>(ConnectivitySettings::Load(d.resources)));
        // Needs the HttpClient and the settings bound just above, hence it sits in the same
        // branch.
        context.Bind<InternetConnectionService>().Construct<engine::HttpClient, ConnectivitySettings>();
    }
    // Rewarded ads for now; the interstitial pacing and its initialise join it later.
    context.Bind<AdInterstitialManager>();
    if (online_) {
        // Reachable as itself and as IBackendSync, so code that only needs the interface need not
        // know the class. Both backend types it takes come from the branch above, which has the
        // same condition.
        context.Bind<FirebaseServicesManager>()
            .As<IBackendSync>()
            .Construct<adapters::IBackendSdk, adapters::IBackend, engine::Engine, engine::ResourceStore,
                       engine::IRandomBytes>();
    }
}

}  // namespace game
