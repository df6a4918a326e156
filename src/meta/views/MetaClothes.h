#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/clothes/ClothesContainer.h"
#include "meta/equipment/DataEquip.h"

namespace engine {
class Context;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class MetaCharacterEquipService;

// Shows the worn arena equipment as models in a fighter's sockets; a body item hides the default
// clothing and a weapon the default weapon.
class MetaClothes : public engine::Component {
public:
    std::vector<ClothesContainer> ClothesContainers;
    engine::Handle<engine::GameObject> BodyCloth;
    engine::Handle<engine::GameObject> StartWeapon;

    void Inject(const engine::Resolver& resolver) override;

    // The worn items, then every wear and take-off until the component is disabled.
    virtual void Init(MetaCharacterEquipService& service);
    // The worn ones of these items (another player's); nothing is followed.
    virtual void Init(const std::vector<DataEquipPtr>& items);
    // The item's model in its slot's socket; none without a socket or a model.
    virtual engine::GameObject* CreateItem(const DataEquip& item);

    // After every change of the shown models.
    engine::Event<const DataEquipPtr&>& Changed() { return changed_; }
    // The model shown in the slot, or none.
    engine::GameObject* ShownModel(ItemContainer slot) const;

    // A copy of the item's model in the socket, posed and named as its record says; none without a
    // model.
    static engine::GameObject* PlaceModel(engine::TemplateInstantiator& instantiator, engine::Context& context,
                                          const DataEquip& item, engine::Transform& socket);

protected:
    void OnDisable() override;

private:
    void FillContainers();
    void Wear(const DataEquipPtr& item);
    void Remove(const DataEquipPtr& item);

    MetaCharacterEquipService* _customizeService = nullptr;
    engine::Dictionary<ItemContainer, engine::Handle<engine::GameObject>> _items;
    engine::Dictionary<ItemContainer, engine::Handle<engine::Transform>> _containers;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::SubscriptionBag equip_;
    engine::Event<const DataEquipPtr&> changed_;
};

// The same on the equipment screen's preview: its models are on the layer "Preview".
class MetaClothesPreview : public MetaClothes {
public:
    engine::GameObject* CreateItem(const DataEquip& item) override;
};

}  // namespace game
