/*
 * Tells the component registry how to fill the equipment widgets, panels, views and windows from
 * named fields. Each Register call pairs a type and its name with a function that copies values
 * from a FieldReader into the object's members. Related types share readers, and these nest, the
 * wider one calling the narrower before adding its own fields. RegisterEquipmentComponents is the
 * entry point and runs the widget and window groups in turn. Type and field names are plain
 * strings, so the compiler can't catch one that doesn't match the data.
 */
#include "meta/ui/equipment/EquipmentComponents.h"

#include "engine/resources/FieldReader.h"
#include "infrastructure/widgets/ArrowHelper.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/clothes/ClothesComponents.h"
#include "level/wardrobe/panels/UpgradeItemProgressBar.h"
#include "meta/ui/StatBoxWidget.h"
#include "meta/ui/equipment/InventoryPopup.h"
#include "meta/ui/equipment/MetaItemInfoPanel.h"
#include "meta/ui/equipment/MetaItemUpgradePopup.h"
#include "meta/ui/equipment/MetaItemWidgets.h"
#include "meta/ui/equipment/MetaItemsMergePopup.h"
#include "meta/ui/equipment/MetaItemsPanels.h"
#include "meta/ui/equipment/MetaPreviewSlotWidget.h"
#include "meta/ui/stats/PropertyInfoPanelWidget.h"
#include "meta/ui/stats/StatsInfoPanel.h"
#include "meta/ui/stats/StatsPanel.h"
#include "meta/views/MetaClothes.h"
#include "meta/views/MetaEquipment.h"
#include "meta/views/MetaPreview.h"

