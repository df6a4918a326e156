/*
 * Binds the window framework: the window registry, the two window managers and the transition
 * service. Three of the bindings are plain functions that code can call with just a context, and
 * the registered installers wrap them for scene files. Both managers take the WindowsService, so
 * it must be bound wherever one of them is used.
 */
#include "infrastructure/installers/WindowsInstallers.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/TransitionService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"

namespace game {

void BindWindowsService(engine::Context& context) {
    // Static data is its one dependency, which both window managers need as well.
    context.Bind<WindowsService>().Construct<StaticDataService>();
}

void BindUIManager(engine::Context& context) {
    context.Bind<UIManager>()
        .Construct<WindowsService, StaticDataService, engine::Context, engine::TemplateInstantiator>();
}

void BindTransitionService(engine::Context& context) {
    context.Bind<TransitionService>();
}

void RegisterWindowsInstallers(engine::InstallerRegistry& registry) {
    // The lambda only adapts the signature: an installer also receives a FieldReader, which has no
    // use here because the entry has no settings.
    registry.Register("WindowsServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindWindowsService(c); });
    registry.Register("UIManagerInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindUIManager(c); });
    registry.Register("TransitionServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindTransitionService(c); });
    // Bound in place, with no function of its own to call from code. Unlike UIManager it also
    // takes the TransitionService, so a scene naming it needs TransitionServiceInstaller too.
    registry.Register("MetaUIManagerInstaller", [](engine::Context& c, engine::FieldReader&) {
        c.Bind<MetaUIManager>()
            .Construct<StaticDataService, WindowsService, engine::Context, TransitionService,
                       engine::TemplateInstantiator>();
    });
}

}  // namespace game
