/*
 * Teaches the content system to read workshop records and components, and checks them. The checker
 * first maps the listed records by type, then checks each one, then builds the listed scenes and
 * tests their purchase spots against that map. Its findings go to the context's store, while
 * errors met on rereading files or building test objects stay in muted lists. Test objects are
 * built in the active scene, which is unloaded afterwards, so no pointer to them may be kept
 * across checks.
 */
#include "level/workshops/WorkshopContent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "level/boosts/BoostEffect.h"
#include "level/workshops/CreationPoint.h"
#include "level/workshops/DataBattleWorkshop.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/StaffPresenter.h"
#include "level/workshops/TableCreator.h"
#include "level/workshops/WorkShopCreator.h"
#include "level/workshops/Workshop.h"
#include "level/workshops/WorkshopPresenter.h"

namespace game {

namespace {

std::string TypeName(WorkshopType type) {
    return engine::EnumToString(type);
}

template <typename T>
void ReadReference(engine::FieldReader& f, std::string_view name, engine::Handle<T>& out) {
    f.ReadComponent(name, out);
}

// The largest slot count a record's stars reach; 1 before the first star.
int MostSlots(const DataWorkshop& record) {
    // Starting at 1 makes a record without stars still ask for one slot. Stars with NumBuild 1, 3
    // and 2 give 3: the largest counts, not the last.
    int most = 1;
    for (const DataStar& star : record.DataStars())
        most = std::max(most, star.NumBuild);
    return most;
}

// Serves for one pass. It keeps a reference to the context, and its record map points at objects
// owned by Run, so nothing in it may be used after Run returns.
class WorkshopChecker {
public:
    // scratch_ reads the same root with the same registry as the context's store but has its own
    // issue list, so rereading a file doesn't report its errors twice.
    explicit WorkshopChecker(engine::ContentCheckContext& c)
        : c_(c), scratch_(c.store.Root(), c.store.Registry()) {
        // The file pass reported what is wrong inside the files already.
        scratch_.Issues().SetLogging(false);
        ignored_.SetLogging(false);
    }

    void Run() {
        const std::string folder(AssetPath::DataWorkshops);
        // Owns the records until Run ends, because records_ holds bare pointers to them. Moving a
        // pointer in or growing the vector leaves the records themselves in place.
        std::vector<std::pair<std::string, std::shared_ptr<engine::TaggedRecord>>> records;
        for (const std::string& entry : scratch_.Manifest(folder)) {
            const std::string file = folder + "/" + entry + ".json";
            if (!scratch_.Exists(file))
                continue;  // the manifest check reports it
            auto record = scratch_.ReadTagged(file);
            if (const auto* workshop = dynamic_cast<const DataWorkshop*>(record.get())) {
                // emplace keeps the first entry of a type. If two files share a type, both go
                // through Check, but spots are compared with the one listed first.
                records_.emplace(workshop->Type, workshop);
                records.emplace_back(file, std::move(record));
            }
        }
        // This has to be a second loop: Check looks up order steps in records_, and a step made by
        // a workshop listed later would be reported while the map was still filling.
        for (const auto& [file, record] : records)
            Check(file, static_cast<const DataWorkshop&>(*record));
        for (const std::string& name : scratch_.Manifest("Scenes")) {
            if (const engine::SceneFile* scene = scratch_.FindScene(name))
                CheckSpots(*scene);
        }
    }

private:
    void Check(const std::string& file, const DataWorkshop& record) {
        for (const WorkshopRecordProblem& p : ValidateWorkshop(record))
            Issue(file, p.path, p.message);
        CheckSprite(file, "icon", record.Icon());
        CheckSprite(file, "dataOrder.icon", record.DataOrder().Icon);
        CheckTemplate(file, "itemModel", record.ItemModel());
        // CheckTemplate returns false for an empty or missing path, so the template is not built
        // then and a missing file gives one issue, not two.
        if (CheckTemplate(file, "creationPoint", record.CreationPoint()) &&
            !RootHas<CreationPoint>(record.CreationPoint()))
            Issue(file, "creationPoint",
                  "the root of '" + record.CreationPoint() + "' lacks a CreationPoint");
        const auto& steps = record.DataOrder().Orders;
        for (size_t i = 0; i < steps.size(); ++i) {
            // With records for types A and B, the order A, C, B gives one issue, at
            // dataOrder.orders[1].
            if (!records_.contains(steps[i]))
                Issue(file, "dataOrder.orders[" + std::to_string(i) + "]",
                      "no workshop record of the type " + TypeName(steps[i]) + " makes this step");
        }
        if (const auto* battle = dynamic_cast<const DataBattleWorkshop*>(&record)) {
            CheckTemplate(file, "extraItemModel", battle->ExtraItemModel());
            CheckTemplate(file, "skin", battle->Skin());
        }
    }

