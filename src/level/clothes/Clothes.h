#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/clothes/ClothesContainer.h"
#include "level/wardrobe/DataItem.h"

namespace engine {
class Context;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class CustomizeService;

// Shows worn items as models in the sockets of a character model.
class Clothes : public engine::Component {
public:
    std::vector<ClothesContainer> ClothesContainers;

    void Inject(const engine::Resolver& resolver) override;

    // The worn items of the wardrobe, then every wear and take-off while the component is enabled.
    virtual void Init(CustomizeService& customizeService);
    // The worn ones of these items (another player's); no events are followed.
    virtual void Init(const std::vector<DataItemPtr>& items);
    // The item's model under its slot's socket; none without a socket or a model.
    virtual engine::GameObject* CreateItem(const DataItem& item);

    // The type shown in the slot; None for nothing.
    ItemType ShownItem(ItemContainer slot) const;
    // The sockets' slots, first entry of a slot first.
    const engine::Dictionary<ItemContainer, engine::Handle<engine::Transform>>& Containers() const {
        return _containers;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shown {
        engine::Handle<engine::GameObject> model;
        ItemType type = ItemType::None;
    };

    void FillContainers();
    void ShowWorn();
    void Show(const DataItem& item);
    void Hide(ItemContainer slot);
    void Follow();

    CustomizeService* _customizeService = nullptr;
    engine::Dictionary<ItemContainer, Shown> _items;
    engine::Dictionary<ItemContainer, engine::Handle<engine::Transform>> _containers;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::SubscriptionBag wardrobe_;
};

}  // namespace game
