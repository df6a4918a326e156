/*
 * Connects the wardrobe to the content system: it registers the item record type, a reader for
 * each wardrobe card, panel and window, and a check of the item files. A reader fills a
 * component's members from named fields, and shared readers cover the common part of related
 * components, so a field added to a shared reader reaches the components built on it. The check
 * works apart from the readers: it loads the items through a store of its own, compares them with
 * sprites, templates and each other, and reports to the main store.
 */
#include "level/wardrobe/WardrobeContent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/wardrobe/DataItem.h"
#include "level/wardrobe/panels/BoostsInfo.h"
#include "level/wardrobe/panels/CraftItemPanel.h"
#include "level/wardrobe/panels/CraftItemsPanel.h"
#include "level/wardrobe/panels/ItemInfoPanel.h"
#include "level/wardrobe/panels/ItemUpgradePopup.h"
#include "level/wardrobe/panels/ItemWidgets.h"
#include "level/wardrobe/panels/ItemsPanels.h"
#include "level/wardrobe/panels/PreviewSlotWidget.h"
#include "level/wardrobe/panels/TotalBoostsPanel.h"
#include "level/wardrobe/panels/UpgradeItemPanel.h"
#include "level/wardrobe/panels/UpgradeItemProgressBar.h"
#include "level/wardrobe/panels/UpgradeItemWidgets.h"
#include "level/wardrobe/panels/WardrobePopup.h"