    // What the check needs of one purchase spot once its scene is gone.
    struct Spot {
        std::string where;
        WorkshopType type;
        const engine::Template* workshop;
        const engine::Template* presenter;
        size_t points;
    };

    // Every purchase spot of the scene: its record, enough slot positions for its last star, and
    // templates whose roots carry what the spot makes of them.
    void CheckSpots(const engine::SceneFile& scene) {
        std::vector<engine::GameObject*> roots;
        for (const engine::ObjectSpec& spec : scene.Objects())
            roots.push_back(&c_.instantiator.Build(spec, scene.File(), nullptr, ignored_));
        // Fields left pending by Build are filled here, so this comes after the last root is built
        // and before the spots are copied.
        c_.instantiator.ReadPendingFields(ignored_);
        std::vector<Spot> spots;
        for (engine::GameObject* root : roots) {
            for (const WorkShopCreator* s : root->GetComponentsInChildren<WorkShopCreator>(true))
                spots.push_back({s->GetGameObject().Name() + ".WorkShopCreator", s->Type, s->WorkshopTemplate,
                                 s->WorkshopPresenterTemplate, s->Points.size()});
        }
        // The unload stands between the two loops because CheckSpot builds templates in the active
        // scene and unloads it again, which would remove the creators in the middle of the walk.
        c_.engine.UnloadNow(c_.engine.ActiveScene());
        for (const Spot& spot : spots)
            CheckSpot(scene.File(), spot);
    }

    // The template tests don't stop the check, so one spot can give several issues in one run.
    // Only a type without a record ends it early, as the last tests need that record.
    void CheckSpot(const std::string& file, const Spot& spot) {
        const std::string& where = spot.where;
        if (!spot.workshop) {
            Issue(file, where + ".workshopTemplate", "a purchase spot needs its workshop's template");
        } else if (!RootHas<Workshop>(*spot.workshop)) {
            Issue(file, where + ".workshopTemplate", "the template's root lacks a Workshop");
        }
        if (!spot.presenter) {
            Issue(file, where + ".workshopPresenter",
                  "a purchase spot needs the template of its slot crates");
        } else if (!RootHas<WorkshopPresenter>(*spot.presenter)) {
            Issue(file, where + ".workshopPresenter", "the template's root lacks a WorkshopPresenter");
        }
        const auto found = records_.find(spot.type);
        if (found == records_.end()) {
            Issue(file, where + ".dataWorkshop", "no workshop record of the type " + TypeName(spot.type));
            return;
        }
        const DataWorkshop& record = *found->second;
        if (record.CreationPoint().empty())
            Issue(file, where + ".dataWorkshop",
                  "the record of " + TypeName(spot.type) + " names no creationPoint template for its slots");
        const int most = MostSlots(record);
        // Stars that go up to 4 slots and a spot with 3 points give an issue; 4 or more points
        // pass. The cast loses nothing, since most is at least 1.
        if (spot.points < static_cast<size_t>(most))
            Issue(file, where + ".points",
                  std::to_string(spot.points) + " slot points for the " + std::to_string(most) +
                      " slots the stars of " + TypeName(spot.type) + " reach");
    }

    template <typename T>
    bool RootHas(const std::string& templatePath) {
        const engine::Template* t = c_.store.FindTemplate(templatePath);
        return t && RootHas<T>(*t);
    }

    // Builds the template and looks at its root, so a T on a child does not count. The answer is
    // taken before the unload, which destroys root. The unload clears the whole active scene, so
    // call this only when nothing built there is still needed.
    template <typename T>
    bool RootHas(const engine::Template& t) {
        engine::GameObject& root = c_.instantiator.Build(t, nullptr, ignored_);
        c_.instantiator.ReadPendingFields(ignored_);
        const bool has = root.GetComponent<T>() != nullptr;
        c_.engine.UnloadNow(c_.engine.ActiveScene());
        return has;
    }

    void CheckSprite(const std::string& file, const std::string& path, const std::string& name) {
        if (!name.empty() && !c_.store.FindSprite(name))
            Issue(file, path, "no sprite named '" + name + "'");
    }

    // Whether a named template exists; an empty name is fine.
    bool CheckTemplate(const std::string& file, const std::string& path, const std::string& templatePath) {
        if (templatePath.empty())
            return false;
        if (c_.store.Exists(templatePath + ".template.json"))
            return true;
        Issue(file, path, "no template at '" + templatePath + "'");
        return false;
    }

