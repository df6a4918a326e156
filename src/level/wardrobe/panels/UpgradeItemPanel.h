#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/wardrobe/DataItem.h"
#include "level/wardrobe/ItemLevelSystem.h"

namespace game {

class ButtonStateSwitcher;
class CustomizeService;
class ItemWidget;
class UpgradeItemProgressBar;

// The upgrade popup's item: its card, name, level and profit, the progress the selected items
// would give, and the upgrade button that salvages them.
class UpgradeItemPanel : public engine::Component {
public:
    engine::Handle<game::ItemWidget> ItemWidget;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Level;
    engine::Handle<UpgradeItemProgressBar> ProgressBar;
    engine::Handle<engine::Text> Profit;
    engine::Handle<engine::Text> SelectedItems;
    engine::Handle<engine::Button> UpgradeButtonHandle;
    engine::Handle<game::ButtonStateSwitcher> ButtonStateSwitcher;

    void Init(CustomizeService& customizeService, const DataItemPtr& item);
    // Stores the previewed progress and salvages the selection; nothing for an empty selection or
    // a tutorial item.
    void Upgrade();

    engine::Button* UpgradeButton() const { return UpgradeButtonHandle.Get(); }
    const std::shared_ptr<ItemLevelSystem>& LevelSystem() const { return _levelSystem; }

protected:
    void OnDisable() override;

private:
    void ResetInfo();
    std::string ProfitText() const;
    void OnSelectionChanged();
    void OnLevelChanged(int levels);
    void FollowSelection();

    CustomizeService* _customizeService = nullptr;
    // What the panel's end may still reach: the level's context can be gone by then.
    std::weak_ptr<CustomizeService> service_;
    DataItemPtr _dataItem;
    std::shared_ptr<ItemLevelSystem> _levelSystem;
    engine::Subscription selection_;
    engine::Subscription levelChanged_;
};

}  // namespace game
