/*
 * Registers the level's widget components, each with a reader that fills its fields from content
 * data, and adds a check of the window records. The check matches a record by its id against a
 * table of rules and reports a wrong registry flag, a missing layer or a template without the
 * expected component. To test the template it really builds it, looks at the root and then unloads
 * the active scene. Findings are added to the store's issues and do not stop the run.
 */
#include "level/widgets/LevelWidgetComponents.h"

#include <functional>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/DataWindow.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/battle/DamageWidget.h"
#include "level/widgets/BoostEffectWidget.h"
#include "level/widgets/BuilderIconWidget.h"
#include "level/widgets/BuyWorkshopWidget.h"
#include "level/widgets/CrystalWidget.h"
#include "level/widgets/CurrencySpriteChanger.h"
#include "level/widgets/IngotWidget.h"
#include "level/widgets/MoneyWidget.h"
#include "level/widgets/OrderInfoWidget.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/widgets/StarWidget.h"
#include "level/widgets/TimerWidget.h"
#include "level/widgets/UpgradeArrowWidget.h"
#include "level/widgets/UpgradeWorkshopWidget.h"
#include "level/widgets/WorkshopBonusWidget.h"
#include "level/widgets/WorkshopUpgradeButton.h"
#include "level/widgets/WorkshopUpgradeStars.h"

