/*
 * Checks the way from resource files to live objects, and the checker that goes over a whole
 * folder of them. The fixture writes templates and a sprite sheet into a temporary folder,
 * registers its own component, record and installer types, and loads through a ResourceStore and a
 * TemplateInstantiator. Problems are collected as issues that name a file and a place inside it,
 * so the tests compare both the objects made and the issues left behind. The ResourceCheck tests
 * need no engine: they hand a folder and a registry to CheckResources.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

using engine::ContentRegistry;
using engine::Context;
using engine::GameObject;
using engine::Handle;
using testing::ElementsAre;

namespace {

// ---- content types of the fixture ------------------------------------------------------------

struct Wallet {
    int coins = 7;
};

// A component with a value, a reference to another object's component and a sprite.
class Mover : public engine::Component {
public:
    float speed = 1;
    Handle<engine::Transform> target;
    const engine::Sprite* icon = nullptr;
    // Read from a list of template references; the checker cases use it to see that a bad entry is
    // reported with its index.
    std::vector<const engine::Template*> spawns;
    Wallet* wallet = nullptr;
    // Noted in Awake, because a look at wallet after the fact could not tell whether Inject ran
    // before Awake or after it.
    bool awokeInjected = false;

    void Inject(const engine::Resolver& r) override { wallet = r.TryResolve<Wallet>(); }

protected:
    void Awake() override { awokeInjected = wallet != nullptr; }
};

// Holds a reference to a Mover elsewhere in the same template, which lets a test see from which
// root an object path is resolved.
class Marker : public engine::Component {
public:
    std::string label;
    Handle<Mover> mover;
};

// Base of the records whose "$type" member names the class to create. Visit ties each member to
// its JSON name.
struct LevelInfo : engine::TaggedRecord {
    std::string Name;
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
    }
};
struct BattleInfo : LevelInfo {
    int Enemies = 0;
    template <class V>
    void Visit(V& v) {
        // Visits the base members first; without this call the Name of a battle record would not
        // be read.
        LevelInfo::Visit(v);
        v("Enemies", Enemies);
    }
};

// Carries no tag, so the caller chooses the type when loading. It is an aggregate, which lets a
// test start it as {"kept", 4}.
struct PlainRecord {
    std::string Name;
    int Order = 0;
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Order", Order);
    }
};

// The point a scene's installer reads from its settings.
struct SpawnPoint {
    Handle<GameObject> point;
    int count = 0;
};

// Sets up the names by which JSON refers to types: "type" for components and installers, "$type"
// for records. The reader functions ask for their fields by name, and a member no reader asks for,
// such as "sped" on a Mover, is expected to show up as an issue.
ContentRegistry MakeRegistry() {
    ContentRegistry r;
    // Brings in the engine's own components, among them the WorldVisual that the checker tests
    // use.
    engine::RegisterEngineComponents(r.components);
    r.components.Register<Mover>("Mover", [](Mover& m, engine::FieldReader& f) {
        f.Read("speed", m.speed);
        f.ReadComponent("target", m.target);
        f.ReadSprite("icon", m.icon);
        f.ReadTemplates("spawns", m.spawns);
    });
    r.components.Register<Marker>("Marker", [](Marker& m, engine::FieldReader& f) {
        f.Read("label", m.label);
        f.ReadComponent("mover", m.mover);
    });
    r.records.Register<LevelInfo>("LevelInfo");
    r.records.Register<BattleInfo>("BattleInfo");
    r.installers.Register("SpawnInstaller", [](Context& c, engine::FieldReader& f) {
        // Filled first and bound last, because the binding takes over ownership and leaves this
        // pointer empty.
        auto spawn = std::make_unique<SpawnPoint>();
        f.ReadObject("point", spawn->point);
        f.Read("count", spawn->count);
        c.Bind<SpawnPoint>().FromInstance(std::move(spawn));
        // Lets a Mover among the scene's objects find a Wallet when it is injected.
        c.Bind<Wallet>();
    });
    // Binds nothing: reading the field is enough to have a missing mixer reported at the
    // installer's place.
    r.installers.Register("MixerInstaller", [](Context&, engine::FieldReader& f) {
        std::shared_ptr<engine::AudioMixer> mixer;
        f.ReadMixer("mixer", mixer);
    });
    return r;
}

// The references run across the tree: the root's Marker points down to the Clerk, and the Clerk
// points to Door, which comes later in the list. They can therefore be resolved only once the
// objects they name exist. Paths start below the template's root, so "Shop" itself is not part of
// them.
const char* kShop = R"({
  "name": "Shop", "layer": "Default",
  "components": [{"type": "Marker", "fields": {"label": "front", "mover": {"object": "Counter/Clerk"}}}],
  "children": [
    {"name": "Counter", "transform": {"position": [1, 0, 2]},
     "children": [
       {"name": "Clerk", "components": [{"type": "Mover", "fields": {
          "speed": 2.5, "target": {"object": "Door"}, "icon": {"sprite": "Coin"}}}]}
     ]},
    {"name": "Door", "active": false},
    {"template": "Templates/Sign", "name": "SignA", "transform": {"position": [5, 0, 0]}},
    {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
  ]
})";

// "Pole" exists below the sign but not directly below the shop, so the nested reference resolves
// only if the sign's own root is used.
const char* kSign = R"({
  "name": "Sign",
  "components": [{"type": "Marker", "fields": {"label": "sign", "mover": {"object": "Pole"}}}],
  "children": [{"name": "Pole", "components": [{"type": "Mover", "fields": {"speed": 9}}]}]
})";

// The rectangle is 64 by 64, the width the shop test reads from the icon; it just fits the 64 by
// 64 texture of the good tree.
const char* kSprites =
    R"({"texture": "Sprites/ui.png", "sprites": [{"name": "Coin", "rect": [0, 0, 64, 64]}]})";

// The first bytes of a PNG of the given size: all the check reads of a texture.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string h = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the text begins with zero bytes, which would otherwise
    // end it at once.
    h += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers with the highest byte first: 64 becomes the bytes 0, 0, 0, 64.
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            h += static_cast<char>((v >> shift) & 0xff);
    }
    return h;
}

class ResourceTest : public testing::Test {
protected:
    // The members are already built when this body runs, so the store exists before its folder
    // holds a file. That works because files are looked up when they are asked for, which also
    // lets the tests write more of them later.
    ResourceTest() {
        dir.Write("Templates/Shop.template.json", kShop);
        dir.Write("Templates/Sign.template.json", kSign);
        dir.Write("Sprites/_manifest.json", R"(["ui"])");
        dir.Write("Sprites/ui.sprites.json", kSprites);
    }

    // The order of the members matters, as they are built from top to bottom and destroyed in
    // reverse: the store uses the folder and the registry, the container uses the engine, and the
    // instantiator uses both engine and store.
    testsupport::TempFolder dir;
    ContentRegistry registry = MakeRegistry();
    engine::Engine engine;
    engine::Container container{engine};
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
};

}  // namespace

TEST_F(ResourceTest, TemplateWithNestedChildrenAndCrossReferencesInstantiates) {
    Context& level = container.CreateContext("Level");
    // Bound before the template is made, so that the Clerk's Inject finds a Wallet.
    level.Bind<Wallet>();
    level.Start();
    GameObject* shop = instantiator.Instantiate("Templates/Shop", level);
    ASSERT_NE(shop, nullptr);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(store.Issues().Empty()) << store.Issues().All().front().Describe();

    auto* marker = shop->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->label, "front");
    Mover* clerk = shop->GetTransform().Find("Counter/Clerk")->GetGameObject().GetComponent<Mover>();
    EXPECT_EQ(marker->mover.Get(), clerk);
    EXPECT_EQ(clerk->speed, 2.5f);
    // Door is inactive, and the reference to it is resolved all the same.
    EXPECT_EQ(clerk->target.Get(), shop->GetTransform().Find("Door"));
    ASSERT_NE(clerk->icon, nullptr);
    EXPECT_EQ(clerk->icon->width, 64);
    EXPECT_TRUE(clerk->awokeInjected);  // injected before its awake
    // The Clerk has no transform of its own, so its world position is that of Counter.
    EXPECT_TRUE(engine::Approximately(clerk->GetTransform().Position(), {1, 0, 2}));
    EXPECT_FALSE(shop->GetTransform().Find("Door")->GetGameObject().ActiveSelf());

    // The nested sign: renamed, moved, and its references resolved against its own root.
    GameObject& sign = shop->GetTransform().Find("SignA")->GetGameObject();
    EXPECT_TRUE(engine::Approximately(sign.GetTransform().LocalPosition(), {5, 0, 0}));
    auto* signMarker = sign.GetComponent<Marker>();
    ASSERT_NE(signMarker, nullptr);
    ASSERT_TRUE(signMarker->mover);
    EXPECT_EQ(signMarker->mover->speed, 9.0f);

    // The "rect" member gives the object a RectTransform in place of a plain Transform.
    auto* panel = dynamic_cast<engine::RectTransform*>(shop->GetTransform().Find("Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->AnchorMax(), engine::Vector2(1, 1));
}

TEST_F(ResourceTest, FoldersLoadInManifestOrder) {
    // Sorted as text, Location_10 would come before Location_2; the order of the manifest has to
    // win.
    dir.Write("Levels/_manifest.json", R"(["Location_1", "Location_2", "Location_10"])");
    for (const char* n : {"Location_1", "Location_2", "Location_10"}) {
        dir.Write(std::string("Levels/") + n + ".json", std::string(R"({"Name": ")") + n + R"("})");
    }
    std::vector<std::string> names;
    for (const auto& r : store.LoadRecords<PlainRecord>("Levels"))
        names.push_back(r.Name);
    EXPECT_THAT(names, ElementsAre("Location_1", "Location_2", "Location_10"));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(store.LoadRecords<PlainRecord>("Nowhere").empty());
}

TEST_F(ResourceTest, TaggedRecordsOfAFolderKeepTheirClass) {
    dir.Write("Infos/_manifest.json", R"(["a", "b"])");
    dir.Write("Infos/a.json", R"({"$type": "LevelInfo", "Name": "calm"})");
    dir.Write("Infos/b.json", R"({"$type": "BattleInfo", "Name": "siege", "Enemies": 4})");
    // The base type is asked for, and the "$type" in each file picks the class that is made. That
    // is why the second record can be cast to BattleInfo and has its Enemies read.
    auto infos = store.LoadTagged<LevelInfo>("Infos");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->Name, "calm");
    auto* battle = dynamic_cast<BattleInfo*>(infos[1].get());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->Enemies, 4);
}

TEST_F(ResourceTest, TextsAndPathsThatLeaveTheFolder) {
    dir.Write("Settings/Kit.txt", "hello");
    // The same file is found with or without its ending.
    EXPECT_EQ(store.ReadText("Settings/Kit"), "hello");
    EXPECT_EQ(store.ReadText("Settings/Kit.txt"), "hello");
    // Both ways out of the resource folder give no text: climbing with ".." and an absolute path.
    EXPECT_FALSE(store.ReadText("../etc/passwd"));
    EXPECT_FALSE(store.ReadText("/etc/passwd"));
    EXPECT_FALSE(store.Issues().Empty());
}

TEST_F(ResourceTest, SceneFileLoadsWithItsInstallers) {
    dir.Write("Scenes/_manifest.json", R"(["Level_1"])");
    // The installer's settings point at an object of the same scene. Unlike in a template, the
    // path begins with the name of a root object, as a scene can have several; here the second one
    // is a whole template.
    dir.Write("Scenes/Level_1.scene.json", R"({
      "name": "Level_1",
      "installers": [{"type": "SpawnInstaller", "settings": {"point": {"object": "World/Enter"}, "count": 3}}],
      "objects": [{"name": "World", "children": [{"name": "Enter"}]}, {"template": "Templates/Shop"}]
    })");
    engine::SceneManager scenes(engine, container);
    // Called after the manifest and the scene file are written, since this is what makes the scene
    // known by its name.
    engine::RegisterSceneFiles(scenes, store, instantiator);
    ASSERT_TRUE(scenes.IsRegistered("Level_1"));
    auto op = scenes.LoadAsync("Level_1", engine::LoadSceneMode::Single);
    // Loading moves on with the engine's frames. The limit of ten turns a load that never ends
    // into a failed check, not a test that hangs.
    for (int i = 0; i < 10 && !op->IsDone(); ++i)
        engine.Step(1.0 / 60);
    ASSERT_TRUE(op->IsDone());
    EXPECT_TRUE(store.Issues().Empty()) << store.Issues().All().front().Describe();

    // The installer bound its SpawnPoint in the scene's own context, so it is looked up there.
    Context* context = scenes.ContextOf(engine.ActiveScene());
    ASSERT_NE(context, nullptr);
    auto* spawn = context->TryResolve<SpawnPoint>();
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->count, 3);
    ASSERT_TRUE(spawn->point);
    EXPECT_EQ(spawn->point->Name(), "Enter");
    auto* clerk = engine.FindObjectOfType<Mover>();
    ASSERT_NE(clerk, nullptr);
    EXPECT_TRUE(clerk->awokeInjected);  // the scene's own bindings reached the scene's objects
}

TEST_F(ResourceTest, AStaticRecordThatDoesNotReadIsReportedAndLeftAsItWas) {
    struct Case {
        const char* what;
        std::string text;
        const char* path;
        const char* message;  // a part of it
    };
    // Where the text is not valid JSON, the path is the member the parser had got to: "Order" for
    // the number too large, "Name" for the text cut off after it, and empty where no member had
    // begun.
    const Case cases[] = {
        {"number beyond a double", R"({"Name": "n", "Order": 1e400})", "Order",
         "not valid JSON: number overflow"},
        {"member of the wrong type", R"({"Name": "n", "Order": "first"})", "Order",
         "holds the text \"first\" where an integer belongs"},
        {"not an object", R"(["Name"])", "", "expected a JSON object"},
        {"truncated", R"({"Name": "n")", "Name", "not valid JSON"},
        {"empty", "", "", "not valid JSON"},
        {"binary bytes", std::string("\x00\xff\x01{", 4), "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so old issues are removed; without this the count of one
        // would fail from the second case on.
        store.Issues().Clear();
        const std::string path = std::string("Levels/") + c.what;
        dir.Write(path + ".json", c.text);
        // Starts with values that none of the files holds, so a half-finished read would show.
        // With the wrong type for Order, the "n" for Name is readable by itself and must still not
        // reach the record.
        PlainRecord record{"kept", 4};
        EXPECT_FALSE(store.LoadRecord(path, record));
        EXPECT_EQ(record.Name, "kept");
        EXPECT_EQ(record.Order, 4);
        ASSERT_EQ(store.Issues().Size(), 1u);
        const engine::ResourceIssue& issue = store.Issues().All().front();
        // The issue names the real file with its ending, although the record was asked for without
        // it.
        EXPECT_EQ(issue.file, path + ".json");
        EXPECT_EQ(issue.path, c.path);
        EXPECT_NE(issue.message.find(c.message), std::string::npos) << issue.message;
    }
}

TEST_F(ResourceTest, AMixerIsLoadedOnceAndSharedByEveryReference) {
    dir.Write("Audio/Game.mixer.json", R"({"name": "Game", "groups": ["Core-SFX"],
        "parameters": [{"name": "CoreSFX", "value": -3}]})");
    auto first = store.FindMixer("Audio/Game");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->SetFloat("CoreSFX", -12));
    float db = 0;
    // A second load of the file would give its own -3 here; -12 shows that the mixer changed above
    // is handed out again.
    ASSERT_TRUE(store.FindMixer("Audio/Game")->GetFloat("CoreSFX", db));
    EXPECT_EQ(db, -12);
    EXPECT_EQ(store.FindMixer("Audio/Game")->FindGroup("Core-SFX"), first->FindGroup("Core-SFX"));
    // Has to come before the lookup of the missing mixer, which adds an issue of its own.
    EXPECT_TRUE(store.Issues().Empty());
    EXPECT_EQ(store.FindMixer("Audio/Nowhere"), nullptr);
    EXPECT_FALSE(store.Issues().Empty());
}

TEST(ResourceCheck, ReportsEachProblemWithItsFileAndPlace) {
    // The last two members give the place that the issue must name: the file, and the path inside
    // it.
    struct Case {
        const char* name;
        const char* file;
        const char* content;
        const char* expectFile;
        const char* expectPath;
    };
    // Paths follow the object tree: "E.Mover.icon" is a field of a component on the root,
    // "H.Mover.spawns[0]" the first entry of a list, and "F/[0]" the first child of F, which has
    // no name. The template that contains itself has to be reported at that child and not be
    // followed without end.
    const Case cases[] = {
        {"unknown component", "T/A.template.json", R"({"name": "A", "components": [{"type": "Nope"}]})",
         "T/A.template.json", "A.Nope"},
        {"missing reference", "T/B.template.json",
         R"({"name": "B", "components": [{"type": "Marker", "fields": {"mover": {"object": "Gone"}}}]})",
         "T/B.template.json", "B.Marker.mover"},
        {"wrong field type", "T/C.template.json",
         R"({"name": "C", "components": [{"type": "Mover", "fields": {"speed": "fast"}}]})",
         "T/C.template.json", "C.Mover.speed"},
        {"unknown field", "T/D.template.json",
         R"({"name": "D", "components": [{"type": "Mover", "fields": {"sped": 1}}]})", "T/D.template.json",
         "D.Mover.sped"},
        {"missing sprite", "T/E.template.json",
         R"({"name": "E", "components": [{"type": "Mover", "fields": {"icon": {"sprite": "Nope"}}}]})",
         "T/E.template.json", "E.Mover.icon"},
        {"missing template in a list", "T/H.template.json",
         R"({"name": "H", "components": [{"type": "Mover", "fields": {"spawns": [{"template": "T/Gone"}]}}]})",
         "T/H.template.json", "H.Mover.spawns[0]"},
        {"template containing itself", "T/F.template.json",
         R"({"name": "F", "children": [{"template": "T/F"}]})", "T/F.template.json", "F/[0]"},
        {"manifest names a missing file", "L/_manifest.json", R"(["here", "gone"])", "L/_manifest.json",
         "gone"},
        {"unknown record type", "R/x.json", R"({"$type": "Nope"})", "R/x.json", "$type"},
        {"record of the wrong shape", "R/y.json", R"({"$type": "BattleInfo", "Enemies": "many"})", "R/y.json",
         "Enemies"},
        {"malformed JSON", "R/z.json", R"({"Name": )", "R/z.json", "Name"},
        {"unknown installer", "Scenes/S.scene.json", R"({"name": "S", "installers": [{"type": "Nope"}]})",
         "Scenes/S.scene.json", "installers[0]"},
        {"unknown layer", "T/G.template.json", R"({"name": "G", "layer": "Nowhere"})", "T/G.template.json",
         "G.layer"},
        {"world sprite that makes no placeholder", "T/H.template.json",
         R"({"name": "H", "components": [{"type": "WorldVisual", "fields": {"spriteName": "__"}}]})",
         "T/H.template.json", "H.spriteName"},
        {"sheet texture that is no PNG", "Sprites/S.sprites.json",
         R"({"texture": "L/here.json", "sprites": []})", "Sprites/S.sprites.json", "texture"},
        {"sheet rectangle outside its texture", "Sprites/S.sprites.json",
         R"({"texture": "L/tiny.png", "sprites": [{"name": "Big", "rect": [0, 0, 64, 64]}]})",
         "Sprites/S.sprites.json", "sprites[0].rect"},
        {"mixer of the wrong shape", "Audio/M.mixer.json", R"({"name": "M", "groups": "Music"})",
         "Audio/M.mixer.json", "groups"},
        {"missing mixer", "Scenes/S.scene.json",
         R"({"name": "S", "installers": [{"type": "MixerInstaller", "settings": {"mixer": {"mixer": "Audio/Gone"}}}]})",
         "Scenes/S.scene.json", "installers[0].MixerInstaller.mixer"},
    };
    const ContentRegistry registry = MakeRegistry();
    for (const Case& c : cases) {
        // A new folder for each case keeps its broken file away from the next; some cases also use
        // the same file name.
        testsupport::TempFolder dir;
        // Two files that cases refer to. here.json is the manifest entry that does exist and also
        // the texture that is no PNG; tiny.png measures 32 by 32, too small for a rectangle of 64
        // by 64.
        dir.Write("L/here.json", "{}");
        dir.Write("L/tiny.png", PngHeader(32, 32));
        dir.Write(c.file, c.content);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        bool found = false;
        // Only the expected issue is looked for, so a case may raise others beside it without
        // failing.
        for (const auto& i : issues.All())
            found |= i.file == c.expectFile && i.path == c.expectPath;
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

// Every broken file in one folder: the check names each file and member and goes on to the next.
TEST(ResourceCheck, BrokenScenesTemplatesAndSheetsAreIssuesAndTheCheckGoesOn) {
    struct Case {
        const char* file;
        std::string content;
        const char* path;
        const char* message;  // a part of it
    };
    // The length is given because the first byte is zero and would otherwise leave an empty text,
    // which is a case of its own.
    const std::string binary("\x00\xff\x01{", 4);
    // For text that breaks off, the path names the element the parser was about to read: after
    // "objects": [ that is "objects[0]", although nothing stands there yet.
    const Case cases[] = {
        {"Scenes/NameNumber.scene.json", R"({"name": 5})", "name",
         "holds the integer 5 where a text belongs"},
        {"Scenes/Frames.scene.json", R"({"name": "Frames", "loadFrames": 1e400})", "loadFrames",
         "not valid JSON: number overflow"},
        {"Scenes/Settings.scene.json",
         R"({"name": "Settings", "installers": [{"type": "SpawnInstaller", "settings": 3}]})",
         "installers[0].settings", "expected an object"},
        {"Scenes/Cut.scene.json", R"({"name": "Cut", "objects": [)", "objects[0]", "not valid JSON"},
        {"Scenes/Empty.scene.json", "", "", "not valid JSON"},
        {"Scenes/Bytes.scene.json", binary, "", "not valid JSON"},
        {"T/NameList.template.json", R"({"name": ["Sign"]})", "name", "holds array where a text belongs"},
        {"T/Far.template.json", R"({"name": "Far", "transform": {"position": [1e400, 0, 0]}})",
         "transform.position[0]", "not valid JSON: number overflow"},
        {"T/Cut.template.json", R"({"name": "Cut")", "name", "not valid JSON"},
        {"T/Empty.template.json", "", "", "not valid JSON"},
        {"T/Bytes.template.json", binary, "", "not valid JSON"},
        {"Sprites/listed.sprites.json", R"({"texture": 5, "sprites": [{"name": "Listed"}]})", "texture",
         "holds the integer 5 where a text belongs"},
        {"Sprites/unlisted.sprites.json", R"({"texture": {"png": "a.png"}, "sprites": []})", "texture",
         "holds object where a text belongs"},
        {"Sprites/far.sprites.json",
         R"({"texture": "t.png", "sprites": [{"name": "Far", "rect": [0, 1e400]}]})", "sprites[0].rect[1]",
         "not valid JSON: number overflow"},
        {"Sprites/cut.sprites.json", R"({"texture": "t.png", "sprites": [)", "sprites[0]", "not valid JSON"},
    };
    testsupport::TempFolder dir;
    // unlisted.sprites.json is not named here, and its wrong texture member is expected to be
    // reported all the same.
    dir.Write("Sprites/_manifest.json", R"(["listed", "far", "cut"])");
    for (const Case& c : cases)
        dir.Write(c.file, c.content);
    // Runs once, after all the files are in place, so a file that stopped the check early would
    // leave later cases without their issue.
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> found;
        for (const auto& i : issues.All()) {
            if (i.file == c.file && i.path == c.path)
                found.push_back(i.message);
        }
        // Exactly one issue for each place, so a sheet must not be reported twice for being both
        // in the folder and in the manifest. When this fails with a list that is not empty, there
        // are at least two entries, so found[1] exists.
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "no issue" : found[1]);
        EXPECT_NE(found[0].find(c.message), std::string::npos) << found[0];
    }
}

TEST(ResourceCheck, AGoodTreeHasNoProblems) {
    testsupport::TempFolder dir;
    dir.Write("Templates/Shop.template.json", kShop);
    dir.Write("Templates/Sign.template.json", kSign);
    dir.Write("Sprites/_manifest.json", R"(["ui"])");
    dir.Write("Sprites/ui.sprites.json", kSprites);
    // The check reads the size of a texture and compares the sprite rectangles with it, so this
    // folder needs the PNG, which the fixture of the loading tests does without.
    dir.Write("Sprites/ui.png", PngHeader(64, 64));
    // A world sprite without art is no problem as long as a placeholder can be made from its name,
    // which the "__" in the cases above does not allow.
    dir.Write(
        "Templates/Stall.template.json",
        R"({"name": "Stall", "components": [{"type": "WorldVisual", "fields": {"spriteName": "NoArtYet"}}]})");
    dir.Write("Infos/_manifest.json", R"(["a"])");
    dir.Write("Infos/a.json", R"({"$type": "LevelInfo", "Name": "calm"})");
    const auto issues = engine::CheckResources(dir.Path(), MakeRegistry());
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST_F(ResourceTest, ABrokenTemplateAtRunTimeGivesAClearErrorAndNoCrash) {
    // Two faults in one file, an unknown component type and a number where the list of children
    // belongs. Each leaves one issue, which makes the 2 below.
    dir.Write("Templates/Bad.template.json",
              R"({"name": "Bad", "components": [{"type": "Nope"}], "children": 3})");
    Context& level = container.CreateContext("Level");
    level.Start();
    GameObject* bad = instantiator.Instantiate("Templates/Bad", level);
    ASSERT_NE(bad, nullptr);  // what could be made is made
    EXPECT_EQ(store.Issues().Size(), 2u);
    // With no file there is nothing to make, so the result is null, and a caller has to check for
    // it.
    EXPECT_EQ(instantiator.Instantiate("Templates/Missing", level), nullptr);
}
