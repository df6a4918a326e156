/*
 * Teaches the content registry to read the upgrade records and widgets, and adds a check of the
 * scenes' upgrade lists. Registration itself reads no content: it hands over types, reader
 * functions and a callback. When the check is called, it collects the workshop types placed in a
 * scene, then loads the listed records and compares them with that set. Problems are added to the
 * store's issue list and the check goes on, so one run can report several.
 */
#include "level/upgrades/UpgradesContent.h"

#include <memory>
#include <set>
#include <string>

#include "engine/data/Enum.h"
#include "engine/resources/ContentMember.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "infrastructure/scenes/SceneSettingsCheck.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/upgrades/UpgradeButtonWidget.h"
#include "level/upgrades/UpgradeKinds.h"
#include "level/upgrades/UpgradeNowWidget.h"
#include "level/upgrades/UpgradePanel.h"
#include "level/upgrades/UpgradeWidget.h"
#include "level/workshops/StaffPresenter.h"

namespace game {

namespace {

// The workshop types the scene's purchase spots name.
void CollectSpots(const engine::Json& node, std::set<std::string>& types) {
    // The recursion also goes on into the fields of a node that matched, so a spot nested in
    // another is found too. A set is enough, because the check asks whether a type is placed, not
    // how often.
    if (node.is_array()) {
        for (const engine::Json& child : node)
            CollectSpots(child, types);
        return;
    }
    if (!node.is_object())
        return;
    // The kind of each value is tested before it is read, so a malformed spot is passed over here
    // instead of throwing.
    if (engine::TextOr(node, "type") == "WorkShopCreator" && node.contains("fields") &&
        node["fields"].is_object() && node["fields"].contains("dataWorkshop") &&
        node["fields"]["dataWorkshop"].is_string())
        types.insert(node["fields"]["dataWorkshop"].get<std::string>());
    for (const auto& [key, value] : node.items())
        CollectSpots(value, types);
}

// Every path of a scene's upgrade list is an upgrade record whose icon, crate and product exist.
class UpgradesCheck {
public:
    explicit UpgradesCheck(engine::ContentCheckContext& c) : c_(c) {}

    void Run() {
        ForEachSceneSetting(
            c_, "upgrades",
            [this](const std::string& file, const std::string& where, const engine::Json& settings,
                   const engine::Json& scene) { CheckList(file, where, settings["upgrades"], scene); });
    }

private:
    void CheckList(const std::string& file, const std::string& where, const engine::Json& list,
                   const engine::Json& scene) {
        if (!list.is_array()) {
            Issue(file, where, "expected a list of menu-upgrade paths");
            return;
        }
        // Collected once per list, since all its records are compared with the same scene. Without
        // an "objects" entry the set stays empty, and then a production-time or profit upgrade is
        // reported.
        std::set<std::string> spots;
        if (scene.contains("objects"))
            CollectSpots(scene["objects"], spots);
        for (size_t k = 0; k < list.size(); ++k) {
            const std::string at = where + "[" + std::to_string(k) + "]";
            if (!list[k].is_string()) {
                Issue(file, at, "expected the path of a menu-upgrade record");
                continue;
            }
            CheckRecord(file, at, list[k].get<std::string>(), spots);
        }
    }

    void CheckRecord(const std::string& file, const std::string& where, const std::string& path,
                     const std::set<std::string>& spots) {
        const std::string recordFile = path + ".json";
        // A missing file and a record of another type both end as null, and so as the same issue.
        // That issue goes to the scene file, which holds the wrong path; the later ones go to the
        // record's own file.
        auto record = c_.store.Exists(recordFile)
                          ? std::dynamic_pointer_cast<DataUpgrade>(c_.store.ReadTagged(recordFile))
                          : nullptr;
        if (!record) {
            Issue(file, where, "'" + path + "' is no menu-upgrade record");
            return;
        }
        if (record->IconName().empty() || !c_.store.FindSprite(record->IconName()))
            Issue(recordFile, "icon", "the icon '" + record->IconName() + "' is in no sprite sheet");
        if (const auto* staff = dynamic_cast<const StaffUpgrade*>(record.get()))
            CheckCrate(recordFile, staff->StaffPresenterPath());
        // The product holds some value from the start, so a separate flag tells whether the record
        // names a workshop. Other kinds of upgrade leave it false and skip the comparison.
        WorkshopType product{};
        bool names = false;
        if (const auto* time = dynamic_cast<const ProductionTimeUpgrade*>(record.get())) {
            product = time->Workshop();
            names = true;
        } else if (const auto* profit = dynamic_cast<const ProfitUpgrade*>(record.get())) {
            product = profit->Workshop();
            names = true;
        }
        // The scene's text is compared with the enum's name letter by letter. With spots {A, B}, a
        // profit upgrade for C is reported and one for A passes.
        if (names && !spots.contains(engine::EnumToString(product)))
            Issue(recordFile, "workshopType",
                  "the scene '" + file + "' has no purchase spot of " + engine::EnumToString(product));
    }

