/*
 * Ties a boss's static record to its entry in the save storage, found by the boss type, so
 * progress lives in the save and not in the record.
 */
#include "meta/boss/DataMetaBoss.h"

#include "infrastructure/save/SaveLoadService.h"

namespace game {

namespace {

engine::Dictionary<MetaBossType, MetaBossPersistentData>& Saved() {
    return SaveLoadService::Storage().GeneralData->MetaData.MetaBossPersistentData;
}

}  // namespace

void DataMetaBoss::Init() const {
    Saved().TryAdd(Type, MetaBossPersistentData{});
}

MetaBossPersistentData* DataMetaBoss::GetPersistentData() const {
    return Saved().Find(Type);
}

}  // namespace game
