/*
 * Writes small JSON trees into a temporary folder and checks what the static data code makes of
 * them. The lookup tests read records through a StaticDataService over a ResourceStore, which
 * knows classes and components by the names registered in MakeRegistry. The sprite and effect
 * tests go through static managers that are handed a pointer to a store, so that pointer must be
 * taken back before the store ends. The last tests run CheckResources straight on a folder,
 * without a service, and look at the issues it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/enums/RarityType.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/factories/DataUnit.h"
#include "infrastructure/helpers/InfrastructureComponents.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/staticdata/EffectsManager.h"
#include "infrastructure/staticdata/SpriteManager.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "level/units/UnitBase.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using game::StaticDataService;
using game::WorkshopType;

// A record keyed by workshop, and one of another class under the same key type.
struct ShopRecord : game::IStaticData<WorkshopType> {
    std::string Name;
    // The names passed to the visitor are the keys of the JSON file, so they must match what Shop
    // writes.
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Name", Name);
    }
};
struct OtherShopRecord : game::IStaticData<WorkshopType> {
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
    }
};

// A record whose template must carry a Marker at its root.
class Marker : public engine::Component {};
// Derives from UnitBase so that a template can have the unit body a DataUnit needs at its root;
// the good tree at the end uses it.
class UnitBody : public game::UnitBase {};
struct MarkedRecord : game::IStaticDataWithTemplate<WorkshopType, Marker> {
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Template", Template);
    }
};

// The registered strings are what the test files put in "$type" and in a component's "type", so
// renaming one here means changing the JSON too. DataUnit and ParticleSystem are used below
// without being added by name here.
engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterInfrastructureComponents(r);
    r.records.Register<ShopRecord>("ShopRecord");
    r.records.Register<OtherShopRecord>("OtherShopRecord");
    r.records.Register<MarkedRecord>("MarkedRecord");
    r.components.Register<Marker>("Marker");
    r.components.Register<UnitBody>("UnitBody");
    return r;
}

// Joins plain strings, so type and name go in unescaped and must not hold quotes or backslashes.
// Shop("Axe", "x") gives {"$type": "ShopRecord", "Type": "Axe", "Name": "x"}.
std::string Shop(const char* type, const char* name) {
    return std::string(R"({"$type": "ShopRecord", "Type": ")") + type + R"(", "Name": ")" + name + "\"}";
}

class StaticDataLookups : public ::testing::Test {
protected:
    // The members, store included, are built before this body runs, so the store is made over a
    // folder that is still empty. The files only have to be there by the first call of Service().
    StaticDataLookups() {
        // Listed out of name order: the manifest decides.
        dir.Write("StaticData/Workshops/_manifest.json", R"(["Second", "Dagger", "First", "Other", "Unit"])");
        dir.Write("StaticData/Workshops/Second.json", Shop("Axe", "second in the folder"));
        dir.Write("StaticData/Workshops/Dagger.json", Shop("Dagger", "dagger"));
        dir.Write("StaticData/Workshops/First.json", Shop("Axe", "third in the folder"));
        dir.Write("StaticData/Workshops/Other.json", R"({"$type": "OtherShopRecord", "Type": "Sword"})");
        // Keyed by the wrong enumeration for this folder: left out.
        dir.Write("StaticData/Workshops/Unit.json",
                  R"({"$type": "DataUnit", "Type": "Cashier", "Template": "Templates/Cashier"})");
    }

    // Built on first use, because building the service loads the folders and logs what is left
    // out. A test that wants those messages must open its LogCapture before the first call.
    StaticDataService& Service() {
        if (!service)
            service = std::make_unique<StaticDataService>(store);
        return *service;
    }

    // The order of these members matters: the store is built from dir and registry, the service
    // from the store. They end in reverse, so the service goes before the store it uses.
    testsupport::TempFolder dir;
    engine::ContentRegistry registry = MakeRegistry();
    engine::ResourceStore store{dir.Path(), registry};
    std::unique_ptr<StaticDataService> service;
};

TEST_F(StaticDataLookups, GetDataFindsTheFirstRecordOfTheKeyInLoadOrder) {
    const ShopRecord* axe = Service().GetData<ShopRecord>(WorkshopType::Axe);
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->Name, "second in the folder");
    EXPECT_EQ(Service().GetData<ShopRecord>(WorkshopType::Dagger)->Name, "dagger");
    EXPECT_EQ(Service().GetData<ShopRecord>(WorkshopType::Bo), nullptr);
    // Folders that are missing load nothing.
    EXPECT_EQ(Service().GetData<game::DataUnit>(game::UnitType::Cashier), nullptr);
}

TEST_F(StaticDataLookups, ARecordOfAnotherClassIsNoneAndLogged) {
    testsupport::LogCapture log;
    // The key Sword exists, but its record is an OtherShopRecord. The class has to fit as well as
    // the key, so the answer is null and not a pointer to the wrong type.
    EXPECT_EQ(Service().GetData<ShopRecord>(WorkshopType::Sword), nullptr);
    EXPECT_TRUE(log.Contains("WorkshopType Sword is not of the asked class"));
    ASSERT_NE(Service().GetData<OtherShopRecord>(WorkshopType::Sword), nullptr);
}

TEST_F(StaticDataLookups, ArraysAndDictionariesKeepLoadOrder) {
    std::vector<std::string> names;
    for (const OtherShopRecord* r : Service().GetAllDataArray<WorkshopType, OtherShopRecord>())
        names.push_back(engine::EnumToString(r->Type));
    EXPECT_EQ(names, (std::vector<std::string>{"Sword"}));

    // The array call above has already built the service, so what is captured from here on comes
    // from GetAllData and not from loading.
    testsupport::LogCapture log;
    const auto shops = Service().GetAllData<WorkshopType, ShopRecord>();
    std::vector<std::string> keys;
    for (const auto& [key, record] : shops)
        keys.push_back(engine::EnumToString(key) + ": " + record->Name);
    // The second Axe is kept out and reported instead of breaking the call.
    EXPECT_EQ(keys, (std::vector<std::string>{"Axe: second in the folder", "Dagger: dagger"}));
    EXPECT_TRUE(log.Contains("the key WorkshopType Axe is found twice"));
}

TEST_F(StaticDataLookups, KindsThatWereNeverLoadedGiveNothing) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((Service().GetAllDataArray<game::RarityType, ShopRecord>().empty()));
    EXPECT_EQ(Service().GetData<ShopRecord>(game::RarityType::Epic), nullptr);
}

TEST_F(StaticDataLookups, RecordsKeyedByAnotherTypeAndSecondLoadsAreRefused) {
    testsupport::LogCapture log;
    Service();
    EXPECT_TRUE(log.Contains("a record of 'StaticData/Workshops' is keyed by UnitType, not by WorkshopType"));
    log.Clear();
    dir.Write("StaticData/More/_manifest.json", R"(["Bo"])");
    dir.Write("StaticData/More/Bo.json", Shop("Bo", "bo"));
    // WorkshopType has its records already, so the whole load is refused and nothing is merged: Bo
    // stays unknown.
    Service().Load<WorkshopType>("StaticData/More");
    EXPECT_TRUE(log.Contains("the records keyed by WorkshopType are loaded already"));
    EXPECT_EQ(Service().GetData<ShopRecord>(WorkshopType::Bo), nullptr);
    // A key type that was not loaded yet can be.
    Service().Load<game::RarityType>("StaticData/More");
    // Bo.json is keyed by WorkshopType, so under RarityType it is left out and the list is empty.
    EXPECT_TRUE((Service().GetAllDataArray<game::RarityType, ShopRecord>().empty()));
}

class SharedSprites : public ::testing::Test {
protected:
    SharedSprites() {
        dir.Write("Sprites/_manifest.json", R"(["ui"])");
        dir.Write("Sprites/ui.sprites.json", R"({"texture": "Sprites/ui.png", "sprites": [
            {"name": "coin", "rect": [0, 0, 32, 32]}, {"name": "gem", "rect": [32, 0, 16, 16]}]})");
        // Gold appears twice with different sprites, so the result shows which entry wins. Crystal
        // names a sprite the sheet does not have, and Ingot is a plain good entry.
        dir.Write("StaticData/DataSprites.json", R"({"Sprites": [
            {"SpriteId": "Gold", "Sprite": "coin"}, {"SpriteId": "Gold", "Sprite": "gem"},
            {"SpriteId": "Crystal", "Sprite": "nowhere"}, {"SpriteId": "Ingot", "Sprite": "gem"}]})");
        game::SpriteManager::SetSource(&store);
    }
    // The source is static and outlives the fixture. This body runs before the members end, so the
    // manager lets go of the store while the store still exists.
    ~SharedSprites() override { game::SpriteManager::SetSource(nullptr); }

    testsupport::TempFolder dir;
    engine::ContentRegistry registry = MakeRegistry();
    engine::ResourceStore store{dir.Path(), registry};
};

TEST_F(SharedSprites, IdsFindTheirSpritesOnFirstUse) {
    // Opened before the first lookup: the table is read on first use, and messages logged then
    // would otherwise be missed.
    testsupport::LogCapture log;
    const engine::Sprite* gold = game::SpriteExtensions::Get(game::SpriteId::Gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "coin");  // the first of the two
    EXPECT_EQ(game::SpriteManager::GetSprite(game::SpriteId::Ingot)->name, "gem");
    EXPECT_EQ(game::SpriteManager::GetSprite(game::SpriteId::Crystal), nullptr);
    EXPECT_EQ(game::SpriteManager::GetSprite(game::SpriteId::None), nullptr);
    EXPECT_TRUE(log.Contains("the sprite id Gold is listed twice"));
    EXPECT_TRUE(log.Contains("no sprite named 'nowhere' for Crystal"));
}

TEST_F(SharedSprites, EffectsFindTheirTemplatesAndParticles) {
    dir.Write("StaticData/DataEffects.json", R"({"Effects": [{"Id": "None", "Template": "Effects/Spark"}]})");
    dir.Write("Effects/Spark.template.json",
              R"({"name": "Spark", "components": [{"type": "ParticleSystem"}]})");
    game::EffectsManager::SetSource(&store);
    ASSERT_NE(game::EffectsManager::GetEffect(game::EffectId::None), nullptr);
    EXPECT_EQ(game::EffectsManager::GetParticle(game::EffectId::None),
              game::EffectsManager::GetEffect(game::EffectId::None));

    // The same template without its ParticleSystem, read through a new store so that nothing from
    // the first one is seen again. The effect is still found but has no particle.
    dir.Write("Effects/Spark.template.json", R"({"name": "Spark"})");
    engine::ResourceStore fresh{dir.Path(), registry};
    game::EffectsManager::SetSource(&fresh);
    EXPECT_NE(game::EffectsManager::GetEffect(game::EffectId::None), nullptr);
    EXPECT_EQ(game::EffectsManager::GetParticle(game::EffectId::None), nullptr);
    // The store named fresh ends with this test, and the fixture's destructor clears only the
    // SpriteManager, so the EffectsManager must drop its pointer here.
    game::EffectsManager::SetSource(nullptr);
}

// The resource check finds the static data's content errors before they reach play.
TEST(StaticDataCheck, ReportsEachContentError) {
    struct File {
        const char* path;
        const char* content;
    };
    struct Case {
        const char* name;
        std::vector<File> files;
        const char* expectFile;
        const char* expectPath;
    };
    const char* unitManifest = R"(["A", "B"])";
    const char* cashier = R"({"$type": "DataUnit", "Type": "Cashier", "Template": "Templates/Unit"})";
    // For duplicates the issue is expected at the later use, B.json or entry 1, and not at the one
    // that came first.
    const Case cases[] = {
        {"a key used twice",
         {{"StaticData/Units/_manifest.json", unitManifest},
          {"StaticData/Units/A.json", cashier},
          {"StaticData/Units/B.json", cashier}},
         "StaticData/Units/B.json",
         "Type"},
        {"a missing template",
         {{"StaticData/Units/_manifest.json", R"(["A"])"},
          {"StaticData/Units/A.json",
           R"({"$type": "DataUnit", "Type": "Player", "Template": "Templates/Gone"})"}},
         "StaticData/Units/A.json",
         "Template"},
        {"a unit template without a unit body at its root",
         {{"StaticData/Units/_manifest.json", R"(["A"])"},
          {"StaticData/Units/A.json",
           R"({"$type": "DataUnit", "Type": "Player", "Template": "Templates/Marked"})"}},
         "StaticData/Units/A.json",
         "Template"},
        {"a template without the record's component",
         {{"StaticData/Workshops/_manifest.json", R"(["A"])"},
          {"StaticData/Workshops/A.json",
           R"({"$type": "MarkedRecord", "Type": "Axe", "Template": "Templates/Unit"})"}},
         "StaticData/Workshops/A.json",
         "Template"},
        {"a record keyed by another enumeration",
         {{"StaticData/Units/_manifest.json", R"(["A"])"},
          {"StaticData/Units/A.json", R"({"$type": "ShopRecord", "Type": "Axe"})"}},
         "StaticData/Units/A.json",
         "Type"},
        {"a record without its class",
         {{"StaticData/Units/_manifest.json", R"(["A"])"},
          {"StaticData/Units/A.json", R"({"Type": "Player"})"}},
         "StaticData/Units/A.json",
         "$type"},
        {"a sprite id listed twice",
         {{"StaticData/DataSprites.json",
           R"({"Sprites": [{"SpriteId": "Gold", "Sprite": "coin"}, {"SpriteId": "Gold", "Sprite": "coin"}]})"}},
         "StaticData/DataSprites.json",
         "Sprites[1].SpriteId"},
        {"a missing sprite",
         {{"StaticData/DataSprites.json", R"({"Sprites": [{"SpriteId": "Gold", "Sprite": "gone"}]})"}},
         "StaticData/DataSprites.json",
         "Sprites[0].Sprite"},
        {"a malformed sprite record",
         {{"StaticData/DataSprites.json", R"({"Sprites": [{"SpriteId": "Golden", "Sprite": "coin"}]})"}},
         "StaticData/DataSprites.json",
         "Sprites[0].SpriteId"},
        {"an effect id listed twice",
         {{"StaticData/DataEffects.json", R"({"Effects": [{"Id": "None", "Template": "Templates/Unit"},
                                                         {"Id": "None", "Template": "Templates/Unit"}]})"}},
         "StaticData/DataEffects.json",
         "Effects[1].Id"},
        {"an effect without its template",
         {{"StaticData/DataEffects.json", R"({"Effects": [{"Id": "None", "Template": "Templates/Gone"}]})"}},
         "StaticData/DataEffects.json",
         "Effects[0].Template"},
    };
    const engine::ContentRegistry registry = MakeRegistry();
    for (const Case& c : cases) {
        // A new folder for each case, since the cases reuse the same paths and a file left over
        // from one would change the next.
        testsupport::TempFolder dir;
        // Unit has no components and Marked has only a Marker, so each is the wrong template for
        // some case. Templates/Gone is never written, which makes it the missing one.
        dir.Write("Templates/Unit.template.json", R"({"name": "Unit"})");
        dir.Write("Templates/Marked.template.json",
                  R"({"name": "Marked", "components": [{"type": "Marker"}]})");
        dir.Write("Sprites/_manifest.json", R"(["ui"])");
        dir.Write("Sprites/ui.sprites.json",
                  R"({"texture": "Sprites/ui.png", "sprites": [{"name": "coin"}]})");
        for (const File& f : c.files)
            dir.Write(f.path, f.content);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        bool found = false;
        // Other issues may come along with the expected one: in the first case the cashier's
        // template also has no unit body. So one match among all of them is enough.
        for (const auto& i : issues.All())
            found |= i.file == c.expectFile && i.path == c.expectPath;
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

// The counterpart of the cases above: the keys differ, the units' template has a unit body, and
// Templates/Unit carries the Marker that MarkedRecord asks for.
TEST(StaticDataCheck, AGoodTreeHasNoProblems) {
    testsupport::TempFolder dir;
    dir.Write("Templates/Unit.template.json", R"({"name": "Unit", "components": [{"type": "Marker"}]})");
    dir.Write("Templates/UnitBody.template.json",
              R"({"name": "UnitBody", "components": [{"type": "UnitBody"}]})");
    dir.Write("Sprites/_manifest.json", R"(["ui"])");
    dir.Write("Sprites/ui.sprites.json", R"({"texture": "Sprites/ui.png", "sprites": [{"name": "coin"}]})");
    dir.Write("StaticData/DataSprites.json", R"({"Sprites": [{"SpriteId": "Gold", "Sprite": "coin"}]})");
    dir.Write("StaticData/Units/_manifest.json", R"(["A", "B"])");
    dir.Write("StaticData/Units/A.json",
              R"({"$type": "DataUnit", "Type": "Cashier", "Template": "Templates/UnitBody"})");
    dir.Write("StaticData/Units/B.json",
              R"({"$type": "DataUnit", "Type": "Player", "Template": "Templates/UnitBody"})");
    dir.Write("StaticData/Workshops/_manifest.json", R"(["Axe"])");
    dir.Write("StaticData/Workshops/Axe.json",
              R"({"$type": "MarkedRecord", "Type": "Axe", "Template": "Templates/Unit"})");
    const auto issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The streamed message is evaluated only when the expectation fails, which means there is at
    // least one issue, so front() has an element to describe.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

}  // namespace
