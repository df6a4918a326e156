#include "level/widgets/LevelWidgetComponents.h"

#include <functional>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/DataWindow.h"
#include "level/widgets/CrystalWidget.h"
#include "level/widgets/IngotWidget.h"
#include "level/widgets/MoneyWidget.h"
#include "level/widgets/OrderInfoWidget.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/widgets/TimerWidget.h"

namespace game {

namespace {

void ReadWindowBase(WindowBase& w, engine::FieldReader& f) {
    f.Read("tweenIgnore", w.TweenIgnore);
    f.Read("openEase", w.OpenEase);
    f.Read("duration", w.Duration);
}

struct WorldWidget {
    WindowId id;
    const char* component;
    std::function<bool(const engine::GameObject&)> fits;
};

template <typename T>
bool Has(const engine::GameObject& o) {
    return o.GetComponent<T>() != nullptr;
}

const WorldWidget kWorldWidgets[] = {
    {WindowId::OrderInfoWidget, "OrderInfoWidget", Has<OrderInfoWidget>},
    {WindowId::OrderMoneyWidget, "OrderMoneyWidget", Has<OrderMoneyWidget>},
    {WindowId::TimerWidget, "TimerWidget", Has<TimerWidget>},
};

}  // namespace

void CheckLevelWidgetRecords(engine::ContentCheckContext& c) {
    engine::ResourceStore scratch(c.store.Root(), c.store.Registry());
    scratch.Issues().SetLogging(false);  // the file pass reported what is wrong inside the files
    for (const std::string& entry : scratch.Manifest(AssetPath::DataWindows)) {
        const std::string file = std::string(AssetPath::DataWindows) + "/" + entry + ".json";
        if (!scratch.Exists(file))
            continue;
        const auto record = scratch.ReadTagged(file);
        const auto* window = dynamic_cast<const DataWindow*>(record.get());
        if (!window)
            continue;
        for (const WorldWidget& w : kWorldWidgets) {
            if (window->Type != w.id)
                continue;
            if (window->AddInCollection)
                c.store.Issues().Add(file, "AddInCollection",
                                     "a world widget opens many times at once and stays out of the registry");
            if (window->Container == UIContainerId::None)
                c.store.Issues().Add(
                    file, "Container",
                    "a world widget's record names its layer: its callers leave it to the record");
            const engine::Template* t = c.store.FindTemplate(window->Template);
            if (!t)
                continue;  // the static data check reports it
            engine::ResourceIssues ignored;
            ignored.SetLogging(false);
            engine::GameObject& root = c.instantiator.Build(*t, nullptr, ignored);
            c.instantiator.ReadPendingFields(ignored);
            if (!w.fits(root))
                c.store.Issues().Add(
                    file, "Template",
                    "the root of '" + window->Template + "' lacks the " + w.component + " this window is");
            c.engine.UnloadNow(c.engine.ActiveScene());
        }
    }
}

void RegisterLevelWidgetComponents(engine::ContentRegistry& registry) {
    registry.checks.push_back(CheckLevelWidgetRecords);

    auto& c = registry.components;
    c.Register<OrderInfoWidget>("OrderInfoWidget", [](OrderInfoWidget& w, engine::FieldReader& f) {
        ReadWindowBase(w, f);
        f.ReadComponent("textMesh", w.TextMesh);
        f.ReadComponent("image", w.Image);
    });
    c.Register<OrderMoneyWidget>("OrderMoneyWidget", [](OrderMoneyWidget& w, engine::FieldReader& f) {
        ReadWindowBase(w, f);
        f.ReadComponent("textMesh", w.TextMesh);
        f.ReadTemplate("particleTemplate", w.ParticleTemplate);
        f.ReadComponent("rectTransform", w.RectTransform);
    });
    c.Register<TimerWidget>("TimerWidget", [](TimerWidget& w, engine::FieldReader& f) {
        ReadWindowBase(w, f);
        f.ReadComponent("image", w.Image);
    });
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
