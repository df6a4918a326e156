#include "meta/views/MetaEquipment.h"

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "meta/equipment/MetaCharacterEquipService.h"

namespace game {

void MetaEquipment::Inject(const engine::Resolver& resolver) {
    Equipment::Inject(resolver);
    _service = resolver.TryResolve<MetaCharacterEquipService>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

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
    if (auto* shown = _itemMap.Find(slot)) {
        if (engine::GameObject* model = shown->Get())
            model->Destroy();
        _itemMap.Remove(slot);
    }
    engine::Transform* socket = GetContainer(slot);
    const std::string& name = item->DataEquipItem().Model();
    const engine::Template* t = instantiator_ && !name.empty() ? instantiator_->Store().FindTemplate(name) : nullptr;
    if (socket && t && context_) {
        if (engine::GameObject* model = instantiator_->Instantiate(*t, *context_, &socket->GetGameObject())) {
            const engine::Vector3 rotation = item->DataEquipItem().Rotation();
            model->GetTransform().SetLocalPosition(item->DataEquipItem().Position());
            model->GetTransform().SetLocalRotation(engine::Quaternion::Euler(rotation.x, rotation.y, rotation.z));
            const auto slash = name.find_last_of('/');
            model->SetName(slash == std::string::npos ? name : name.substr(slash + 1));
            _itemMap.InsertOrAssign(slot, engine::Handle<engine::GameObject>(model));
        }
    }
    changed_.Raise(item);
}

}  // namespace game
