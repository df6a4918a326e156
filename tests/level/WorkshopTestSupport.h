/*
 * Builds a running level for workshop tests without any content from disk but its own: JSON
 * records and templates go into a temporary folder, the component types into a registry, and the
 * services into one context that is started at the end of the constructor. Tests then make a
 * purchase spot, tap the ground and step frames, so a tap travels through the real input, workshop
 * and window services. The two card classes stand in for the windows at the end of that path and
 * keep their arguments for the test to read. Saved storage is shared by the whole process, so each
 * fixture empties it on the way in and out.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/helpers/InfrastructureComponents.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsContent.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/boosts/BoostComponents.h"
#include "level/orders/GameData.h"
#include "level/orders/OrderService.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/LevelWidgetComponents.h"
#include "level/workshops/CreationPoint.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkShopCreator.h"
#include "level/workshops/Workshop.h"
#include "level/workshops/WorkshopContent.h"
#include "level/workshops/WorkshopPresenter.h"
#include "level/workshops/WorkshopService.h"
#include "level/workshops/WorkshopWindows.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "support/LevelWindowBindings.h"
#include "support/TempFolder.h"

namespace workshoptest {

// The buy card as the card class will be: it notes what it was given.
class ProbeBuyCard : public game::WindowBase, public game::IBuyWorkshopWidget {
public:
    using game::WindowBase::Init;
    // Declaring this overload would hide the base's Init functions, which is why the using line
    // above brings them back. The record is kept by address and not copied, so data is usable only
    // as long as the record itself lives, and a test can compare it with the address of what
    // Record() returns.
    void Init(const game::DataWorkshop& d, std::function<void()> a, engine::Vector3 p) override {
        data = &d;
        action = std::move(a);
        position = p;
    }
    const game::DataWorkshop* data = nullptr;
    // Empty until Init has run. A test calls it to act as the player pressing the card's button.
    std::function<void()> action;
    engine::Vector3 position;
};

// The matching card for a workshop that is already bought. It has no action to keep, because the
// upgrade card is handed the workshop service itself, and this probe ignores that argument.
class ProbeUpgradeCard : public game::WindowBase, public game::IUpgradeWorkshopWidget {
public:
    using game::WindowBase::Init;
    void Init(const game::DataWorkshop& d, engine::Vector3 p, game::WorkshopService&) override {
        data = &d;
        position = p;
    }
    // Null means that the card was made but never given a workshop, which a test can tell apart
    // from a card with the wrong record.
    const game::DataWorkshop* data = nullptr;
    engine::Vector3 position;
};

// A level with its window manager, order board, factory, input and workshop service over content
// written for the test: Dagger (2 s, 10 gold; stars of 2 and 3 levels giving 1 and 3 slots) and
// Ingot (1 s, 50 gold; one star of 5 levels giving 2 slots), their purchase spot, workshop, crate,
// slot and table templates, and the two card windows. A camera looks straight down at the ground.
class WorkshopFixture : public ::testing::Test {
protected:
    using ExtraContent = std::function<void(testsupport::TempFolder&, engine::ContentRegistry&)>;
    using ExtraBindings = std::function<void(engine::Context&)>;

    // The extra content is written and registered, and the extra services bound after the level's
    // own, before the level starts.
    explicit WorkshopFixture(const ExtraContent& extra = {}, const ExtraBindings& bind = {}) {
        // Storage is static and outlives a fixture, so values left by an earlier test would
        // otherwise be seen by the services started below.
        game::SaveLoadService::ResetStorage();
        // The store was built with the members, before this body runs, but the files only have to
        // be there by the time something is looked up, so they are written ahead of the level
        // start.
        WriteContent();
        // Both hooks default to an empty std::function, and calling an empty one throws, hence the
        // test before each call. This one runs ahead of the stock registrations, so it can't count
        // on them being there yet.
        if (extra)
            extra(dir, registry);
        engine::RegisterEngineComponents(registry.components);
        game::RegisterInfrastructureComponents(registry);
        game::RegisterWindowsContent(registry);
        game::RegisterWorkshopContent(registry);
        game::RegisterLevelWidgetComponents(registry);
        game::RegisterBoostComponents(registry);
        // The strings must equal the "type" values in the T/BuyCard and T/UpgradeCard templates,
        // since that is how a template names the component to make.
        registry.components.Register<ProbeBuyCard>("ProbeBuyCard");
        registry.components.Register<ProbeUpgradeCard>("ProbeUpgradeCard");

        engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 20, 0});
        // With a 90 degree pitch and an orthographic view, the height of a world point does not
        // move it on the screen, so Tap() reaches the same ground spot whatever y it is given.
        cameraObject.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10);
        // The scene data gets its camera before any service is bound, so a service that reads it
        // while being built or started already finds one.
        data.MainCamera = engine::Handle<engine::Camera>(camera);
        data.CameraBounds = {-100, 100};

        // The constructor lists below name StaticDataService, UIManager and WindowsService, none
        // of which this constructor binds itself, so this call has to stay together with those
        // bindings.
        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::WalletService>();
        level.Bind<game::GameData>();
        level.Bind<game::OrderService>().Construct<game::GameData, game::DataScene, engine::Engine>();
        level.Bind<game::GameFactory>()
            .Construct<game::StaticDataService, game::DataScene, engine::Context,
                       engine::TemplateInstantiator>();
        // The last two dependencies are optional. No InputSettings is bound here, so the input
        // service runs without them unless a test supplies some through its extra bindings.
        level.Bind<game::InputService>()
            .Construct<game::DataScene, engine::Engine, engine::Optional<game::InputSettings>,
                       engine::Optional<game::WindowsService>>();
        // One service answers under two types: its own and the arrow factory interface, so code
        // that asks for either gets the workshop service.
        level.Bind<game::WorkshopService>()
            .As<game::IUpgradeArrowFactory>()
            .Construct<game::UIManager, game::StaticDataService, game::DataScene>();
        if (bind)
            bind(level);
        level.Start();
        // The window records place their windows in the container "Low", so the root and then the
        // containers are made here, before a test can open a card.
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }
    // A destructor body runs before the members are destroyed, so the storage is emptied while the
    // level still exists. The reset at the start of the next fixture covers whatever is written
    // after this point.
    ~WorkshopFixture() override { game::SaveLoadService::ResetStorage(); }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::WindowsService& Windows() { return level.Resolve<game::WindowsService>(); }
    game::GameData& Board() { return level.Resolve<game::GameData>(); }
    game::WorkshopService& Service() { return level.Resolve<game::WorkshopService>(); }
    // The type needs a record in the content, Dagger or Ingot unless the test added more, because
    // the lookup's result is dereferenced unchecked.
    const game::DataWorkshop& Record(game::WorkshopType type) {
        return *level.Resolve<game::StaticDataService>().GetData<game::DataWorkshop>(type);
    }
    static game::LocalStorage& Storage() { return game::SaveLoadService::Storage(); }

    // A purchase spot made through the container at x along the ground and listed in the scene
    // data; it starts in the next frame.
    game::WorkShopCreator& MakeSpot(game::WorkshopType type, float x) {
        // The enum's name picks the template: Dagger gives "T/DaggerSpot", which the loop at the
        // end of WriteContent() writes. Another type needs a template of that form from the extra
        // content.
        const std::string name = engine::EnumToString(type);
        const engine::Template* t = store.FindTemplate("T/" + name + "Spot");
        engine::GameObject* o =
            instantiator.Instantiate(*t, level, nullptr, {x, 0, 0}, engine::Quaternion::Identity());
        auto* spot = o->GetComponent<game::WorkShopCreator>();
        data.WorkShopBase.emplace_back(spot);
        return *spot;
    }

    // The second argument is the length of one frame and not the total: Frames(3, 0.5) advances
    // the level by 1.5 seconds, and Frames(60) by about one.
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine.Step(seconds);
    }
    // A tap on the ground at that world point, through the input service.
    void Tap(engine::Vector3 world) {
        // The point goes through the same camera that the scene data holds, so the input service
        // can turn the screen position back into this world point.
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        engine::Input& input = engine.GetInput();
        input.PushTouchDown(0, {screen.x, screen.y});
        // The breaks put the press and the release into different frames, as a finger would. Three
        // frames are then stepped, two for the parts of the tap and one more for what follows from
        // it.
        input.PushFrameBreak();
        input.PushTouchUp(0, {screen.x, screen.y});
        input.PushFrameBreak();
        Frames(3);
    }

    // The slot or crate standing at each slot position of the spot, "-" for none.
    static std::vector<std::string> Slots(const game::WorkShopCreator& spot) {
        // The result has one entry per point, in the order of the spot's list, so three points
        // with nothing on them give "-", "-", "-" and an index always means the same place.
        std::vector<std::string> out;
        for (const auto& point : spot.Points) {
            const engine::Transform* p = point.Get();
            // A handle whose object is gone counts as empty, like a point without children.
            if (!p || p->ChildCount() == 0) {
                out.emplace_back("-");
                continue;
            }
            // Only the first child is looked at. Anything that is neither slot nor crate is
            // reported by its object name, so a failing comparison shows what stands there.
            const engine::GameObject& child = p->GetChild(0).GetGameObject();
            out.emplace_back(child.GetComponent<game::CreationPoint>()       ? "slot"
                             : child.GetComponent<game::WorkshopPresenter>() ? "crate"
                                                                             : child.Name());
        }
        return out;
    }

    // The order of these members matters. Each is built from those above it: the store from folder
    // and registry, the instantiator from engine and store, the level from the container.
    // Destruction runs the other way, so the folder goes last, after everything that reads from
    // it.
    testsupport::TempFolder dir;
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    // Not owned: the camera belongs to its game object in the engine.
    engine::Camera* camera = nullptr;
    engine::Context& level = container.CreateContext("Level");

private:
    // A template is referred to by its path without the ending, so "T/Slot" means
    // T/Slot.template.json. Records are listed by bare name in the _manifest.json of their folder;
    // a new one needs both its file and an entry there.
    void WriteContent() {
        dir.Write(
            "UIRoot.template.json",
            R"({"name": "UIRoot", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      "components": [{"type": "Canvas"}]})");
        dir.Write("StaticData/Workshops/_manifest.json", R"(["Dagger", "Ingot"])");
        // The largest numBuild is 3, as many as the points of the spot template, so a full set of
        // stars fills every position.
        dir.Write("StaticData/Workshops/Dagger.json", R"({"$type": "DataWorkshop", "Type": "Dagger",
            "creationPoint": "T/Slot", "cost": 10, "productionTime": 2, "profit": 4, "upgrade": 10,
            "dataStars": [{"levelToStar": 2, "numBuild": 1, "profitUpgrade": 2},
                          {"levelToStar": 3, "numBuild": 3, "profitUpgrade": 2}],
            "dataOrder": {"orders": ["Dagger"]}})");
        // Ingot sets rotationYOffset while Dagger leaves it out, so the two records cover a turned
        // workshop and the default.
        dir.Write("StaticData/Workshops/Ingot.json", R"({"$type": "DataWorkshop", "Type": "Ingot",
            "creationPoint": "T/Slot", "cost": 50, "productionTime": 1, "profit": 9, "upgrade": 45,
            "rotationYOffset": 90,
            "dataStars": [{"levelToStar": 5, "numBuild": 2, "profitUpgrade": 2}],
            "dataOrder": {"orders": ["Ingot"]}})");
        dir.Write("StaticData/UI/Windows/_manifest.json",
                  R"(["BuyWorkshopPanel", "UpgradeWorkshopPanel", "OrderMoneyWidget"])");
        dir.Write("StaticData/UI/Windows/OrderMoneyWidget.json",
                  R"({"$type": "DataWindow", "Type": "OrderMoneyWidget", "Template": "T/MoneyLabel",
                      "AddInCollection": false, "Container": "Low"})");
        // An "object" reference is a path below the object that holds the component: "Text" is a
        // child here, and "Points/Slot0" in the spot template reaches a grandchild.
        dir.Write("T/MoneyLabel.template.json", R"({"name": "MoneyLabel", "rect": {},
            "components": [{"type": "OrderMoneyWidget", "fields": {"textMesh": {"object": "Text"},
                                                                   "tweenIgnore": true}}],
            "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]})");
        dir.Write(
            "StaticData/UI/Windows/BuyWorkshopPanel.json",
            R"({"$type": "DataWindow", "Type": "BuyWorkshopPanel", "Template": "T/BuyCard", "Container": "Low"})");
        dir.Write("StaticData/UI/Windows/UpgradeWorkshopPanel.json",
                  R"({"$type": "DataWindow", "Type": "UpgradeWorkshopPanel", "Template": "T/UpgradeCard",
                      "Container": "Low"})");
        dir.Write("T/BuyCard.template.json",
                  R"({"name": "BuyCard", "rect": {}, "components": [{"type": "ProbeBuyCard"}]})");
        dir.Write("T/UpgradeCard.template.json",
                  R"({"name": "UpgradeCard", "rect": {}, "components": [{"type": "ProbeUpgradeCard"}]})");
        dir.Write("T/TableDark.template.json", R"({"name": "TableDark"})");
        dir.Write("T/TableLight.template.json", R"({"name": "TableLight"})");
        // The same table component is spliced into the workshop and the slot template, so both
        // choose between the same dark and light tables.
        const std::string table =
            R"({"type": "TableCreator", "fields": {"dark": {"template": "T/TableDark"}, "light": {"template": "T/TableLight"}}})";
        // The box is centred 2 in front of the origin: 2 wide and 1 deep, it covers x from -1 to 1
        // and z from 1.5 to 2.5. A tap meant for the workshop has to aim there and not at its
        // position.
        dir.Write("T/Workshop.template.json", R"({"name": "Workshop", "components": [
            {"type": "Workshop", "fields": {"icon": {"object": "Sign"}, "panelPosPoint": {"object": "PanelPos"},
              "tableCreator": {"object": "Table"}, "isDark": true}},
            {"type": "BoxCollider", "fields": {"size": [2, 1, 1], "center": [0, 0.5, 2]}}],
          "children": [{"name": "Sign", "components": [{"type": "WorldVisual"}]},
                       {"name": "PanelPos", "transform": {"position": [0, 3, 0]}},
                       {"name": "Table", "components": [)" +
                                                  table + "]}]}");
        // The box is 0.8 wide while the spot's points are 1 apart, so slots placed on them
        // unrotated leave gaps of 0.2, and a tap on one point can't hit its neighbour. The model's
        // animator carries its controller inline, with two looping states, and starts in Idle.
        dir.Write("T/Slot.template.json", R"({"name": "Slot", "components": [
            {"type": "CreationPoint", "fields": {"cashierTarget": {"object": "Target"}, "animatior": {"object": "Model"},
              "boostEffect": {"object": "Boosts"}}},
            {"type": "BoxCollider", "fields": {"size": [0.8, 1, 0.8]}}],
          "children": [{"name": "Target", "transform": {"position": [0, 0, -1]}},
                       {"name": "Boosts", "components": [{"type": "BoostEffect"}]},
                       {"name": "Model", "transform": {"rotation": [0, -30, 0]}, "components": [{"type": "Animator", "fields": {"controller":
                         {"layers": [{"name": "Base", "defaultState": "Idle", "states": [
                           {"name": "Idle", "loop": true}, {"name": "Loop", "length": 0.5, "loop": true}]}]}}}]},
                       {"name": "Table", "components": [)" +
                                              table + "]}]}");
        // The crate's box has the size of the slot's, so a tap at a point hits whichever of the
        // two stands there.
        dir.Write("T/Crate.template.json", R"({"name": "Crate", "components": [
            {"type": "WorkshopPresenter", "fields": {"isDark": false}},
            {"type": "BoxCollider", "fields": {"size": [0.8, 1, 0.8]}}]})");
        // Both spots share one layout and differ in name, record and isFirstOrder, which is true
        // for Dagger alone. The std::string in that comparison makes it compare the text and not
        // the pointers.
        for (const char* type : {"Dagger", "Ingot"}) {
            dir.Write(std::string("T/") + type + "Spot.template.json", std::string(R"({"name": ")") + type +
                                                                           R"(Spot", "components": [
                {"type": "BoxCollider", "fields": {"size": [2, 1, 2]}},
                {"type": "WorkShopCreator", "fields": {"dataWorkshop": ")" +
                                                                           type + R"(",
                  "workshopTemplate": {"template": "T/Workshop"}, "workshopPresenter": {"template": "T/Crate"},
                  "points": [{"object": "Points/Slot0"}, {"object": "Points/Slot1"}, {"object": "Points/Slot2"}],
                  "isFirstOrder": )" + (std::string(type) == "Dagger" ? "true" : "false") +
                                                                           R"(,
                  "collider": {"object": ""}, "square": {"object": "Square"}, "hidenObjects": [{"object": "Hidden"}]}}],
              "children": [
                {"name": "Square"}, {"name": "Hidden"},
                {"name": "Points", "children": [
                  {"name": "Slot0", "transform": {"position": [-1, 0, -2]}},
                  {"name": "Slot1", "transform": {"position": [0, 0, -2]}},
                  {"name": "Slot2", "transform": {"position": [1, 0, -2]}}]}]})");
        }
    }
};

}  // namespace workshoptest
