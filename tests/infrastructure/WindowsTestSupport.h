/*
 * Builds a UI test bed on disk and in memory: the fixture writes JSON templates and window records
 * into a temporary folder, registers the component types they name, and binds the window services
 * in a level context and its arena child. Probe windows made from those templates look up the
 * level's Journal and add a line as they finish opening or closing, so a test can compare the
 * order of events through Lines(). The constructor stops short of the UI root, so a test calls
 * BuildUi() when it needs the layers. Frames() and Seconds() then move time by stepping the one
 * engine that the services share.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Enum.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/ITimerWidget.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/TransitionService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsContent.h"
#include "infrastructure/windows/WindowsService.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "support/TempFolder.h"

namespace windowstest {

// What the probe windows report, kept by the level so it outlives them.
struct Journal {
    // Completed events of the probe windows in the order they happened, so one list shows how
    // several windows interleave.
    std::vector<std::string> lines;
    // Whether the registry held the window when it reported Opened.
    std::map<game::WindowId, bool> registeredAtOpen;
};

// A window of the given base that writes "<id> opened" and "<id> closed" into the journal.
template <typename Base>
class Probe : public Base {
public:
    // The base goes first to take its own dependencies. Both lookups use TryResolve, and the hooks
    // below check the pointers, so a probe also works where no journal or registry is bound.
    void Inject(const engine::Resolver& r) override {
        Base::Inject(r);
        journal_ = r.TryResolve<Journal>();
        windows_ = r.TryResolve<game::WindowsService>();
    }

protected:
    // The journal is written before the base runs its own completion, so the registry is read as
    // it stood when the opening ended, untouched by what the base does next.
    void OpenComplete() override {
        if (journal_) {
            journal_->lines.push_back(std::string(engine::EnumName(this->Id())) + " opened");
            // The id has to map to this very instance: a missing registry, or another window under
            // the same id, records false. Opening the same id again overwrites the earlier answer.
            journal_->registeredAtOpen[this->Id()] = windows_ && windows_->Get(this->Id()) == this;
        }
        Base::OpenComplete();
    }
    // Writes first here too, so the id is read before the base does its own closing work.
    void CloseComplete() override {
        if (journal_)
            journal_->lines.push_back(std::string(engine::EnumName(this->Id())) + " closed");
        Base::CloseComplete();
    }

private:
    // Both pointers are borrowed from the context; the probe never frees them.
    Journal* journal_ = nullptr;
    game::WindowsService* windows_ = nullptr;
};

using ProbeWindow = Probe<game::WindowBase>;
using ProbePanel = Probe<game::WindowsWithContent>;

// The timer widget of a unit, as the later widget class will be: it notes what it was given.
class ProbeTimer : public game::WindowBase, public game::ITimerWidget {
public:
    // Declaring this overload hides the Init of WindowBase by name, which is why the using
    // declaration below brings that one back.
    void Init(float s, engine::Vector3 p) override {
        seconds = s;
        position = p;
    }
    using game::WindowBase::Init;
    // Stays at -1 until Init runs, so a timer that was never initialised can be told from one
    // given 0 seconds.
    float seconds = -1;
    engine::Vector3 position;
};

// A level with its UI root and layers built and an arena context beside it (a child, as the arena
// scene's is), over content written for the test: windows of several kinds, the HUD elements and
// the arena's sliding elements.
class WindowsFixture : public ::testing::Test {
protected:
    // Files and component types are ready before either context starts, and the level starts
    // before the arena, whose MetaUIManager takes services bound in the level.
    WindowsFixture() {
        WriteContent();
        engine::RegisterEngineComponents(registry.components);
        game::RegisterWindowsContent(registry);
        // Takes the WindowBase reference so that both probe types can share it. A template may
        // name just one of the two fields: Window sets tweenIgnore alone, AnimatedWindow duration
        // alone.
        auto readBase = [](game::WindowBase& w, engine::FieldReader& f) {
            f.Read("tweenIgnore", w.TweenIgnore);
            f.Read("duration", w.Duration);
        };
        registry.components.Register<ProbeWindow>("ProbeWindow", readBase);
        registry.components.Register<ProbePanel>("ProbePanel",
                                                 [readBase](ProbePanel& p, engine::FieldReader& f) {
                                                     readBase(p, f);
                                                     // Points at a child object by name. The Panel
                                                     // template has a child called Content, while
                                                     // BarePanel leaves the field out, which gives tests
                                                     // a panel without content.
                                                     f.ReadComponent("content", p.Content);
                                                 });
        registry.components.Register<ProbeTimer>("ProbeTimer");

        level.Bind<engine::Engine>().FromInstance(engine);
        level.Bind<engine::ResourceStore>().FromInstance(store);
        level.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
        level.Bind<Journal>();
        level.Bind<game::DataScene>().FromInstance(data);
        level.Bind<game::StaticDataService>().Construct<engine::ResourceStore>();
        level.Bind<game::TicksService>();
        level.Bind<game::WindowsService>().Construct<game::StaticDataService>();
        level.Bind<game::UIManager>()
            .Construct<game::WindowsService, game::StaticDataService, engine::Context,
                       engine::TemplateInstantiator>();
        level.Bind<game::TransitionService>();
        level.Start();
        // Static data, windows and transitions are bound in the level alone; the parent link given
        // to CreateContext lets the arena find them.
        arena.Bind<game::MetaUIManager>()
            .Construct<game::StaticDataService, game::WindowsService, engine::Context,
                       game::TransitionService, engine::TemplateInstantiator>();
        arena.Start();
    }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::MetaUIManager& MetaUi() { return arena.Resolve<game::MetaUIManager>(); }
    game::WindowsService& Windows() { return level.Resolve<game::WindowsService>(); }
    std::vector<std::string>& Lines() { return level.Resolve<Journal>().lines; }

    // The constructor does not call this, so a test that needs the root and its layers has to do
    // so itself. The root is created before the containers.
    void BuildUi() {
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }

    engine::RectTransform* Container(game::UIContainerId layer,
                                     game::UIContainerDiffId sub = game::UIContainerDiffId::Main) {
        return Windows().GetContainer(layer, sub);
    }
    // The object's parent, or none at the scene root.
    static engine::GameObject* ParentOf(const game::WindowBase* w) {
        // A null window gives nullptr just like a window at the scene root, so a test that must
        // tell them apart checks the window first.
        return w ? w->GetGameObject().Parent() : nullptr;
    }
    // Passes null through, so the result of Container() can be compared with ParentOf() directly.
    static engine::GameObject* Object(engine::RectTransform* r) { return r ? &r->GetGameObject() : nullptr; }

    // Names come in the dictionary's own iteration order, which matters when a whole list is
    // compared.
    std::vector<std::string> Registered() {
        std::vector<std::string> out;
        for (const auto& [id, w] : Windows().WindowsDictionary())
            out.emplace_back(engine::EnumName(id));
        return out;
    }

    // Fixed steps of a sixtieth of a second keep tweens and timers repeatable; zero or a negative
    // count does nothing.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and gives 20. Plain truncation
    // would lose a frame whenever the product falls just below a whole number.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // Declaration order matters: the store needs the folder and registry, the instantiator the
    // engine and store. Destruction runs backwards, so the container goes before all of these. The
    // folder is still empty when the store is built, as the constructor body writes the files
    // later.
    testsupport::TempFolder dir;
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    engine::Context& level = container.CreateContext("Level");
    engine::Context& arena = container.CreateContext("Arena", &level);

private:
    void WriteContent() {
        dir.Write("UIRoot.template.json",
                  R"({"name": "UIRoot", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}, "components": [{"type": "Canvas"}]})");
        // Splices the arguments in as raw text, so both must be valid JSON arrays. The name serves
        // as file name and object name alike.
        const auto templ = [&](const std::string& name, const std::string& components,
                               const std::string& children = "[]") {
            dir.Write("T/" + name + ".template.json", R"({"name": ")" + name +
                                                          R"(", "rect": {"sizeDelta": [200, 100]},
                "components": )" + components + R"(, "children": )" +
                                                          children + "}");
        };
        templ("Window", R"([{"type": "ProbeWindow", "fields": {"tweenIgnore": true}}])");
        // A duration of 0.5 takes 30 frames through Seconds(0.5), which leaves room to look at a
        // window halfway through.
        templ("AnimatedWindow", R"([{"type": "ProbeWindow", "fields": {"duration": 0.5}}])");
        templ("Panel",
              R"([{"type": "ProbePanel", "fields": {"duration": 0.5, "content": {"object": "Content"}}}])",
              R"([{"name": "Content", "rect": {}}])");
        templ("BarePanel", R"([{"type": "ProbePanel", "fields": {"duration": 0.5}}])");
        templ("Timer", R"([{"type": "ProbeTimer", "fields": {}}])");
        templ("Element", R"([{"type": "Image"}])");
        templ("Slider",
              R"([{"type": "HudTransitionElement", "fields": {"side": "LeftToCenter", "time": 1}}])");

        // id, template, the record's other members
        const std::vector<std::vector<std::string>> windows = {
            {"WinPopup", "Window", R"("Container": "Normal")"},
            {"LosePopup", "Window", R"("CanWait": true)"},
            {"PausePopup", "Window", R"("CanWait": true, "Container": "None")"},
            {"SettingsPopup", "Window", R"("UseCloseButton": true, "Container": "High")"},
            {"MenuPopup", "Window", R"("UseCloseButton": true, "Container": "High")"},
            {"HUD", "Window", R"("Container": "HUD")"},
            {"OrderMoneyWidget", "Window", R"("AddInCollection": false, "Container": "None")"},
            {"TimerWidget", "Timer", R"("AddInCollection": false, "Container": "None")"},
            {"WorkshopPanel", "AnimatedWindow", R"("Container": "Normal")"},
            {"HardInfoPanel", "Panel", R"("Container": "High")"},
            {"DebugPanel", "BarePanel", R"("Container": "High")"},
            {"MetaInventoryPanel", "Window", R"("ContainerDiff": "Meta")"},
            {"MetaChestsPanel", "Window", R"("ContainerDiff": "Meta", "CanWait": true)"},
            {"MetaSkillsPanel", "Window", R"("ContainerDiff": "General")"},
            {"MetaEnemyPanel", "Window",
             R"("ContainerDiff": "Meta", "UseCloseButton": true, "Container": "High")"},
        };
        std::string manifest = "[";
        for (const auto& w : windows) {
            // The record's other members follow a comma, so the third column must hold at least
            // one member or the JSON breaks.
            dir.Write("StaticData/UI/Windows/" + w[0] + ".json", R"({"$type": "DataWindow", "Type": ")" +
                                                                     w[0] + R"(", "Template": "T/)" + w[1] +
                                                                     R"(", )" + w[2] + "}");
            // The bare opening bracket has size 1, so the first id gets no comma; after two rounds
            // the text is ["WinPopup", "LosePopup" and the closing bracket is added on writing.
            manifest += (manifest.size() > 1 ? ", \"" : "\"") + w[0] + "\"";
        }
        dir.Write("StaticData/UI/Windows/_manifest.json", manifest + "]");

        const std::vector<std::vector<std::string>> hud = {
            {"Top", "Element"},
            {"Bottom", "Element"},
            {"Tasks", "Element"},
            {"EventButton", "Element"},
            {"ActiveSkillTimer", "Element"},
            {"CloseButton", "Element"},
            {"MetaEnterButton", "Element"},
            {"MetaExitButton", "Slider"},
            {"MetaTop", "Slider"},
            {"MetaBottom", "Slider"},
        };
        // Starts afresh, otherwise the window ids would end up in the HUD manifest.
        manifest = "[";
        for (const auto& h : hud) {
            dir.Write(
                "StaticData/UI/HUD/" + h[0] + ".json",
                R"({"$type": "DataHUDElement", "Type": ")" + h[0] + R"(", "Template": "T/)" + h[1] + R"("})");
            manifest += (manifest.size() > 1 ? ", \"" : "\"") + h[0] + "\"";
        }
        dir.Write("StaticData/UI/HUD/_manifest.json", manifest + "]");
    }
};

}  // namespace windowstest
