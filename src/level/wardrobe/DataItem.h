#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/enums/RarityType.h"
#include "infrastructure/save/records/ItemProgressData.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "level/wardrobe/DataItemBoost.h"

namespace game {

// A wearable item of the level world: its wear slot, rarity, icon, model and boosts, and for a
// blueprint its ingredients. The loaded records are never changed; an owned item is a copy that
// carries its own progress record and boost copies (made by the wardrobe service).
class DataItem : public IStaticData<ItemType> {
public:
    DataItem() = default;
    // A copy starts without boost copies and without a progress record: Init makes the former,
    // the wardrobe attaches the latter.
    DataItem(const DataItem& other);
    DataItem& operator=(const DataItem& other);

    ItemContainer Container() const { return _itemContainer; }
    game::RarityType RarityType() const { return _rarityType; }
    // The sprite name of cards and slots.
    const std::string& Icon() const { return _icon; }
    // The template shown on a character while the item is worn; empty for none.
    const std::string& Model() const { return _model; }
    // One entry per required item, repeats allowed; empty for an item that needs no crafting.
    const std::vector<ItemType>& BlueprintItems() const { return _blueprintItems; }
    // The boost templates of the record.
    const std::vector<DataItemBoostPtr>& BoostTemplates() const { return _boosts; }

    // Builds the boost copies afresh, each owned by this item.
    void Init();
    // The boost copies, in template order.
    std::vector<DataItemBoostPtr> Boosts() const { return _currentBoosts; }
    // What salvaging this item adds to another's progress: its rarity's cost, the blueprint table's
    // while it is a blueprint.
    float ProgressCost() const;
    // The growth of its profit boost per level.
    float Profit() const;

    // None in a loaded record. A saved record belongs to the save; SetOwnProgressData gives the copy
    // a record of its own (tutorial items, another player's items, removed items).
    game::ItemProgressData* ItemProgressData() const { return progress_; }
    void SetItemProgressData(game::ItemProgressData* saved);
    void SetOwnProgressData(const game::ItemProgressData& record);
    // Keeps the current progress in a record of its own, so the save can let go of it.
    void DetachProgressData();
    // The progress record is the item's own, not the save's.
    bool OwnsProgressData() const { return ownProgress_ != nullptr; }

    bool IsWorn() const { return progress_ && progress_->Equppied; }
    bool IsBlueprint() const { return progress_ && progress_->IsBlueprint; }
    bool IsTutorialItem() const { return progress_ && progress_->IsTutorialItem; }
    int Level() const { return progress_ ? progress_->Level : 1; }

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("itemContainer", _itemContainer);
        v("rarityType", _rarityType);
        v("icon", _icon);
        v("boosts", _boosts);
        v("model", _model);
        v("blueprintItems", _blueprintItems);
    }

private:
    ItemContainer _itemContainer = ItemContainer::None;
    game::RarityType _rarityType = game::RarityType::Common;
    std::string _icon;
    std::vector<DataItemBoostPtr> _boosts;
    std::string _model;
    std::vector<ItemType> _blueprintItems;
    std::vector<DataItemBoostPtr> _currentBoosts;
    game::ItemProgressData* progress_ = nullptr;
    std::shared_ptr<game::ItemProgressData> ownProgress_;
};

using DataItemPtr = std::shared_ptr<DataItem>;

}  // namespace game
