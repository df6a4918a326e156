/*
 * Keeps one model per equipment slot in step with what is worn. Init fills the socket table and
 * puts on the worn items; the overload that takes the service also subscribes to its events, which
 * lead to Wear and Remove. Wear clears the slot through Remove, hides the default weapon or
 * clothing, and has the virtual CreateItem make the model, which the preview class overrides to
 * change its layer. Both end by raising Changed.
 */
#include "meta/views/MetaClothes.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameLayers.h"
#include "meta/equipment/MetaCharacterEquipService.h"

namespace game {

void MetaClothes::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

// TryAdd keeps the first socket listed for a slot and makes a repeated Init harmless.
void MetaClothes::FillContainers() {
    for (const ClothesContainer& socket : ClothesContainers)
        _containers.TryAdd(socket.ItemContainer, socket.ItemPosTransform);
}

void MetaClothes::Init(MetaCharacterEquipService& service) {
    _customizeService = &service;
    // The sockets must be known before the first Wear, since CreateItem finds no place for a model
    // without them.
    FillContainers();
    for (const auto& [slot, items] : service.Items()) {
        for (const DataEquipPtr& item : items) {
            if (item->IsWorn())
                Wear(item);
        }
    }
    // Dropping the old subscriptions first keeps a second Init from handling each event twice.
    equip_.Clear();
    equip_ += service.Weared().Subscribe([this](const DataEquipPtr& item) { Wear(item); });
    equip_ += service.Removed().Subscribe([this](const DataEquipPtr& item) { Remove(item); });
}

void MetaClothes::Init(const std::vector<DataEquipPtr>& items) {
    FillContainers();
    for (const DataEquipPtr& item : items) {
        // Entries may be null or lack progress data; both are skipped before IsWorn is asked.
        if (item && item->ItemProgressData() && item->IsWorn())
            Wear(item);
    }
}

// Only the following stops here: the models stay, and changes are missed until Init is called with
// the service again.
void MetaClothes::OnDisable() {
    equip_.Clear();
}

void MetaClothes::Wear(const DataEquipPtr& item) {
    if (!item)
        return;
    // Remove switches the default weapon or clothing back on, so it has to run before the hiding
    // below. It also raises Changed, so putting on one item raises the event twice, the first time
    // with the slot empty.
    Remove(item);
    const ItemContainer slot = item->Container();
    if (slot == ItemContainer::Hand) {
        if (engine::GameObject* weapon = StartWeapon.Get())
            weapon->SetActive(false);
    } else if (slot == ItemContainer::Body) {
        if (engine::GameObject* cloth = BodyCloth.Get())
            cloth->SetActive(false);
    }
    if (engine::GameObject* model = CreateItem(*item))
        _items.InsertOrAssign(slot, engine::Handle<engine::GameObject>(model));
    changed_.Raise(item);
}

// Works by slot, not by item: whatever model the slot shows is destroyed, even if it belongs to
// another item. The default object comes back even when the slot showed nothing.
void MetaClothes::Remove(const DataEquipPtr& item) {
    if (!item)
        return;
    const ItemContainer slot = item->Container();
    if (slot == ItemContainer::Hand) {
        if (engine::GameObject* weapon = StartWeapon.Get())
            weapon->SetActive(true);
    } else if (slot == ItemContainer::Body) {
        if (engine::GameObject* cloth = BodyCloth.Get())
            cloth->SetActive(true);
    }
    if (auto* shown = _items.Find(slot)) {
        // The model may already have been destroyed elsewhere; its entry is removed all the same.
        if (engine::GameObject* model = shown->Get())
            model->Destroy();
        _items.Remove(slot);
    }
    changed_.Raise(item);
}

engine::GameObject* MetaClothes::ShownModel(ItemContainer slot) const {
    const auto* shown = _items.Find(slot);
    return shown ? shown->Get() : nullptr;
}

engine::GameObject* MetaClothes::CreateItem(const DataEquip& item) {
    const engine::Handle<engine::Transform>* socket = _containers.Find(item.Container());
    if (!socket || !socket->Get() || !instantiator_ || !context_)
        return nullptr;
    return PlaceModel(*instantiator_, *context_, item, *socket->Get());
}

// Static, so that MetaEquipment can place models the same way without a MetaClothes. An item
// without a model name gives null quietly, while a name the store does not know is logged.
engine::GameObject* MetaClothes::PlaceModel(engine::TemplateInstantiator& instantiator, engine::Context& context,
                                            const DataEquip& item, engine::Transform& socket) {
    const std::string& name = item.DataEquipItem().Model();
    if (name.empty())
        return nullptr;
    const engine::Template* t = instantiator.Store().FindTemplate(name);
    if (!t) {
        engine::Console::LogError(
            fmt::format("MetaClothes: no model '{}' for {}", name, engine::EnumToString(item.ItemType())));
        return nullptr;
    }
    engine::GameObject* model = instantiator.Instantiate(*t, context, &socket.GetGameObject());
    if (!model)
        return nullptr;
    // The model is a child of the socket, so the record's position and angles are relative to it
    // and not to the world.
    const engine::Vector3 rotation = item.DataEquipItem().Rotation();
    model->GetTransform().SetLocalPosition(item.DataEquipItem().Position());
    model->GetTransform().SetLocalRotation(engine::Quaternion::Euler(rotation.x, rotation.y, rotation.z));
    // The object is named after the last part of the path: "Weapons/Sword" becomes "Sword", and a
    // name without a slash is kept whole.
    const auto slash = name.find_last_of('/');
    model->SetName(slash == std::string::npos ? name : name.substr(slash + 1));
    return model;
}

engine::GameObject* MetaClothesPreview::CreateItem(const DataEquip& item) {
    engine::GameObject* model = MetaClothes::CreateItem(item);
    if (!model)
        return nullptr;
    const int layer = GetEngine().GetLayers().NameToLayer(GameLayers::Preview);
    // A missing layer does not cost the model: it is still returned, so Wear records it and can
    // remove it later.
    if (layer < 0) {
        engine::Console::LogError("MetaClothesPreview: no layer is named \"Preview\"; the model keeps its layer");
        return model;
    }
    // Recursive, because the model's visible parts may sit on child objects that have layers of
    // their own.
    GameExtensions::SetLayerRecursively(*model, layer);
    return model;
}

}  // namespace game
