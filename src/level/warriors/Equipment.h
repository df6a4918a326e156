#pragma once

#include <map>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/ItemContainer.h"
#include "level/battle/TemplateSpawner.h"

namespace engine {
class ResourceStore;
class Template;
}  // namespace engine

namespace game {

class DataWorkshop;

// A warrior's sockets for what it bought, and the body model a product may swap.
class Equipment : public engine::Component {
public:
    static constexpr const char* kHeadSocket = "Head";
    static constexpr const char* kHandSocket = "Hand_R";
    static constexpr const char* kBodySocket = "Body";

    // The unit's body model can be swapped.
    bool _useSkin = true;

    void Inject(const engine::Resolver& resolver) override;

    // Finds the sockets in the current body; with use skin, the body is the Body socket's parent.
    void Init();
    // None for a slot without a socket.
    engine::Transform* GetContainer(ItemContainer container) const;
    // Attaches the product of a battle record to its socket; nothing for other records.
    void Equip(const DataWorkshop* data);
    // Hides the body element of the slot, when the slot has one.
    void DisableItem(ItemContainer container);
    // A new body model from the template; the old one goes with what was attached to it.
    void NewSkin(const engine::Template* skin);

    engine::GameObject* Skin() const { return _skin.Get(); }

private:
    engine::Routine NewSkinRoutine(engine::Handle<engine::GameObject> old);

    std::map<ItemContainer, engine::Handle<engine::Transform>> _sockets;
    engine::Handle<engine::GameObject> _skin;
    TemplateSpawner spawner_;
    engine::ResourceStore* store_ = nullptr;
};

}  // namespace game