namespace game {

namespace {

// Takes the base type so that the cards derived from it can share it. ReadItemCard calls it
// directly, and ReadPickCard reaches it through that.
void ReadCard(MetaItemWidgetBase& w, engine::FieldReader& f) {
    f.ReadComponent("bg", w.Bg);
    f.ReadComponent("frame", w.Frame);
    f.ReadComponent("icon", w.Icon);
    f.ReadComponent("button", w.Button);
}

// Registered as it stands for MetaItemWidget and reused by ReadPickCard, so a field added here is
// read for plain, merge and upgrade cards alike.
void ReadItemCard(MetaItemWidget& w, engine::FieldReader& f) {
    ReadCard(w, f);
    f.ReadComponent("rarity", w.Rarity);
    f.ReadComponent("level", w.Level);
    f.ReadObject("header", w.Header);
}

// Serves both the merge and the upgrade card. A field that belongs to just one of them needs a
// reader of its own that calls this one first.
void ReadPickCard(MetaPickItemWidget& w, engine::FieldReader& f) {
    ReadItemCard(w, f);
    f.ReadObject("blackScreen", w.BlackScreen);
    f.ReadObject("checker", w.Checker);
}

// Used for the inventory, merge and upgrade panels, so a key added here applies to all three.
void ReadItemsPanel(MetaItemsPanel& p, engine::FieldReader& f) {
    f.ReadComponent("content", p.Content);
    f.ReadTemplate("itemTemplate", p.ItemTemplate);
}

// The key is statType here, while PropertyInfoPanelWidget reads its Type from a key named type;
// the two can't be swapped.
void ReadStatInfo(StatInfoWidget& w, engine::FieldReader& f) {
    f.Read("statType", w.Type);
    f.ReadComponent("value", w.Value);
}

void ReadClothes(MetaClothes& c, engine::FieldReader& f) {
    // ReadClothesContainers returns its result instead of filling a member, so whatever
    // ClothesContainers held is replaced as a whole. MetaClothes and MetaClothesPreview share this
    // reader and so take the same keys.
    c.ClothesContainers = ReadClothesContainers(f);
    f.ReadObject("bodyCloth", c.BodyCloth);
    f.ReadObject("startWeapon", c.StartWeapon);
}

// The readers are free functions or lambdas that capture nothing, so they keep no state from
// registration and one reader can fill any number of objects.
void RegisterWidgets(engine::ComponentRegistry& c) {
    c.Register<MetaItemWidget>("MetaItemWidget", ReadItemCard);
    c.Register<MetaMergeItemWidget>("MetaMergeItemWidget", ReadPickCard);
    c.Register<MetaUpgradeItemWidget>("MetaUpgradeItemWidget", ReadPickCard);
    c.Register<MetaMergeItemPreviewWidget>("MetaMergeItemPreviewWidget",
                                           [](MetaMergeItemPreviewWidget& w, engine::FieldReader& f) {
                                               f.ReadComponent("widget", w.Widget);
                                           });
    // Wrapped in a lambda because tabsGroup belongs to this panel alone; the merge and upgrade
    // panels pass ReadItemsPanel directly.
    c.Register<InventoryItemsPanel>("InventoryItemsPanel", [](InventoryItemsPanel& p, engine::FieldReader& f) {
        ReadItemsPanel(p, f);
        f.ReadComponent("tabsGroup", p.TabsGroup);
    });
    c.Register<MetaMergeItemsPanel>("MetaMergeItemsPanel", ReadItemsPanel);
    c.Register<MetaUpgradeItemsPanel>("MetaUpgradeItemsPanel", ReadItemsPanel);
    c.Register<MetaPreviewSlotWidget>("MetaPreviewSlotWidget", [](MetaPreviewSlotWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        // A plain value, not a reference to a component. InventoryPopup copies it into the slot's
        // click handler and selects that tab when the slot is empty, so a wrong value here opens
        // the wrong tab.
        f.Read("container", w.Container);
        f.ReadComponent("button", w.Button);
        f.ReadComponent("frame", w.Frame);
        f.ReadComponent("level", w.Level);
        f.ReadSprite("defaultSprite", w.DefaultSprite);
    });
    c.Register<StatInfoWidget>("StatInfoWidget", ReadStatInfo);
    c.Register<StatInfoPanelWidget>("StatInfoPanelWidget", ReadStatInfo);
    c.Register<PropertyInfoPanelWidget>("PropertyInfoPanelWidget",
                                        [](PropertyInfoPanelWidget& w, engine::FieldReader& f) {
                                            f.Read("type", w.Type);
                                            f.ReadComponent("name", w.Name);
                                            f.ReadComponent("value", w.Value);
                                            f.ReadComponent("icon", w.Icon);
                                            f.ReadComponent("bg", w.Bg);
                                            f.ReadComponent("frame", w.Frame);
                                            f.ReadSprite("lockedSprite", w.LockedSprite);
                                            f.ReadSprite("checkSprite", w.CheckSprite);
                                        });
    c.Register<StatsPanel>("StatsPanel", [](StatsPanel& p, engine::FieldReader& f) {
        f.ReadComponent("generalStatInfoWidget", p.GeneralStatInfoWidget);
        // ReadComponents fills a list from one key where ReadComponent fills a single handle, so
        // the call has to change along with the member if one becomes the other.
        f.ReadComponents("statInfoWidgets", p.StatInfoWidgets);
        f.ReadComponents("propertiesInfo", p.PropertiesInfo);
        f.ReadComponent("infoButton", p.InfoButton);
    });
    c.Register<InfoButton>("InfoButton", [](InfoButton& b, engine::FieldReader& f) {
        f.ReadComponent("button", b.Button);
        f.Read("text", b.Text);
        f.ReadComponent("target", b.Target);
    });
    c.Register<UpgradeStatInfoWidget>("UpgradeStatInfoWidget", [](UpgradeStatInfoWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("current", w.Current);
        f.ReadComponent("next", w.Next);
        f.ReadSprites("icons", w.Icons);
    });
    c.Register<MetaMergeItemPanel>("MetaMergeItemPanel", [](MetaMergeItemPanel& p, engine::FieldReader& f) {
        f.ReadComponent("selectedItems", p.SelectedItems);
        f.ReadComponent("mergeButton", p.MergeButton);
        f.ReadComponent("buttonStateSwitcher", p.ButtonStateSwitcher);
        f.ReadComponent("previewWidget", p.PreviewWidget);
        f.ReadComponents("mergeItemWidgets", p.MergeItemWidgets);
        f.ReadObject("panel", p.Panel);
    });
    c.Register<MetaUpgradeItemPanel>("MetaUpgradeItemPanel", [](MetaUpgradeItemPanel& p, engine::FieldReader& f) {
        f.ReadComponent("itemWidget", p.ItemWidget);
        f.ReadComponent("name", p.Name);
        f.ReadComponent("level", p.Level);
        f.ReadComponent("progressBar", p.ProgressBar);
        f.ReadComponent("selectedItems", p.SelectedItems);
        f.ReadComponent("upgradeButton", p.UpgradeButton);
        f.ReadComponent("buttonStateSwitcher", p.ButtonStateSwitcher);
        f.ReadComponents("statInfoWidgets", p.StatInfoWidgets);
    });
    c.Register<MetaClothes>("MetaClothes", ReadClothes);
    c.Register<MetaClothesPreview>("MetaClothesPreview", ReadClothes);
    c.Register<MetaEquipment>("MetaEquipment", [](MetaEquipment& e, engine::FieldReader& f) { f.Read("useSkin", e._useSkin); });
    c.Register<MetaPreview>("MetaPreview", [](MetaPreview& p, engine::FieldReader& f) {
        f.ReadTemplate("previewTemplate", p.PreviewTemplate);
        f.ReadComponent("swipeRotate", p.SwipeRotate);
    });
}

// Each window runs a base reader before its own fields. Without that call the fields it shares
// with other windows would stay unread.
void RegisterWindows(engine::ComponentRegistry& c) {
    // InventoryPopup::Start tests ItemsPanel, StatsPanel, MergeButton and each preview slot before
    // use, so one that is absent leaves its part idle while the others are still set up.
    c.Register<InventoryPopup>("InventoryPopup", [](InventoryPopup& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("itemsPanel", w.ItemsPanel);
        f.ReadComponents("previewSlotWidgets", w.PreviewSlotWidgets);
        f.ReadComponent("statsPanel", w.StatsPanel);
        f.ReadComponent("mergeButton", w.MergeButton);
        f.ReadComponent("closeButton", w.CloseButton);
    });
    c.Register<MetaItemInfoPanel>("MetaItemInfoPanel", [](MetaItemInfoPanel& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("closeButton", w.CloseButton);
        f.ReadComponent("wearButton", w.WearButton);
        f.ReadComponent("upgradeButton", w.UpgradeButton);
        f.ReadComponent("itemName", w.ItemName);
        f.ReadComponent("rarityType", w.RarityType);
        f.ReadComponent("rarityTypeSymbol", w.RarityTypeSymbol);
        f.ReadComponent("itemWidget", w.ItemWidget);
        f.ReadComponent("frame", w.Frame);
        f.ReadComponent("switchSprite", w.SwitchSprite);
        f.ReadComponent("level", w.Level);
        // The stars are read as Transforms but the window keeps handles to game objects, so they
        // pass through a local list first.
        std::vector<engine::Handle<engine::Transform>> stars;
        // Stars is cleared only when the read reports success; otherwise the window keeps the list
        // it had.
        if (f.ReadComponents("stars", stars)) {
            w.Stars.clear();
            for (const auto& star : stars)
                w.Stars.emplace_back(star ? &star->GetGameObject() : nullptr);
        }
        f.ReadComponents("statBoxWidgets", w.StatBoxWidgets);
        f.ReadComponent("propertyWidgetContent", w.PropertyWidgetContent);
        f.ReadTemplate("propertyTemplate", w.PropertyTemplate);
    });
    c.Register<MetaItemsMergePopup>("MetaItemsMergePopup", [](MetaItemsMergePopup& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("itemPanel", w.ItemPanel);
        f.ReadComponent("itemsPanel", w.ItemsPanel);
        f.ReadComponent("autoMergeButton", w.AutoMergeButton);
        f.ReadComponent("autoMergeButtonSwitcher", w.AutoMergeButtonSwitcher);
        f.ReadComponent("closeButton", w.CloseButton);
    });
    c.Register<MetaItemUpgradePopup>("MetaItemUpgradePopup", [](MetaItemUpgradePopup& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponent("upgradeItemPanel", w.UpgradeItemPanel);
        f.ReadComponent("itemsPanel", w.ItemsPanel);
        f.ReadComponent("closeButton", w.CloseButton);
    });
    c.Register<StatsInfoPanel>("StatsInfoPanel", [](StatsInfoPanel& w, engine::FieldReader& f) {
        ReadWindowsWithContent(w, f);
        f.ReadComponents("statInfoWidgets", w.StatInfoWidgets);
        f.ReadComponents("propertiesInfo", w.PropertiesInfo);
        f.ReadComponent("closeButton", w.CloseButton);
    });
    c.Register<StatInfoHelperWidget>("StatInfoHelperWidget", [](StatInfoHelperWidget& w, engine::FieldReader& f) {
        // The other windows here use ReadWindowsWithContent; this one takes the plain window
        // reader, so it gets no content fields.
        ReadWindowBase(w, f);
        f.ReadComponent("text", w.Text);
        f.ReadComponent("helper", w.Helper);
    });
}

}  // namespace

// Neither group uses anything the other sets up. A new type belongs in RegisterWindows if it needs
// a window base reader, else in RegisterWidgets.
void RegisterEquipmentComponents(engine::ComponentRegistry& components) {
    RegisterWidgets(components);
    RegisterWindows(components);
}

}  // namespace game
