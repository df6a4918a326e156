/*
 * Turns worn items into models under a character's sockets, with at most one recorded model per
 * slot. Init builds the table from slot to socket first, because CreateItem looks sockets up in
 * it, and then shows the worn items. Given a wardrobe service, it also follows wear and removal
 * events while enabled. Disabling ends the events but leaves the models in place, so enabling
 * rebuilds them from the wardrobe.
 */
#include "level/clothes/Clothes.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "level/wardrobe/CustomizeService.h"

namespace game {

void Clothes::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void Clothes::FillContainers() {
    _containers.Clear();
    for (const ClothesContainer& socket : ClothesContainers)
        _containers.TryAdd(socket.ItemContainer, socket.ItemPosTransform);
}

void Clothes::Init(CustomizeService& customizeService) {
    _customizeService = &customizeService;
    FillContainers();
    ShowWorn();
    // On an inactive component following is left to OnEnable, which shows the worn items again and
    // then subscribes.
    if (IsActiveAndEnabled())
        Follow();
}

// This overload leaves _customizeService alone; while that is null, OnEnable returns early and the
// models stay as they are.
void Clothes::Init(const std::vector<DataItemPtr>& items) {
    FillContainers();
    for (const DataItemPtr& item : items) {
        if (item && item->IsWorn())
            Show(*item);
    }
}

void Clothes::ShowWorn() {
    if (!_customizeService)
        return;
    for (const DataItemPtr& item : _customizeService->WornItems())
        Show(*item);
}

void Clothes::Follow() {
    // Old subscriptions go first, so that a repeated Init does not handle each event twice.
    wardrobe_.Clear();
    wardrobe_ += _customizeService->Weared().Subscribe([this](const DataItemPtr& item) {
        if (item)
            Show(*item);
    });
    wardrobe_ += _customizeService->Removed().Subscribe([this](const DataItemPtr& item) {
        if (item)
            Hide(item->Container());
    });
}

void Clothes::OnEnable() {
    if (!_customizeService)
        return;
    // What changed while it was switched off.
    for (auto& [slot, shown] : _items) {
        if (engine::GameObject* model = shown.model.Get())
            model->Destroy();
    }
    // The table starts afresh, so an item taken off while the component was disabled leaves no
    // entry behind.
    _items.Clear();
    ShowWorn();
    Follow();
}

void Clothes::OnDisable() {
    wardrobe_.Clear();
}

void Clothes::Show(const DataItem& item) {
    const ItemContainer slot = item.Container();
    // The slot is emptied first because TryAdd does not replace an entry. An item whose model
    // cannot be made therefore leaves its slot empty.
    Hide(slot);
    if (engine::GameObject* model = CreateItem(item))
        _items.TryAdd(slot, Shown{engine::Handle<engine::GameObject>(model), item.Type});
}

void Clothes::Hide(ItemContainer slot) {
    Shown* shown = _items.Find(slot);
    if (!shown)
        return;
    if (engine::GameObject* model = shown->model.Get())
        model->Destroy();
    _items.Remove(slot);
}

engine::GameObject* Clothes::CreateItem(const DataItem& item) {
    const engine::Handle<engine::Transform>* socket = _containers.Find(item.Container());
    if (!socket || !socket->Get() || !instantiator_ || !context_ || item.Model().empty())
        return nullptr;
    const engine::Template* t = instantiator_->Store().FindTemplate(item.Model());
    if (!t) {
        engine::Console::LogError(
            fmt::format("Clothes: no model '{}' for {}", item.Model(), engine::EnumToString(item.Type)));
        return nullptr;
    }
    engine::GameObject* model = instantiator_->Instantiate(*t, *context_, &GetGameObject());
    if (model)
        model->GetTransform().SetParent(socket->Get(), true);
    return model;
}

ItemType Clothes::ShownItem(ItemContainer slot) const {
    const Shown* shown = _items.Find(slot);
    // An entry whose handle no longer yields a model counts as None too.
    return shown && shown->model.Get() ? shown->type : ItemType::None;
}

}  // namespace game