namespace game {

namespace {

// Every item record: a wear slot, an icon in a sheet, its model, boosts of known kinds, and
// ingredients that are items of their own.
void CheckItems(engine::ContentCheckContext& c) {
    // A second store over the same root and registry reads the same files as the same record
    // types, while its own issue list, with logging off, keeps problems met during this reading
    // out of the log.
    engine::ResourceStore scratch(c.store.Root(), c.store.Registry());
    scratch.Issues().SetLogging(false);
    const std::string folder(AssetPath::DataItems);
    std::map<ItemType, std::shared_ptr<engine::TaggedRecord>> records;
    std::vector<std::pair<std::string, const DataItem*>> files;
    for (const std::string& entry : scratch.Manifest(folder)) {
        const std::string file = folder + "/" + entry + ".json";
        // A manifest entry without a file of that name is passed over, not reported.
        if (!scratch.Exists(file))
            continue;
        auto record = scratch.ReadTagged(file);
        // The cast gives null for a failed read as well as for a record of another type, so both
        // are left out.
        if (const auto* item = dynamic_cast<const DataItem*>(record.get())) {
            files.emplace_back(file, item);
            records.emplace(item->Type, std::move(record));
        }
    }
    // Findings go to the main store's issues, not the scratch store's, under the file and the path
    // of the field at fault.
    auto issue = [&](const std::string& file, std::string path, std::string message) {
        c.store.Issues().Add(file, std::move(path), std::move(message));
    };
    // This needs a pass of its own after the loading, because an ingredient may be defined in a
    // file that is read later than the blueprint naming it.
    for (const auto& [file, item] : files) {
        if (item->Container() == ItemContainer::None)
            issue(file, "itemContainer", "an item is worn in the Head, Body or Hand slot");
        // The empty name is tested first, so a missing icon is reported without a sprite lookup.
        if (item->Icon().empty() || !c.store.FindSprite(item->Icon()))
            issue(file, "icon", "the icon '" + item->Icon() + "' is in no sprite sheet");
        // An item without a model is valid; only a model that is named must have its template
        // file.
        if (!item->Model().empty() && !c.store.Exists(item->Model() + ".template.json"))
            issue(file, "model", "no template at '" + item->Model() + "'");
        const auto& boosts = item->BoostTemplates();
        for (size_t i = 0; i < boosts.size(); ++i) {
            // The index in the path is zero-based, so a null second entry is reported as
            // boosts[1].
            if (!boosts[i])
                issue(file, "boosts[" + std::to_string(i) + "]", "a boost record names its kind");
        }
        const auto& ingredients = item->BlueprintItems();
        for (size_t i = 0; i < ingredients.size(); ++i) {
            // Each entry is looked up separately, so an ingredient listed twice with no record is
            // reported twice, once per index.
            const auto found = records.find(ingredients[i]);
            // None is refused even if some record carries that type. This test must come before
            // the next one, which reads through the found entry.
            if (ingredients[i] == ItemType::None || found == records.end())
                issue(file, "blueprintItems[" + std::to_string(i) + "]",
                      "no item record of the type " + engine::EnumToString(ingredients[i]));
            else if (!static_cast<const DataItem&>(*found->second).BlueprintItems().empty())
                issue(file, "blueprintItems[" + std::to_string(i) + "]",
                      "an ingredient is a plain item, never a blueprint");
        }
    }
}

// The part common to all four card kinds, item and blueprint, plain and upgrade. The quoted names
// are the field names looked up in the content, so changing one means changing the content that
// uses it.
void ReadCard(ItemWidgetBase& w, engine::FieldReader& f) {
    f.ReadComponent("rarityText", w.RarityText);
    f.ReadComponent("icon", w.Icon);
    f.ReadComponent("frame", w.Frame);
    f.ReadComponent("button", w.Button);
}

// Item cards add a level and a header to the common part; blueprint cards have neither. The
// upgrade item card reads through this as well, so it gets the same fields.
void ReadItemCard(ItemWidget& w, engine::FieldReader& f) {
    ReadCard(w, f);
    f.ReadComponent("level", w.Level);
    f.ReadObject("header", w.Header);
}

// Takes the state alone and not a card, because the item and the blueprint upgrade cards each hold
// one as a member and can share this reader.
void ReadUpgradeCard(UpgradeCardState& s, engine::FieldReader& f) {
    f.ReadObject("blackScreen", s.BlackScreen);
    f.ReadObject("checker", s.Checker);
}

// A panel holds one template per card kind, as items and blueprints are drawn by different
// widgets, and one content object for both.
void ReadItemsPanel(ItemsPanel& p, engine::FieldReader& f) {
    f.ReadComponent("content", p.Content);
    f.ReadTemplate("itemTemplate", p.ItemTemplate);
    f.ReadTemplate("blueprintTemplate", p.BlueprintTemplate);
}

// The registered name is the text that stands for the component type in the content, separate from
// the C++ type beside it. A component with a base reader must call it here, or its inherited
// fields stay unread.
void RegisterCards(engine::ComponentRegistry& c) {
    c.Register<ItemWidget>("ItemWidget", ReadItemCard);
    c.Register<BlueprintWidget>("BlueprintWidget",
                                [](BlueprintWidget& w, engine::FieldReader& f) { ReadCard(w, f); });
    c.Register<UpgradeItemWidget>("UpgradeItemWidget", [](UpgradeItemWidget& w, engine::FieldReader& f) {
        ReadItemCard(w, f);
        ReadUpgradeCard(w.State, f);
    });
    c.Register<UpgradeBlueprintWidget>("UpgradeBlueprintWidget",
                                       [](UpgradeBlueprintWidget& w, engine::FieldReader& f) {
                                           ReadCard(w, f);
                                           ReadUpgradeCard(w.State, f);
                                       });
    c.Register<WardrobeItemsPanel>("WardrobeItemsPanel", [](WardrobeItemsPanel& p, engine::FieldReader& f) {
        ReadItemsPanel(p, f);
        f.ReadComponent("tabsGroup", p.TabsGroup);
    });
    c.Register<UpgradeItemsPanel>("UpgradeItemsPanel", ReadItemsPanel);
    c.Register<PreviewSlotWidget>("PreviewSlotWidget", [](PreviewSlotWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        // The slot's container is a plain value, unlike the references to other components around
        // it.
        f.Read("container", w.Container);
        f.ReadComponent("button", w.Button);
        f.ReadComponent("frame", w.Frame);
        f.ReadComponent("level", w.Level);
        f.ReadSprite("defaultSprite", w.DefaultSprite);
    });
    // Both boost lists add no fields of their own, so the reader of their common base serves them
    // directly.
    c.Register<BoostsInfo>("BoostsInfo", ReadBoostLines);
    c.Register<TotalBoostsInfo>("TotalBoostsInfo", ReadBoostLines);
    c.Register<CraftItemWidget>("CraftItemWidget", [](CraftItemWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("frame", w.Frame);
        f.ReadObject("checkMark", w.CheckMark);
        f.ReadComponent("canvasGroup", w.CanvasGroup);
    });
    c.Register<CraftItemsPanel>("CraftItemsPanel", [](CraftItemsPanel& p, engine::FieldReader& f) {
        f.ReadComponent("content", p.Content);
        f.ReadTemplate("ingredientTemplate", p.IngredientTemplate);
    });
    c.Register<UpgradeItemProgressBar>("UpgradeItemProgressBar",
                                       [](UpgradeItemProgressBar& b, engine::FieldReader& f) {
                                           f.ReadComponent("fill", b.Fill);
                                           f.ReadComponent("fillProgress", b.FillProgress);
                                       });
    c.Register<UpgradeItemPanel>("UpgradeItemPanel", [](UpgradeItemPanel& p, engine::FieldReader& f) {
        f.ReadComponent("itemWidget", p.ItemWidget);
        f.ReadComponent("name", p.Name);
        f.ReadComponent("level", p.Level);
        f.ReadComponent("progressBar", p.ProgressBar);
        f.ReadComponent("profit", p.Profit);
        f.ReadComponent("selectedItems", p.SelectedItems);
        f.ReadComponent("upgradeButton", p.UpgradeButtonHandle);
        f.ReadComponent("buttonStateSwitcher", p.ButtonStateSwitcher);
    });
}

// Each window first reads the fields of its common window base and then its own; a new window has
// to do the same, since registration does not add the base part.
void RegisterWindows(engine::ComponentRegistry& c) {
    c.Register<WardrobePopup>("WardrobePopup", [](WardrobePopup& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("itemsPanel", w.ItemsPanel);
        f.ReadComponents("previewSlotWidgets", w.PreviewSlotWidgets);
        f.ReadComponent("closeButton", w.CloseButton);
    });
    c.Register<ItemInfoPanel>("ItemInfoPanel", [](ItemInfoPanel& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("closeButton", w.CloseButton);
        f.ReadComponent("wearButton", w.WearButtonHandle);
        f.ReadComponent("upgradeButton", w.UpgradeButtonHandle);
        f.ReadComponent("itemName", w.ItemName);
        f.ReadComponent("rarityType", w.RarityType);
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("boostsInfo", w.BoostsInfo);
        f.ReadComponent("frame", w.Frame);
        f.ReadComponent("switchSprite", w.SwitchSprite);
        f.ReadComponent("level", w.Level);
        // The window keeps its stars as game objects, so they are read as transforms first and
        // each is then traded for the object it belongs to.
        std::vector<engine::Handle<engine::Transform>> stars;
        // The present stars are dropped only when the reader returns true; otherwise the list
        // stays as it was.
        if (f.ReadComponents("stars", stars)) {
            w.Stars.clear();
            for (const auto& star : stars)
                w.Stars.emplace_back(star ? &star->GetGameObject() : nullptr);
        }
    });
    c.Register<CraftItemPanel>("CraftItemPanel", [](CraftItemPanel& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("name", w.Name);
        f.ReadComponent("rarity", w.Rarity);
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("infoButton", w.InfoButton);
        f.ReadComponent("forgeButton", w.ForgeButton);
        f.ReadComponent("buttonStateSwitcher", w.ButtonStateSwitcher);
        f.ReadComponent("craftItemsPanel", w.CraftItemsPanel);
        f.ReadComponent("closeButton", w.CloseButton);
    });
    c.Register<ItemUpgradePopup>("ItemUpgradePopup", [](ItemUpgradePopup& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("upgradeItemPanel", w.UpgradeItemPanelHandle);
        f.ReadComponent("itemsPanel", w.ItemsPanelHandle);
        f.ReadComponent("closeButton", w.CloseButton);
    });
    c.Register<TotalBoostsPanel>("TotalBoostsPanel", [](TotalBoostsPanel& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("closeButton", w.CloseButton);
    });
}

}  // namespace

// Stands outside the unnamed namespace because the header offers it to other boost lists.
// BoostLines writes the profit into the first field and makes its other lines from the template
// under the content object; without the content or the template AddLine adds nothing.
void ReadBoostLines(BoostLines& b, engine::FieldReader& f) {
    f.ReadComponent("allProfit", b.AllProfit);
    f.ReadComponent("otherBoostContent", b.OtherBoostContent);
    f.ReadTemplate("lineTemplate", b.LineTemplate);
}

void RegisterWardrobeContent(engine::ContentRegistry& registry) {
    registry.records.Register<DataItem>("DataItem");
    // The check is only queued here; it works on the store of the context it is later called with.
    registry.checks.push_back(CheckItems);
    RegisterCards(registry.components);
    RegisterWindows(registry.components);
}

}  // namespace game
