#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "meta/equipment/DataEquip.h"
#include "meta/stats/StatComparisonResult.h"

namespace game {

class ButtonStateSwitcher;
class MetaCharacterEquipService;
class MetaItemLevelSystem;
class MetaItemWidget;
class MetaUpgradeItemsPanel;
class UpgradeItemProgressBar;

// One stat of the upgraded item: now and at the previewed level.
class UpgradeStatInfoWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Current;
    engine::Handle<engine::Text> Next;
    // By StatType number.
    std::vector<const engine::Sprite*> Icons;

    void Init(const StatComparisonResult& row);
    const engine::Sprite* GetIcon(StatType type) const;
};

// The kept item of an upgrade: its card, level, the progress the picked items would add, the stats
// at that level, and the upgrade button.
class MetaUpgradeItemPanel : public engine::Component {
public:
    engine::Handle<MetaItemWidget> ItemWidget;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Level;
    engine::Handle<UpgradeItemProgressBar> ProgressBar;
    engine::Handle<engine::Text> SelectedItems;
    engine::Handle<engine::Button> UpgradeButton;
    engine::Handle<game::ButtonStateSwitcher> ButtonStateSwitcher;
    std::vector<engine::Handle<UpgradeStatInfoWidget>> StatInfoWidgets;

    void Init(MetaCharacterEquipService& service, const DataEquipPtr& item);
    void ResetInfo();
    void UpdateStatBoxes(int level);
    // Nothing while nothing is picked.
    void Upgrade(const DataEquipPtr& item);
    const std::shared_ptr<MetaItemLevelSystem>& LevelSystem() const { return _levelSystem; }

protected:
    void OnDisable() override;

private:
    void OnSelectionChanged();
    void OnLevelChanged(int levels);
    void FollowSelection();

    MetaCharacterEquipService* _customizeService = nullptr;
    // What the panel's end may still reach: the arena's context can be gone by then.
    std::weak_ptr<MetaCharacterEquipService> service_;
    DataEquipPtr _dataItem;
    std::shared_ptr<MetaItemLevelSystem> _levelSystem;
    engine::Subscription selection_;
    engine::Subscription levelChanged_;
};

// The upgrade of one kept item by consuming others of its slot.
class MetaItemUpgradePopup : public WindowsWithContent {
public:
    engine::Handle<MetaUpgradeItemPanel> UpgradeItemPanel;
    engine::Handle<MetaUpgradeItemsPanel> ItemsPanel;
    engine::Handle<engine::Button> CloseButton;

    using WindowsWithContent::Init;
    void Init(MetaCharacterEquipService& service, const DataEquipPtr& item);
    const DataEquipPtr& DataItem() const { return _dataItem; }

private:
    DataEquipPtr _dataItem;
};

}  // namespace game
