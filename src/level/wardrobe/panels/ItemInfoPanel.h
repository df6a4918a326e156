/*
 * Declares the window for a single item, with handles to its visible parts and the item it shows.
 * Inject supplies the sprite store and Init does the rest, including the subscription that follows
 * upgrades until the window is disabled.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/wardrobe/DataItem.h"

namespace engine {
class ResourceStore;
}

namespace game {

class BoostsInfo;
class CustomizeService;
class SwitchSpritesWithIcon;

// One item's window (also a blueprint's, as CraftItemInfoPanel): its boosts, level, rarity stars,
// the wear or remove button and the upgrade button.
class ItemInfoPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<ButtonWithText> WearButtonHandle;
    engine::Handle<engine::Button> UpgradeButtonHandle;
    engine::Handle<engine::Text> ItemName;
    // A text that shows the rarity's name; the rarity value itself is read from the item.
    engine::Handle<engine::Text> RarityType;
    engine::Handle<engine::Image> Icon;
    // Named like its type, which it hides inside the class, hence the game:: prefix.
    engine::Handle<game::BoostsInfo> BoostsInfo;
    engine::Handle<engine::Image> Frame;
    engine::Handle<SwitchSpritesWithIcon> SwitchSprite;
    engine::Handle<engine::Text> Level;
    // At least five; star i stands for rarity i.
    std::vector<engine::Handle<engine::GameObject>> Stars;

    void Inject(const engine::Resolver& resolver) override;

    using WindowsWithContent::Init;
    void Init(CustomizeService& customizeService, const DataItemPtr& item);

    // Null when the handle is empty, as for UpgradeButton().
    ButtonWithText* WearButton() const { return WearButtonHandle.Get(); }
    engine::Button* UpgradeButton() const { return UpgradeButtonHandle.Get(); }
    const DataItemPtr& DataItem() const { return _dataItem; }

protected:
    void OnDisable() override;

private:
    // This and the two button helpers need a non-null _dataItem; Init calls them after its null
    // check.
    void ShowStars();
    void InitWearButton();
    void InitUpgradeButton();

    // Not owned; set by Init and used again by the button taps, so it must outlive them.
    CustomizeService* _customizeService = nullptr;
    DataItemPtr _dataItem;
    engine::ResourceStore* store_ = nullptr;
    // Holds the upgrade handler, which points back at this panel; OnDisable resets it.
    engine::Subscription upgraded_;
};

}  // namespace game