namespace game {

namespace {

// Shared by OrderMoneyWidget and BuilderIconWidget, which derives from it, so a field added here
// is read for both.
void ReadOrderMoneyWidget(OrderMoneyWidget& w, engine::FieldReader& f) {
    ReadWindowBase(w, f);
    f.ReadComponent("textMesh", w.TextMesh);
    f.ReadTemplate("particleTemplate", w.ParticleTemplate);
    f.ReadComponent("rectTransform", w.RectTransform);
}

// Whether the record keeps the window in the registry.
enum class Registry { Out, In, Either };

// One rule for the records of a window id. The component name only serves the issue text, while
// fits does the actual test on the built root. The defaults describe a widget that stays out of
// the registry and must name a layer, so a row spells out only what differs.
struct WorldWidget {
    WindowId id;
    const char* component;
    std::function<bool(const engine::GameObject&)> fits;
    Registry registry = Registry::Out;
    bool needsLayer = true;
};

// Turns a component type into a function the table can store, so that one loop can test a
// different type per row.
template <typename T>
bool Has(const engine::GameObject& o) {
    return o.GetComponent<T>() != nullptr;
}

// A window id without a row here is not checked by this file. Nothing ties the quoted name to the
// type given to Has, so both must be changed together.
const WorldWidget kWorldWidgets[] = {
    {WindowId::OrderInfoWidget, "OrderInfoWidget", Has<OrderInfoWidget>},
    {WindowId::OrderMoneyWidget, "OrderMoneyWidget", Has<OrderMoneyWidget>},
    {WindowId::TimerWidget, "TimerWidget", Has<TimerWidget>},
    {WindowId::BoostEffectWidget, "BoostEffectWidget", Has<BoostEffectWidget>},
    {WindowId::BuilderIconWidget, "BuilderIconWidget", Has<BuilderIconWidget>},
    {WindowId::DamageWidget, "DamageWidget", Has<DamageWidget>},
    // Made under the card's bonus content, so the layer is never read.
    {WindowId::WorkshopBonusWidget, "WorkshopBonusWidget", Has<WorkshopBonusWidget>, Registry::Out, false},
    // The cards are registered so that a tap on the world closes them and only one of each is open.
    {WindowId::BuyWorkshopPanel, "BuyWorkshopWidget", Has<BuyWorkshopWidget>, Registry::In},
    {WindowId::UpgradeWorkshopPanel, "UpgradeWorkshopWidget", Has<UpgradeWorkshopWidget>, Registry::In},
    // A world-anchored arrow is refused while one is registered; those under a parent are not.
    {WindowId::UpgradeArrowWidget, "UpgradeArrowWidget", Has<UpgradeArrowWidget>, Registry::In},
};

}  // namespace

void CheckLevelWidgetRecords(engine::ContentCheckContext& c) {
    ForEachDataWindow(c, [&](const std::string& file, const DataWindow& window) {
        // The ids in the table are distinct, so at most one row applies to a record and its
        // template is built at most once.
        for (const WorldWidget& w : kWorldWidgets) {
            if (window.Type != w.id)
                continue;
            // The tests down to the layer are independent: a BuyWorkshopPanel record that is not
            // registered and names no container gets two issues. A row marked Either would pass
            // both registry tests.
            if (w.registry == Registry::Out && window.AddInCollection)
                c.store.Issues().Add(file, "AddInCollection",
                                     "a world widget opens many times at once and stays out of the registry");
            if (w.registry == Registry::In && !window.AddInCollection)
                c.store.Issues().Add(file, "AddInCollection",
                                     "a card is registered, so that a tap on the world closes it");
            if (w.needsLayer && window.Container == UIContainerId::None)
                c.store.Issues().Add(
                    file, "Container",
                    "a world widget's record names its layer: its callers leave it to the record");
            const engine::Template* t = c.store.FindTemplate(window.Template);
            if (!t)
                continue;  // the static data check reports it
            // Issues raised while building go to a silent local list, so this check adds only its
            // own finding to the store.
            engine::ResourceIssues ignored;
            ignored.SetLogging(false);
            engine::GameObject& root = c.instantiator.Build(*t, nullptr, ignored);
            // Finishes the field reads still pending from the build while the built objects exist,
            // since the scene is unloaded below.
            c.instantiator.ReadPendingFields(ignored);
            if (!w.fits(root))
                c.store.Issues().Add(
                    file, "Template",
                    "the root of '" + window.Template + "' lacks the " + w.component + " this window is");
            // Must come after the test, because root refers to one of the built objects. Unloading
            // inside the loop keeps the objects of one record from piling up with those of the
            // next.
            c.engine.UnloadNow(c.engine.ActiveScene());
        }
    });
}

// The quoted names are the keys that content data uses, so renaming one here needs the same change
// in the content. They may differ from the members they fill: "arrowHelper" fills Arrow and
// "buttonWithText" fills Button.
void RegisterLevelWidgetComponents(engine::ContentRegistry& registry) {
    registry.checks.push_back(CheckLevelWidgetRecords);

    auto& c = registry.components;
    c.Register<OrderInfoWidget>("OrderInfoWidget", [](OrderInfoWidget& w, engine::FieldReader& f) {
        ReadWindowBase(w, f);
        f.ReadComponent("textMesh", w.TextMesh);
        f.ReadComponent("image", w.Image);
    });
    c.Register<OrderMoneyWidget>("OrderMoneyWidget", ReadOrderMoneyWidget);
    c.Register<TimerWidget>("TimerWidget", [](TimerWidget& w, engine::FieldReader& f) {
        ReadWindowBase(w, f);
        f.ReadComponent("image", w.Image);
    });
    // Read without ReadWindowBase, like the two upgrade parts below and the HUD pieces at the end;
    // none of them has a row in the window table.
    c.Register<StarWidget>("StarWidget", [](StarWidget& w, engine::FieldReader& f) {
        f.ReadComponent("image", w.Image);
        f.ReadSprites("starsEnable", w.StarsEnable);
        f.ReadSprite("starDisable", w.StarDisable);
    });
    c.Register<WorkshopUpgradeStars>("WorkshopUpgradeStars",
                                     [](WorkshopUpgradeStars& w, engine::FieldReader& f) {
                                         f.ReadTemplate("starWidgetTemplate", w.StarWidgetTemplate);
                                     });
    c.Register<WorkshopUpgradeButton>("WorkshopUpgradeButton",
                                      [](WorkshopUpgradeButton& w, engine::FieldReader& f) {
                                          f.ReadComponent("buttonWithText", w.Button);
                                          f.ReadComponent("switchSprites", w.SwitchSprites);
                                          f.Read("interval", w.Interval);
                                          f.Read("startInterval", w.StartInterval);
                                      });
    // The bonus content is the place under which WorkshopBonusWidget is made, which is why that
    // widget's row asks for no layer.
    c.Register<UpgradeWorkshopWidget>("UpgradeWorkshopWidget",
                                      [](UpgradeWorkshopWidget& w, engine::FieldReader& f) {
                                          ReadWindowBase(w, f);
                                          f.ReadComponent("level", w.Level);
                                          f.ReadComponent("typeName", w.TypeName);
                                          f.ReadComponent("profit", w.Profit);
                                          f.ReadComponent("time", w.Time);
                                          f.ReadComponent("upgradeStars", w.UpgradeStars);
                                          f.ReadComponent("fill", w.Fill);
                                          f.ReadComponent("arrowHelper", w.Arrow);
                                          f.ReadComponent("button", w.Button);
                                          f.ReadComponent("bonusContent", w.BonusContent);
                                          f.ReadComponent("icon", w.Icon);
                                          f.ReadSprite("complete", w.Complete);
                                      });
    c.Register<WorkshopBonusWidget>("WorkshopBonusWidget",
                                    [](WorkshopBonusWidget& w, engine::FieldReader& f) {
                                        ReadWindowBase(w, f);
                                        f.ReadComponent("textMesh", w.TextMesh);
                                    });
    c.Register<BuyWorkshopWidget>("BuyWorkshopWidget", [](BuyWorkshopWidget& w, engine::FieldReader& f) {
        ReadWindowBase(w, f);
        f.ReadComponent("typeName", w.TypeName);
        f.ReadComponent("button", w.Button);
        f.ReadComponent("switchSprites", w.SwitchSprites);
        f.ReadComponent("arrowHelper", w.Arrow);
        f.ReadComponent("icon", w.Icon);
    });
    // The base fields come first, then the two objects that Show switches between. They are read
    // as whole game objects, because Show activates and deactivates them.
    c.Register<BuilderIconWidget>("BuilderIconWidget", [](BuilderIconWidget& w, engine::FieldReader& f) {
        ReadOrderMoneyWidget(w, f);
        f.ReadObject("builderIcon", w.BuilderIcon);
        f.ReadObject("money", w.Money);
    });
    c.Register<BoostEffectWidget>("BoostEffectWidget", [](BoostEffectWidget& w, engine::FieldReader& f) {
        ReadWindowBase(w, f);
        f.ReadComponent("image", w.Image);
    });
    c.Register<UpgradeArrowWidget>(
        "UpgradeArrowWidget", [](UpgradeArrowWidget& w, engine::FieldReader& f) { ReadWindowBase(w, f); });
    // The image may be left out: Start then looks for one on the widget's own object.
    c.Register<CurrencySpriteChanger>(
        "CurrencySpriteChanger",
        [](CurrencySpriteChanger& w, engine::FieldReader& f) { f.ReadComponent("image", w.Image); });
    // The accessor returns the counter's text handle by reference, so the reader writes straight
    // into it. The crystal and ingot counters below work the same way, each under its own key.
    c.Register<MoneyWidget>("MoneyWidget", [](MoneyWidget& w, engine::FieldReader& f) {
        f.ReadComponent("moneyText", w.MoneyText());
    });
    c.Register<CrystalWidget>("CrystalWidget", [](CrystalWidget& w, engine::FieldReader& f) {
        f.ReadComponent("crystalText", w.CrystalText());
    });
    c.Register<IngotWidget>("IngotWidget", [](IngotWidget& w, engine::FieldReader& f) {
        f.ReadComponent("ingotText", w.IngotText());
    });
}

}  // namespace game
