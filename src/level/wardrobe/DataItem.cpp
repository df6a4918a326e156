/*
 * Implements an item that joins static data with a progress record, either borrowed from the save
 * or owned. A copy takes the static part alone, so it needs a progress record and a call of Init
 * before use. Init then makes the item's own boosts from the static ones.
 */
#include "level/wardrobe/DataItem.h"

#include "infrastructure/shared/GameProperties.h"

namespace game {

DataItem::DataItem(const DataItem& other) : IStaticData<ItemType>(other) {
    *this = other;
}

DataItem& DataItem::operator=(const DataItem& other) {
    if (this == &other)
        return *this;
    Type = other.Type;
    _itemContainer = other._itemContainer;
    _rarityType = other._rarityType;
    _icon = other._icon;
    _boosts = other._boosts;
    _model = other._model;
    _blueprintItems = other._blueprintItems;
    // Sharing the progress pointer would let two items write to one record.
    _currentBoosts.clear();
    progress_ = nullptr;
    ownProgress_.reset();
    return *this;
}

void DataItem::Init() {
    _currentBoosts.clear();
    for (const DataItemBoostPtr& boost : _boosts) {
        if (!boost)
            continue;
        // The static boosts are shared between copies, so each item initialises clones of its own.
        DataItemBoostPtr copy = boost->Clone();
        copy->Init(*this);
        _currentBoosts.push_back(std::move(copy));
    }
}

float DataItem::ProgressCost() const {
    const auto& table = IsBlueprint() ? GameProperties::ItemsBluerpint() : GameProperties::Items();
    const ItemRareData* row = table.Find(_rarityType);
    return row ? row->Cost : 0;
}

float DataItem::Profit() const {
    const ItemRareData* row = GameProperties::Items().Find(_rarityType);
    return row ? row->IncreaseAllProfit : 0;
}

// Borrowed: the caller must set it again whenever the record moves.
void DataItem::SetItemProgressData(game::ItemProgressData* saved) {
    ownProgress_.reset();
    progress_ = saved;
}

void DataItem::SetOwnProgressData(const game::ItemProgressData& record) {
    ownProgress_ = std::make_shared<game::ItemProgressData>(record);
    progress_ = ownProgress_.get();
}

void DataItem::DetachProgressData() {
    // Does nothing without progress or when the item already owns it.
    if (progress_ && !ownProgress_)
        SetOwnProgressData(*progress_);
}

}  // namespace game