    // Writes to the context's store, not to scratch_, whose issues are dropped with the checker.
    void Issue(const std::string& file, std::string path, std::string message) {
        c_.store.Issues().Add(file, std::move(path), std::move(message));
    }

    engine::ContentCheckContext& c_;
    engine::ResourceStore scratch_;
    engine::ResourceIssues ignored_;
    std::map<WorkshopType, const DataWorkshop*> records_;
};

// The quoted keys are the names content files use, odd spellings included, so changing one here
// means changing the files too.
void RegisterWorkshopComponents(engine::ComponentRegistry& c) {
    c.Register<WorkShopCreator>("WorkShopCreator", [](WorkShopCreator& s, engine::FieldReader& f) {
        f.Read("dataWorkshop", s.Type);
        f.ReadTemplate("workshopTemplate", s.WorkshopTemplate);
        f.ReadTemplate("workshopPresenter", s.WorkshopPresenterTemplate);
        f.ReadComponents("points", s.Points);
        f.Read("isFirstOrder", s.IsFirstOrder);
        ReadReference(f, "collider", s.Collider);
        f.ReadObject("square", s.Square);
        ReadReference(f, "buyInfo", s.BuyInfo);
        // Content names transforms while the creator keeps game objects, so they are read into a
        // local list and converted. The old list is cleared only when the read succeeds.
        std::vector<engine::Handle<engine::Transform>> hidden;
        if (f.ReadComponents("hidenObjects", hidden)) {
            s.HidenObjects.clear();
            for (const auto& t : hidden)
                s.HidenObjects.emplace_back(&t.Get()->GetGameObject());
        }
    });
    c.Register<Workshop>("Workshop", [](Workshop& w, engine::FieldReader& f) {
        ReadReference(f, "icon", w.Icon);
        ReadReference(f, "panelPosPoint", w.PanelPosPoint);
        ReadReference(f, "buyInfo", w.BuyInfo);
        f.ReadTemplate("particleTemplate", w.ParticleTemplate);
        ReadReference(f, "tableCreator", w.TableCreator);
        f.Read("isDark", w.IsDark);
    });
    c.Register<CreationPoint>("CreationPoint", [](CreationPoint& p, engine::FieldReader& f) {
        ReadReference(f, "cashierTarget", p.CashierTarget);
        ReadReference(f, "animatior", p.Animatior);
        ReadReference(f, "boostEffect", p.BoostEffect);
    });
    c.Register<WorkshopPresenter>("WorkshopPresenter", [](WorkshopPresenter& p, engine::FieldReader& f) {
        f.ReadTemplate("particle", p.Particle);
        f.Read("isDark", p.IsDark);
    });
    c.Register<StaffPresenter>("StaffPresenter", [](StaffPresenter& p, engine::FieldReader& f) {
        f.ReadTemplate("particle", p.Particle);
        f.ReadObject("tutorialArrow", p.TutorialArrow);
    });
    c.Register<TableCreator>("TableCreator", [](TableCreator& t, engine::FieldReader& f) {
        f.ReadTemplate("dark", t.Dark);
        f.ReadTemplate("light", t.Light);
    });
}

}  // namespace

// Needs only the record, no store or scene, and gathers its problems instead of stopping at the
// first. An empty result means the record passed. Indexes in the paths start at 0.
std::vector<WorkshopRecordProblem> ValidateWorkshop(const DataWorkshop& record) {
    std::vector<WorkshopRecordProblem> problems;
    const auto& stars = record.DataStars();
    if (stars.empty())
        problems.push_back({"dataStars", "a workshop needs at least one star"});
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i].LevelToStar < 1)
            problems.push_back({"dataStars[" + std::to_string(i) + "].levelToStar",
                                "a star needs a levelToStar of at least 1"});
    }
    const auto& steps = record.DataOrder().Orders;
    // The empty test must come first, as back() on an empty vector is undefined. For a workshop of
    // type B, the order A, B passes and B, A is reported.
    if (steps.empty() || steps.back() != record.Type)
        problems.push_back(
            {"dataOrder.orders",
             "the last step of the order must be the workshop's own type " + TypeName(record.Type)});
    return problems;
}

void CheckWorkshopRecords(engine::ContentCheckContext& context) {
    WorkshopChecker(context).Run();
}

void RegisterWorkshopContent(engine::ContentRegistry& registry) {
    registry.records.Register<DataWorkshop>("DataWorkshop");
    registry.records.Register<DataBattleWorkshop>("DataBattleWorkshop");
    RegisterWorkshopComponents(registry.components);
    // The check is only stored here; it relies on the records and components registered above when
    // it runs.
    registry.checks.push_back(CheckWorkshopRecords);
}

}  // namespace game
