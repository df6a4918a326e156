#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/resources/Sprite.h"

namespace game {

class DataWorkshop;
class WorkshopService;

// What the workshop service needs of the card and world widget windows it opens; the window
// classes implement these.

// The buy card of a purchase spot; the action builds the workshop once the price is paid.
class IBuyWorkshopWidget {
public:
    virtual ~IBuyWorkshopWidget() = default;
    virtual void Init(const DataWorkshop& data, std::function<void()> action, engine::Vector3 position) = 0;
};

// The upgrade card of a built workshop, anchored at a world position.
class IUpgradeWorkshopWidget {
public:
    virtual ~IUpgradeWorkshopWidget() = default;
    virtual void Init(const DataWorkshop& data, engine::Vector3 position, WorkshopService& service) = 0;
};

// A short bonus text on the upgrade card.
class IWorkshopBonusWidget {
public:
    virtual ~IWorkshopBonusWidget() = default;
    virtual void Init(const std::string& text) = 0;
};

// The rising picture of a staff boost over a production slot.
class IBoostEffectWidget {
public:
    virtual ~IBoostEffectWidget() = default;
    virtual void Init(engine::Vector3 position, const engine::Sprite* sprite) = 0;
};

}  // namespace game
