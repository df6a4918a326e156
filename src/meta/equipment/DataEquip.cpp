/*
 * Resolves an item's progress from one of two sources, a record of its own or a place in the save.
 * SetItemProgressData and SetSavedPlace each clear the other source, so at most one is attached.
 */
#include "meta/equipment/DataEquip.h"

#include "infrastructure/save/SaveLoadService.h"

namespace game {

MetaItemProgressData* DataEquip::ItemProgressData() const {
    if (own_)
        return own_.get();
    if (!saved_)
        return nullptr;
    auto* list = SaveLoadService::Storage().GeneralData->MetaData.MetaOpenedItems.Find(saved_->slot);
    // An index past the end reads as no record, so Level falls back to 1 and RarityType to Common.
    if (!list || saved_->index >= list->size())
        return nullptr;
    return &(*list)[saved_->index];
}

void DataEquip::SetItemProgressData(const MetaItemProgressData& record) {
    // A new record instead of an overwrite, because copies of a DataEquip share own_.
    own_ = std::make_shared<MetaItemProgressData>(record);
    saved_.reset();
}

void DataEquip::DetachProgressData() {
    if (own_)
        return;
    const MetaItemProgressData* record = ItemProgressData();
    // Without a record to copy, a default one is attached.
    SetItemProgressData(record ? *record : MetaItemProgressData{});
}

void DataEquip::SetSavedPlace(ItemContainer slot, size_t index) {
    saved_ = SavedPlace{slot, index};
    own_.reset();
}

game::RarityType DataEquip::RarityType() const {
    const MetaItemProgressData* record = ItemProgressData();
    return record ? record->RarityType : game::RarityType::Common;
}

int DataEquip::Level() const {
    const MetaItemProgressData* record = ItemProgressData();
    return record ? record->Level : 1;
}

bool DataEquip::IsWorn() const {
    const MetaItemProgressData* record = ItemProgressData();
    return record && record->Equppied;
}

}  // namespace game
