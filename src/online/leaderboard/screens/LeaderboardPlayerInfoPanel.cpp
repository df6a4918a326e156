/*
 * Shows another player's window from one leaderboard entry. Init turns the saved item lists into
 * item and equipment objects through two services, fills the boosts, stats, name and slot cards,
 * wires the buttons and opens the outfit tab. Both lists are kept, because each tab switch builds
 * a new preview from them. At most one preview is held at a time; it is made without a parent, so
 * switching tabs, closing the window and destroying it each remove it explicitly.
 */
#include "online/leaderboard/screens/LeaderboardPlayerInfoPanel.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/enums/TutorialType.h"
#include "infrastructure/helpers/SwipeRotate.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/clothes/Clothes.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "level/wardrobe/panels/PreviewSlotWidget.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/ui/PropertyInfoWidget.h"
#include "meta/ui/equipment/MetaPreviewSlotWidget.h"
#include "meta/ui/stats/StatInfoWidgets.h"
#include "meta/views/MetaClothes.h"
#include "online/leaderboard/screens/LeaderboardRewardWidget.h"
#include "online/profile/ProfileService.h"
#include "progression/guides/GuideService.h"

namespace game {

// ---- name and avatar ---------------------------------------------------------------------------

void LeaderboardProfileWidget::Inject(const engine::Resolver& resolver) {
    _profileService = resolver.TryResolve<ProfileService>();
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void LeaderboardProfileWidget::Awake() {
    if (engine::Text* name = _name.Get())
        name->SetRichText(false);
}

void LeaderboardProfileWidget::Init(const LeaderboardEntry& row) {
    if (engine::Text* name = _name.Get())
        name->SetText(row.User.name);
    // Without a profile service or a store, the avatar keeps the sprite it already has.
    if (engine::Image* icon = _icon.Get(); icon && _profileService && store_)
        icon->SetSprite(store_->FindSprite(_profileService->GetIcon(row.User.iconNum)));
}

// ---- stats -------------------------------------------------------------------------------------

void LeaderboardStatsPanel::Init(MetaCharacterEquipService& equip, const std::vector<UserItemsData>& metaItems) {
    // One call gives two results: stats as its return value and the pieces themselves in items.
    // The stats feed the totals, the pieces feed the effect chances, and the power needs both.
    std::vector<DataEquipPtr> items;
    const std::vector<Stats> itemStats = equip.GetEquippedStats(metaItems, items);
    const Stats stats = equip.GetStats(itemStats);
    const engine::Dictionary<EquipPropertyType, float> chances = equip.GetPropertiesChances(items);
    if (StatInfoWidget* power = _generalStatInfoWidget.Get())
        power->Init(equip.CalculateGeneralStatValue(stats, items));
    UpdateInfo(stats, chances);
    if (engine::Button* info = _infoButton.Get()) {
        // The handler outlives this call, so stats and chances are copied into it; equip is held
        // by reference and must live as long as the button can be pressed.
        AudioExtensions::ClickWithSound(*info, [&equip, stats, chances] { equip.CreateStatInfoPanel(stats, chances); });
    }
}

void LeaderboardStatsPanel::UpdateInfo(const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances) {
    for (const auto& handle : _statInfoWidgets) {
        if (StatInfoWidget* row = handle.Get())
            row->Init(stats);
    }
    for (const auto& handle : _propertiesInfo) {
        if (PropertyInfoWidget* row = handle.Get()) {
            // An effect absent from the table shows 0, so a row does not keep an earlier chance.
            const float* chance = chances.Find(row->Type);
            row->Init(chance ? *chance : 0.0f);
        }
    }
}

// ---- window ------------------------------------------------------------------------------------

void LeaderboardPlayerInfoPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    context_ = &resolver.GetContext();
    _customizeService = resolver.TryResolve<CustomizeService>();
    _equipService = resolver.TryResolve<MetaCharacterEquipService>();
}

void LeaderboardPlayerInfoPanel::Init(const LeaderboardEntry& row) {
    // Copied, so Entry() holds good after the caller's row is gone; profile below refers to the
    // caller's row and is used only within this call.
    _leaderboardEntry = row;
    const UserData& profile = row.User;
    if (_customizeService) {
        _dataItems = _customizeService->GetItems(profile.itemsData);
        if (LeaderboardTotalBoostsInfo* boosts = _boostsInfo.Get())
            boosts->Init(_dataItems);
    }
    if (_equipService) {
        if (LeaderboardStatsPanel* stats = _statsPanel.Get())
            stats->Init(*_equipService, profile.metaItemsData);
        // The call is made for the list it fills; the returned stats are dropped, since the stats
        // panel works out its own. Clearing first keeps pieces of an earlier Init out of the list.
        _dataEquips.clear();
        _equipService->GetEquippedStats(profile.metaItemsData, _dataEquips);
    }
    if (LeaderboardProfileWidget* widget = _profileWidget.Get())
        widget->Init(row);
    InitPreviewSlots(_dataItems, _dataEquips);
    CallOnTap(SwitcherButton(_tasksStateSwitcher), *this, &LeaderboardPlayerInfoPanel::MainPanel);
    CallOnTap(SwitcherButton(_placeStateSwitcher), *this, &LeaderboardPlayerInfoPanel::BattlePanel);
    CloseOnTap(_closeButton, *this);
    // Comes last, since it dresses the preview from _dataItems, which must be filled by then.
    MainPanel();
}

void LeaderboardPlayerInfoPanel::InitPreviewSlots(const std::vector<DataItemPtr>& items,
                                                  const std::vector<DataEquipPtr>& equips) {
    // Each card is offered every item in list order, and nothing here picks a slot for an item.
    // With an empty list no card is called, so the cards keep the look they had.
    for (const auto& handle : _previewSlotWidgets) {
        if (PreviewSlotWidget* card = handle.Get())
            for (const DataItemPtr& item : items)
                card->UpdateInfo(item);
    }
    for (const auto& handle : _metaPreviewSlotWidgets) {
        if (MetaPreviewSlotWidget* card = handle.Get())
            for (const DataEquipPtr& item : equips)
                card->UpdateInfo(item);
    }
}

void LeaderboardPlayerInfoPanel::MainPanel() {
    if (ButtonStateSwitcher* outfit = _tasksStateSwitcher.Get())
        outfit->Switch(ButtonStateType::Inactive);
    // The battle button becomes Active only if the ShowMetaBattleButton step checks out; otherwise
    // it gets Stop. The check is repeated each time this tab opens.
    if (ButtonStateSwitcher* battle = _placeStateSwitcher.Get())
        battle->Switch(GuideService::CheckStep(TutorialType::ShowMetaBattleButton) ? ButtonStateType::Active
                                                                                   : ButtonStateType::Stop);
    ShowMainPreview();
}

void LeaderboardPlayerInfoPanel::BattlePanel() {
    if (ButtonStateSwitcher* outfit = _tasksStateSwitcher.Get())
        outfit->Switch(ButtonStateType::Active);
    if (ButtonStateSwitcher* battle = _placeStateSwitcher.Get())
        battle->Switch(ButtonStateType::Inactive);
    ShowBattlePreview();
}

engine::GameObject* LeaderboardPlayerInfoPanel::MakePreview(const engine::Template* preview) {
    // The old preview goes first, even if no new one can be made, so a failed switch leaves none
    // instead of the other tab's.
    DestroyPreview();
    auto* instantiator = context_ ? context_->TryResolve<engine::TemplateInstantiator>() : nullptr;
    if (!preview || !instantiator)
        return nullptr;
    engine::GameObject* made =
        instantiator->Instantiate(*preview, *context_, nullptr, PreviewPosition, engine::Quaternion::Identity());
    // With no parent to find it through, the preview is reachable for DestroyPreview only by this
    // handle.
    _preview = engine::Handle<engine::GameObject>(made);
    return made;
}

// Shared by both tabs: DressT is the component that wears the items, ListT the list its Init
// takes. If no preview is made, it ends quietly; a preview without the component is logged under
// the name in what and stays undressed until the next DestroyPreview.
template <typename DressT, typename ListT>
void LeaderboardPlayerInfoPanel::ShowPreview(const engine::Template* preview, const ListT& items, const char* what) {
    engine::GameObject* made = MakePreview(preview);
    DressT* clothes = made ? made->GetComponentInChildren<DressT>(true) : nullptr;
    if (!clothes) {
        if (made)
            engine::Console::LogError(std::string("LeaderboardPlayerInfoPanel: the preview has no ") + what);
        return;
    }
    clothes->Init(items);
    // Each switch makes a new object, so the drag control must be pointed at it again. The target
    // is the dressed component's transform, which may lie below the preview's root.
    if (SwipeRotate* swipe = _previewSwipeRotate.Get())
        swipe->Target = engine::Handle<engine::Transform>(&clothes->GetTransform());
}

void LeaderboardPlayerInfoPanel::ShowMainPreview() {
    ShowPreview<Clothes>(_mainPreview, _dataItems, "Clothes");
}

void LeaderboardPlayerInfoPanel::ShowBattlePreview() {
    ShowPreview<MetaClothes>(_battlePreview, _dataEquips, "MetaClothes");
}

void LeaderboardPlayerInfoPanel::DestroyPreview() {
    if (engine::GameObject* preview = _preview.Get())
        preview->Destroy();
    // Emptied so that a repeated call does nothing, as when a window is closed and then destroyed.
    _preview = {};
}

void LeaderboardPlayerInfoPanel::CloseComplete() {
    DestroyPreview();
    WindowsWithContent::CloseComplete();
}

// Covers a window destroyed without going through CloseComplete; the parentless preview would
// otherwise stay in the scene.
void LeaderboardPlayerInfoPanel::OnDestroy() {
    DestroyPreview();
}

}  // namespace game
