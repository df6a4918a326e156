#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/EquipPropertyType.h"
#include "infrastructure/helpers/SwipeRotate.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/wardrobe/DataItem.h"
#include "level/wardrobe/panels/BoostsInfo.h"
#include "level/wardrobe/panels/PreviewSlotWidget.h"
#include "meta/equipment/DataEquip.h"
#include "meta/ui/PropertyInfoWidget.h"
#include "meta/ui/equipment/MetaPreviewSlotWidget.h"
#include "meta/ui/stats/StatInfoWidgets.h"
#include "online/leaderboard/FirebaseLeaderboardService.h"

namespace engine {
class Context;
class ResourceStore;
class Template;
}  // namespace engine

namespace game {

class CustomizeService;
class MetaCharacterEquipService;
class ProfileService;
class Stats;

// Another player's name and avatar; the name shows as written, never as markup.
class LeaderboardProfileWidget : public engine::Component {
public:
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Image> _icon;

    void Inject(const engine::Resolver& resolver) override;
    void Init(const LeaderboardEntry& row);

protected:
    void Awake() override;

private:
    ProfileService* _profileService = nullptr;
    engine::ResourceStore* store_ = nullptr;
};

// The summed boosts of another player's worn wardrobe items.
class LeaderboardTotalBoostsInfo : public BoostLines {
public:
    void Init(const std::vector<DataItemPtr>& items) { ShowTotals(items); }
};

// Another player's arena stats, effect chances and power, from its equipment snapshot.
class LeaderboardStatsPanel : public engine::Component {
public:
    engine::Handle<StatInfoWidget> _generalStatInfoWidget;
    std::vector<engine::Handle<StatInfoWidget>> _statInfoWidgets;
    std::vector<engine::Handle<PropertyInfoWidget>> _propertiesInfo;
    engine::Handle<engine::Button> _infoButton;

    void Init(MetaCharacterEquipService& equip, const std::vector<UserItemsData>& metaItems);
    void UpdateInfo(const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances);
};

// Another player's window: the outfit and battle tabs with a turnable preview each, the slot cards
// of both, the boosts, and the arena stats. Everything comes from the row's snapshot, which is
// another player's data: unknown entries count as empty slots.
class LeaderboardPlayerInfoPanel : public WindowsWithContent {
public:
    engine::Handle<ButtonStateSwitcher> _tasksStateSwitcher;
    engine::Handle<ButtonStateSwitcher> _placeStateSwitcher;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<LeaderboardStatsPanel> _statsPanel;
    engine::Handle<LeaderboardTotalBoostsInfo> _boostsInfo;
    engine::Handle<LeaderboardProfileWidget> _profileWidget;
    engine::Handle<SwipeRotate> _previewSwipeRotate;
    const engine::Template* _mainPreview = nullptr;
    const engine::Template* _battlePreview = nullptr;
    std::vector<engine::Handle<PreviewSlotWidget>> _previewSlotWidgets;
    std::vector<engine::Handle<MetaPreviewSlotWidget>> _metaPreviewSlotWidgets;
    // Where the previews stand, away from the shop.
    engine::Vector3 PreviewPosition{1000, 0, 1000};

    void Inject(const engine::Resolver& resolver) override;

    using WindowsWithContent::Init;
    void Init(const LeaderboardEntry& row);
    void MainPanel();
    void BattlePanel();
    void ShowMainPreview();
    void ShowBattlePreview();
    void DestroyPreview();
    void InitPreviewSlots(const std::vector<DataItemPtr>& items, const std::vector<DataEquipPtr>& equips);

    const std::optional<LeaderboardEntry>& Entry() const { return _leaderboardEntry; }
    engine::GameObject* PreviewObject() const { return _preview.Get(); }
    const std::vector<DataItemPtr>& Items() const { return _dataItems; }
    const std::vector<DataEquipPtr>& Equips() const { return _dataEquips; }

protected:
    void CloseComplete() override;
    void OnDestroy() override;

private:
    engine::GameObject* MakePreview(const engine::Template* preview);
    // A new preview dressed by its Dress component with the items, turned by the drag control.
    template <typename DressT, typename ListT>
    void ShowPreview(const engine::Template* preview, const ListT& items, const char* what);

    engine::Context* context_ = nullptr;
    CustomizeService* _customizeService = nullptr;
    MetaCharacterEquipService* _equipService = nullptr;
    std::optional<LeaderboardEntry> _leaderboardEntry;
    std::vector<DataItemPtr> _dataItems;
    std::vector<DataEquipPtr> _dataEquips;
    engine::Handle<engine::GameObject> _preview;
};

}  // namespace game
