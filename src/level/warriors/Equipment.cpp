/*
 * Finds a warrior's sockets by name, attaches bought models to them and swaps the body model. Init
 * fills the socket map that GetContainer, Equip and DisableItem look things up in, so it has to
 * run before them. NewSkin destroys the body that holds the sockets, and its routine runs Init
 * again once that body is gone.
 */
#include "level/warriors/Equipment.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "level/warriors/Warrior.h"
#include "level/workshops/DataBattleWorkshop.h"

namespace game {

void Equipment::Inject(const engine::Resolver& resolver) {
    spawner_.Inject(resolver);
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void Equipment::Init() {
    const struct {
        ItemContainer container;
        const char* name;
    } sockets[] = {{ItemContainer::Head, kHeadSocket},
                   {ItemContainer::Hand, kHandSocket},
                   {ItemContainer::Body, kBodySocket}};
    for (const auto& s : sockets) {
        // A socket missing from the model gets no entry, and GetContainer then returns null for
        // its slot.
        if (engine::Transform* found = GameExtensions::FindChildByName(GetTransform(), s.name))
            _sockets[s.container] = engine::Handle<engine::Transform>(found);
    }
    if (!_useSkin)
        return;
    const engine::Transform* body = GetContainer(ItemContainer::Body);
    // The object to destroy on a swap is the parent of the Body socket, so without that socket no
    // skin is recorded.
    if (engine::Transform* model = body ? body->Parent() : nullptr)
        _skin = engine::Handle<engine::GameObject>(model->GetGameObject());
}

engine::Transform* Equipment::GetContainer(ItemContainer container) const {
    const auto found = _sockets.find(container);
    return found == _sockets.end() ? nullptr : found->second.Get();
}

void Equipment::Equip(const DataWorkshop* data) {
    const auto* battle = dynamic_cast<const DataBattleWorkshop*>(data);
    if (!battle)
        return;
    // The extra model wins over the ordinary one when the record has both.
    const std::string& path =
        battle->ExtraItemModel().empty() ? battle->ItemModel() : battle->ExtraItemModel();
    const engine::Template* model = store_ && !path.empty() ? store_->FindTemplate(path) : nullptr;
    engine::Transform* socket = GetContainer(battle->Container());
    if (socket) {
        if (engine::GameObject* item = spawner_.Spawn(model, socket->GetGameObject())) {
            item->GetTransform().SetLocalPosition(battle->ItemPosition());
            item->GetTransform().SetLocalEulerAngles(battle->ItemRotation());
            // The spawned object takes the name of the template's root, so it can be found by the
            // model's own name.
            item->SetName(model->Root().name);
        }
    }
    // Independent of the spawn: the body element is hidden even when no model was attached.
    if (battle->DisableBodyElement())
        DisableItem(battle->Container());
}

void Equipment::DisableItem(ItemContainer container) {
    const std::string* name = GameProperties::BodyElementsNames().Find(container);
    engine::Transform* socket = GetContainer(container);
    if (!name || !socket)
        return;
    // The element is searched for below the socket, not in the whole body.
    if (engine::Transform* element = GameExtensions::FindChildByName(*socket, *name))
        element->GetGameObject().SetActive(false);
}

void Equipment::NewSkin(const engine::Template* skin) {
    if (!skin)
        return;
    // The warrior takes the new template before the old body is destroyed.
    if (auto* warrior = GetGameObject().GetComponentInParent<Warrior>())
        warrior->Init(*skin);
    // Copied first, because the routine needs to watch the old body after _skin has been reset.
    const engine::Handle<engine::GameObject> old = _skin;
    if (engine::GameObject* body = old.Get())
        GetEngine().Destroy(*body);
    StartRoutine(NewSkinRoutine(old));
}

engine::Routine Equipment::NewSkinRoutine(engine::Handle<engine::GameObject> old) {
    co_await engine::WaitFrame{};
    // One frame in play; longer when the swap came between frames, as the search must not find the
    // old body's sockets.
    co_await engine::WaitUntil{[old] { return !old.Alive(); }};
    // Init only writes the sockets it finds, so without the clear a slot missing from the new body
    // would keep its old entry. The skin is reset for the same reason.
    _sockets.clear();
    _skin = {};
    Init();
}

}  // namespace game
