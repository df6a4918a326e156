#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/data/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Context;
class GameObject;
class IRandom;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class AmbientRandom;

#define ANVIL_TRAFFIC_SIDE(X) X(Left, 0) X(Right)
ANVIL_ENUM(TrafficSide, ANVIL_TRAFFIC_SIDE)

// A spawner of the life that passes the shop along a route between two ends. Nothing it makes
// touches the game: its people and cars have no colliders and run on game time, so they stand
// still while the game is paused.
class Traffic : public engine::Component {
public:
    using Side = TrafficSide;
    // A repeating random source cannot keep the next person's draw going for ever.
    static constexpr int kMaxCustomerDraws = 64;

    // The route's ends, relative to the spawner's position.
    engine::Vector3 LeftPoint{-1, 0, 0};
    engine::Vector3 RightPoint{1, 0, 0};
    // Given to every person it makes.
    std::shared_ptr<engine::RuntimeAnimatorController> _animator;
    // The people it can make.
    std::vector<const engine::Template*> _customers;
    int _lastCustomerNum = 0;
    int _sideValue = 0;

    void Inject(const engine::Resolver& resolver) override;

    // The end at that side (a random side when asked), remembered for the movement point.
    virtual engine::Vector3 GetSpawnPoint(Side side, bool random);
    // The other end from the last spawn point.
    virtual engine::Vector3 GetMovementPoint();

    // The class name, as the run dump shows it.
    virtual std::string_view Kind() const = 0;
    // What it sent that is on the route now: cars, or walkers.
    int Live() const;
    int Spawned() const { return spawned_; }

    // Looking from one point to the other; no turn at all when they are no more than 0.00001 apart.
    static engine::Quaternion Facing(engine::Vector3 from, engine::Vector3 to);

protected:
    // The ambient draws when they are bound, else the engine's.
    engine::IRandom& Random() const;
    // Whether it has what it makes; if not it says so once and makes nothing.
    bool CanSpawn(bool hasTemplates, std::string_view what) const;
    // Drawn again and again until it differs from the last one; the only one when there is one.
    const engine::Template& GetRandomCustomer();
    // A person with the animator, at the pose under the parent (at the scene's root without one).
    engine::GameObject* CreateCustomer(engine::Vector3 position, engine::Quaternion rotation,
                                       engine::GameObject* parent);
    engine::GameObject* Create(const engine::Template& t, engine::Vector3 position,
                               engine::Quaternion rotation, engine::GameObject* parent);
    // On the route: goes to the point in that many seconds of game time at a constant speed and is
    // destroyed when it arrives.
    void Send(engine::GameObject& object, engine::Vector3 to, float seconds);

private:
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    AmbientRandom* ambient_ = nullptr;
    std::vector<engine::Handle<engine::GameObject>> onRoute_;
    int spawned_ = 0;
};

}  // namespace game
