#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/GameEventType.h"
#include "infrastructure/enums/LocationType.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

struct DataScene;

// A staff model's fixed headdresses. What both kinds share: the body it goes on and how it is put
// there (a child of the body, its root on this object's layer).
class HeaddressBase : public engine::Component {
public:
    engine::Handle<engine::Transform> Body;

    void Inject(const engine::Resolver& resolver) override;

protected:
    // The headdress of the first entry whose key is the current one; nothing without one.
    template <typename Entry, typename Key>
    void PutFirst(const std::vector<Entry>& entries, Key Entry::*key, Key current) {
        for (const Entry& entry : entries) {
            if (entry.*key == current) {
                Put(entry.Headdress);
                return;
            }
        }
    }
    void Put(const engine::Template* headdress);

    const DataScene* _dataScene = nullptr;

private:
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
};

// In a normal level, the headdress of the current location.
class CashierHeaddress : public HeaddressBase {
public:
    struct DataHeaddress {
        game::LocationType LocationType = game::LocationType::Story;
        // Owned by the resources.
        const engine::Template* Headdress = nullptr;
    };

    std::vector<DataHeaddress> Headdresses;

protected:
    void Start() override;
};

// In an event world, the headdress of the current event.
class CashierEventHeaddress : public HeaddressBase {
public:
    struct DataHeaddress {
        GameEventType EventType = GameEventType::None;
        const engine::Template* Headdress = nullptr;
    };

    std::vector<DataHeaddress> Headdresses;

protected:
    void Start() override;
};

}  // namespace game
