#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "meta/equipment/DataEquip.h"

namespace game {

class ButtonStateSwitcher;
class MetaCharacterEquipService;
class MetaMergeItemPreviewWidget;
class MetaMergeItemsPanel;

// The merge popup's picked items: the source slots, the preview of the result and the merge button,
// lit when exactly the merge size is picked.
class MetaMergeItemPanel : public engine::Component {
public:
    static constexpr const char* kSelectText = "Select an item to merge";

    engine::Handle<engine::Text> SelectedItems;
    engine::Handle<engine::Button> MergeButton;
    engine::Handle<game::ButtonStateSwitcher> ButtonStateSwitcher;
    engine::Handle<MetaMergeItemPreviewWidget> PreviewWidget;
    // At least seven, the largest merge size.
    std::vector<engine::Handle<MetaMergeItemPreviewWidget>> MergeItemWidgets;
    // Shown while anything is picked.
    engine::Handle<engine::GameObject> Panel;

    void Init(MetaCharacterEquipService& service);
    void OnItemSelected(const DataEquipPtr& item);
    void ResetInfo();
    void Merge();
    DataEquipPtr GetItemData(size_t index) const;

private:
    void DisableWidgets();

    MetaCharacterEquipService* _customizeService = nullptr;
};

// Merging: the list of mergeable items, the picked ones, and the auto-merge button.
class MetaItemsMergePopup : public WindowsWithContent {
public:
    engine::Handle<MetaMergeItemPanel> ItemPanel;
    engine::Handle<MetaMergeItemsPanel> ItemsPanel;
    engine::Handle<engine::Button> AutoMergeButton;
    engine::Handle<game::ButtonStateSwitcher> AutoMergeButtonSwitcher;
    engine::Handle<engine::Button> CloseButton;

    using WindowsWithContent::Init;
    void Init(MetaCharacterEquipService& service);
    void UpdateAutoMergeButton();

protected:
    void OnDisable() override;

private:
    MetaCharacterEquipService* _equipService = nullptr;
    std::weak_ptr<MetaCharacterEquipService> service_;
    engine::Subscription selection_;
    engine::Subscription merged_;
};

}  // namespace game
