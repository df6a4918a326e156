/*
 * Runs merging around the service's selection, which the popup, its item panel and its list share.
 * The popup's subscription passes each change first to the panel, which redraws the slots, preview
 * and button, and then to the list, which is created again. Merge and auto-merge both finish with
 * ResetInfo, and each merge reported by the service re-evaluates the auto-merge button. Init must
 * run first; OnDisable clears the selection and ends both subscriptions.
 */
#include "meta/ui/equipment/MetaItemsMergePopup.h"

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/ui/equipment/MetaItemWidgets.h"
#include "meta/ui/equipment/MetaItemsPanels.h"

namespace game {

void MetaMergeItemPanel::Init(MetaCharacterEquipService& service) {
    _customizeService = &service;
    ResetInfo();
    if (!MergeItemWidgets.empty()) {
        if (MetaMergeItemPreviewWidget* first = MergeItemWidgets.front().Get())
            first->Init(nullptr);
    }
    if (engine::Button* merge = MergeButton.Get())
        AudioExtensions::ClickWithSound(*merge, [self = engine::Handle<MetaMergeItemPanel>(this)] {
            if (MetaMergeItemPanel* panel = self.Get())
                panel->Merge();
        });
}

void MetaMergeItemPanel::ResetInfo() {
    const bool any = _customizeService && !_customizeService->SelectedItems().Get().empty();
    if (engine::GameObject* panel = Panel.Get())
        panel->SetActive(any);
    // The button goes inactive whatever is picked; the next OnItemSelected works out its state
    // again.
    if (game::ButtonStateSwitcher* state = ButtonStateSwitcher.Get())
        state->Switch(ButtonStateType::Inactive);
    if (engine::Text* text = SelectedItems.Get())
        text->SetText(kSelectText);
}

DataEquipPtr MetaMergeItemPanel::GetItemData(size_t index) const {
    if (!_customizeService)
        return nullptr;
    const auto& picked = _customizeService->SelectedItems().Get();
    // An index past the picks gives null, which a slot draws as empty.
    return index < picked.size() ? picked[index] : nullptr;
}

void MetaMergeItemPanel::DisableWidgets() {
    for (const auto& handle : MergeItemWidgets) {
        if (MetaMergeItemPreviewWidget* slot = handle.Get())
            slot->GetGameObject().SetActive(false);
    }
}

void MetaMergeItemPanel::OnItemSelected(const DataEquipPtr& item) {
    // The merge size comes from the item's rarity, so a change reported without an item leaves the
    // panel as it was.
    if (!_customizeService || !item)
        return;
    const size_t picked = _customizeService->SelectedItems().Get().size();
    const int size = MetaCharacterEquipService::MergeSize(item->RarityType());
    // The match must be exact: for a merge size of 3, three picks light the button, while two or
    // four do not.
    if (game::ButtonStateSwitcher* state = ButtonStateSwitcher.Get())
        state->Switch(static_cast<int>(picked) == size ? ButtonStateType::Active : ButtonStateType::Inactive);
    // The text counts the items needed besides the first, so a size of 3 reads "Need 2" with the
    // rarity name. It does not count down as more are picked.
    if (engine::Text* text = SelectedItems.Get())
        text->SetText(picked == 0 ? std::string(kSelectText)
                                  : fmt::format("Need {0} {1} items", size - 1, engine::EnumName(item->RarityType())));
    if (engine::GameObject* panel = Panel.Get())
        panel->SetActive(picked > 0);
    // Hiding all slots first removes those left from a rarity with a larger merge size. With size
    // 3 and two picks, slots 0 and 1 show items and slot 2 stays visible but empty.
    DisableWidgets();
    for (size_t i = 0; i < MergeItemWidgets.size() && static_cast<int>(i) < size; ++i) {
        if (MetaMergeItemPreviewWidget* slot = MergeItemWidgets[i].Get()) {
            slot->GetGameObject().SetActive(true);
            slot->Init(GetItemData(i));
        }
    }
    // The first pick alone determines the previewed result, as it is also the item that Merge
    // passes on.
    if (MetaMergeItemPreviewWidget* preview = PreviewWidget.Get())
        preview->Init(picked > 0 ? _customizeService->GetMergeItem(GetItemData(0)) : nullptr);
}

void MetaMergeItemPanel::Merge() {
    if (!_customizeService)
        return;
    // Held by value, so the item remains at hand even if the merge empties the selection it came
    // from.
    const DataEquipPtr first = GetItemData(0);
    if (first)
        _customizeService->Merge(first);
    ResetInfo();
}

void MetaItemsMergePopup::Init(MetaCharacterEquipService& service) {
    _equipService = &service;
    service_ = service.WeakSelf();
    CloseOnTap(CloseButton, *this);
    if (MetaMergeItemPanel* panel = ItemPanel.Get())
        panel->Init(service);
    if (MetaMergeItemsPanel* list = ItemsPanel.Get())
        list->Init(service);
    if (engine::Button* autoMerge = AutoMergeButton.Get())
        AudioExtensions::ClickWithSound(*autoMerge, [self = engine::Handle<MetaItemsMergePopup>(this)] {
            MetaItemsMergePopup* popup = self.Get();
            if (!popup || !popup->_equipService)
                return;
            // The picks would otherwise outlive the items the auto-merge consumes.
            popup->_equipService->SelectedItems().Clear();
            popup->_equipService->AutoMerge();
            if (MetaMergeItemPanel* panel = popup->ItemPanel.Get())
                panel->ResetInfo();
        });
    // Merged reports only later merges, so the button's first state is set here.
    UpdateAutoMergeButton();
    merged_ = service.Merged().Subscribe([this](const DataEquipPtr&) { UpdateAutoMergeButton(); });
    selection_ = service.SelectedItems().Changed().Subscribe([this](const DataEquipPtr& item) {
        if (MetaMergeItemPanel* panel = ItemPanel.Get())
            panel->OnItemSelected(item);
        if (MetaMergeItemsPanel* list = ItemsPanel.Get()) {
            list->OnItemSelected(item);
            // Creating the list again can destroy the card whose tap raised this change, which is
            // why a pickable card checks its handle once more after its action.
            list->Create(ItemContainer::None);
        }
    });
}

void MetaItemsMergePopup::UpdateAutoMergeButton() {
    if (game::ButtonStateSwitcher* state = AutoMergeButtonSwitcher.Get(); state && _equipService)
        state->Switch(_equipService->CanAutoMerge() ? ButtonStateType::Active : ButtonStateType::Inactive);
}

void MetaItemsMergePopup::OnDisable() {
    // The service may be gone before the popup, hence the weak pointer. The selection is cleared
    // while the popup still listens, so the panel and list hear of it; the resets then end
    // callbacks that hold a bare this.
    if (auto service = service_.lock())
        service->SelectedItems().Clear();
    selection_.Reset();
    merged_.Reset();
    WindowsWithContent::OnDisable();
}

}  // namespace game
