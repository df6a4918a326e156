#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/GameObject.h"
#include "level/warriors/Equipment.h"
#include "meta/equipment/DataEquip.h"

namespace engine {
class Context;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class MetaCharacterEquipService;

// The worn equipment on a model set up like a level warrior's: each change of a worn item puts its
// model into the slot's socket in place of the last one.
class MetaEquipment : public Equipment {
public:
    void Inject(const engine::Resolver& resolver) override;

    const DataEquipPtr& DataEquip() const { return _dataEquip; }
    engine::GameObject* ShownModel(ItemContainer slot) const;
    engine::Event<const DataEquipPtr&>& Changed() { return changed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const DataEquipPtr& item);

    MetaCharacterEquipService* _service = nullptr;
    engine::Dictionary<ItemContainer, engine::Handle<engine::GameObject>> _itemMap;
    DataEquipPtr _dataEquip;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::Subscription equipChanged_;
    engine::Event<const DataEquipPtr&> changed_;
};

}  // namespace game