    void CheckCrate(const std::string& file, const std::string& path) {
        const engine::Template* t =
            path.empty() || !c_.store.Exists(path + ".template.json") ? nullptr : c_.store.FindTemplate(path);
        if (!t) {
            Issue(file, "staffPresenter", "no template at '" + path + "'");
            return;
        }
        // The root's components are looked up on a built object, so the crate is really
        // instantiated. Issues met while building go to a throwaway list without logging, since
        // this check asks about the root alone.
        engine::ResourceIssues ignored;
        ignored.SetLogging(false);
        engine::GameObject& root = c_.instantiator.Build(*t, nullptr, ignored);
        c_.instantiator.ReadPendingFields(ignored);
        if (!root.GetComponent<StaffPresenter>())
            Issue(file, "staffPresenter", "the root of '" + path + "' lacks a StaffPresenter");
        // Takes the built objects out of the scene again. The root is a reference into them, so it
        // must not be used after this.
        c_.engine.UnloadNow(c_.engine.ActiveScene());
    }

    void Issue(const std::string& file, std::string path, std::string message) {
        c_.store.Issues().Add(file, std::move(path), std::move(message));
    }

    engine::ContentCheckContext& c_;
};

// Shared by the card and the UpgradeNowWidget, so a field added here is read for both.
void ReadUpgradeWidget(UpgradeWidget& w, engine::FieldReader& f) {
    f.ReadComponent("name", w.NameText);
    f.ReadComponent("description", w.DescriptionText);
    f.ReadComponent("icon", w.Icon);
    f.ReadComponent("smallIcon", w.SmallIcon);
    f.ReadComponent("button", w.Button);
    f.ReadComponent("stateSwitcher", w.StateSwitcher);
}

}  // namespace

void RegisterUpgradesContent(engine::ContentRegistry& registry) {
    registry.records.Register<StaffUpgrade>("StaffUpgrade");
    registry.records.Register<ClientsUpgrade>("ClientsUpgrade");
    registry.records.Register<StaffSpeed>("StaffSpeed");
    registry.records.Register<TapDamageScaleUpgrade>("TapDamageScaleUpgrade");
    registry.records.Register<ProductionTimeUpgrade>("ProductionTimeUpgrade");
    registry.records.Register<ProfitUpgrade>("ProfitUpgrade");
    registry.records.Register<AllProfitUpgrade>("AllProfitUpgrade");
    // Stored for later. The UpgradesCheck lives for one call only, so the context it refers to
    // outlasts it.
    registry.checks.push_back([](engine::ContentCheckContext& c) { UpgradesCheck(c).Run(); });

    auto& c = registry.components;
    c.Register<UpgradePanel>("UpgradePanel", [](UpgradePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("container", p.Container);
        f.ReadTemplate("upgradeWidget", p.WidgetTemplate);
        f.ReadComponent("upgradeNowWidget", p.UpgradeNow);
        f.ReadObject("haveUpgrades", p.HaveUpgrades);
        f.ReadComponent("button", p.CloseButton);
    });
    c.Register<UpgradeWidget>("UpgradeWidget", ReadUpgradeWidget);
    c.Register<UpgradeNowWidget>("UpgradeNowWidget", [](UpgradeNowWidget& w, engine::FieldReader& f) {
        ReadUpgradeWidget(w, f);
        f.ReadComponent("canvasGroup", w.CanvasGroup);
    });
    c.Register<UpgradeButtonWidget>(
        "UpgradeButtonWidget",
        [](UpgradeButtonWidget& w, engine::FieldReader& f) { f.ReadComponent("buyInfo", w.BuyInfo); });
}

}  // namespace game
