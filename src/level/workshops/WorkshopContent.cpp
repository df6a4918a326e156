#include "level/workshops/WorkshopContent.h"

#include <memory>
#include <set>
#include <utility>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "level/workshops/DataBattleWorkshop.h"
#include "level/workshops/DataWorkshop.h"

namespace game {

namespace {

std::string TypeName(WorkshopType type) {
    return engine::EnumToString(type);
}

class WorkshopChecker {
public:
    explicit WorkshopChecker(engine::ContentCheckContext& c)
        : c_(c), scratch_(c.store.Root(), c.store.Registry()) {
        // The file pass reported what is wrong inside the files already.
        scratch_.Issues().SetLogging(false);
    }

    void Run() {
        const std::string folder(AssetPath::DataWorkshops);
        std::vector<std::pair<std::string, std::shared_ptr<engine::TaggedRecord>>> records;
        std::set<WorkshopType> types;
        for (const std::string& entry : scratch_.Manifest(folder)) {
            const std::string file = folder + "/" + entry + ".json";
            if (!scratch_.Exists(file))
                continue;  // the manifest check reports it
            auto record = scratch_.ReadTagged(file);
            if (const auto* workshop = dynamic_cast<const DataWorkshop*>(record.get())) {
                types.insert(workshop->Type);
                records.emplace_back(file, std::move(record));
            }
        }
        for (const auto& [file, record] : records)
            Check(file, static_cast<const DataWorkshop&>(*record), types);
    }

private:
    void Check(const std::string& file, const DataWorkshop& record, const std::set<WorkshopType>& types) {
        for (const WorkshopRecordProblem& p : ValidateWorkshop(record))
            Issue(file, p.path, p.message);
        CheckSprite(file, "icon", record.Icon());
        CheckSprite(file, "dataOrder.icon", record.DataOrder().Icon);
        CheckTemplate(file, "itemModel", record.ItemModel());
        // The slot template is optional until the level places slots.
        CheckTemplate(file, "creationPoint", record.CreationPoint());
        const auto& steps = record.DataOrder().Orders;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (!types.contains(steps[i]))
                Issue(file, "dataOrder.orders[" + std::to_string(i) + "]",
                      "no workshop record of the type " + TypeName(steps[i]) + " makes this step");
        }
        if (const auto* battle = dynamic_cast<const DataBattleWorkshop*>(&record)) {
            CheckTemplate(file, "extraItemModel", battle->ExtraItemModel());
            CheckTemplate(file, "skin", battle->Skin());
        }
    }

    void CheckSprite(const std::string& file, const std::string& path, const std::string& name) {
        if (!name.empty() && !c_.store.FindSprite(name))
            Issue(file, path, "no sprite named '" + name + "'");
    }

    void CheckTemplate(const std::string& file, const std::string& path, const std::string& templatePath) {
        if (!templatePath.empty() && !c_.store.Exists(templatePath + ".template.json"))
            Issue(file, path, "no template at '" + templatePath + "'");
    }

    void Issue(const std::string& file, std::string path, std::string message) {
        c_.store.Issues().Add(file, std::move(path), std::move(message));
    }

    engine::ContentCheckContext& c_;
    engine::ResourceStore scratch_;
};

}  // namespace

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
    registry.checks.push_back(CheckWorkshopRecords);
}

}  // namespace game
