/*
 * Follows the equip service while enabled and swaps the model in the changed item's slot. Show
 * destroys the old model, places the new one with MetaClothes::PlaceModel, and raises Changed
 * last, when ShownModel already gives the new state.
 */
#include "meta/views/MetaEquipment.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/views/MetaClothes.h"

namespace game {

void MetaEquipment::Inject(const engine::Resolver& resolver) {
    Equipment::Inject(resolver);
    _service = resolver.TryResolve<MetaCharacterEquipService>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

// Inject has to come first, since without the service nothing is subscribed. Changes made while
// disabled are not caught up on.
void MetaEquipment::OnEnable() {
    if (_service)
        equipChanged_ = _service->OnEquipItemChanged().Subscribe([this](const DataEquipPtr& item) { Show(item); });
}

void MetaEquipment::OnDisable() {
    equipChanged_.Reset();
}

engine::GameObject* MetaEquipment::ShownModel(ItemContainer slot) const {
    const auto* shown = _itemMap.Find(slot);
    return shown ? shown->Get() : nullptr;
}

void MetaEquipment::Show(const DataEquipPtr& item) {
    if (!item)
        return;
    _dataEquip = item;
    const ItemContainer slot = item->Container();
    // The old model goes before a new one is tried, so an item without a socket or model leaves
    // the slot empty.
    if (auto* shown = _itemMap.Find(slot)) {
        if (engine::GameObject* model = shown->Get())
            model->Destroy();
        _itemMap.Remove(slot);
    }
    engine::Transform* socket = GetContainer(slot);
    if (socket && instantiator_ && context_) {
        if (engine::GameObject* model = MetaClothes::PlaceModel(*instantiator_, *context_, *item, *socket))
            _itemMap.InsertOrAssign(slot, engine::Handle<engine::GameObject>(model));
    }
    changed_.Raise(item);
}

}  // namespace game
