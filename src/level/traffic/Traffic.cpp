/*
 * Supplies what the spawners share: picking a route, creating people and objects, and moving them
 * to the far end. A spawner asks for the spawn point first, then the movement point, creates an
 * object there and passes it to Send. The side of the last spawn and the last person drawn are
 * kept between calls. Send also records the object, so that Live can count what is still under
 * way.
 */
#include "level/traffic/Traffic.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHelpers.h"
#include "level/traffic/AmbientRandom.h"

namespace game {

void Traffic::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    ambient_ = resolver.TryResolve<AmbientRandom>();
}

engine::IRandom& Traffic::Random() const {
    return AmbientRandom::SourceOr(ambient_, GetEngine().Random());
}

engine::Vector3 Traffic::GetSpawnPoint(Side side, bool random) {
    // The upper bound is exclusive: 0 is Left and 1 is Right.
    if (random)
        side = static_cast<Side>(Random().Range(0, 2));
    _sideValue = static_cast<int>(side);
    return GetTransform().Position() + (side == Side::Left ? LeftPoint : RightPoint);
}

engine::Vector3 Traffic::GetMovementPoint() {
    // Depends on the last GetSpawnPoint call. With the default ends and a spawner at x = 5, a
    // spawn on the Left is at 4 and the target at 6.
    return GetTransform().Position() + (_sideValue == static_cast<int>(Side::Left) ? RightPoint : LeftPoint);
}

int Traffic::Live() const {
    return static_cast<int>(std::count_if(onRoute_.begin(), onRoute_.end(), [](const auto& h) {
        const engine::GameObject* o = h.Get();
        // An object already marked for destruction no longer counts, even while its handle still
        // resolves.
        return o && !o->DestroyPending();
    }));
}

engine::Quaternion Traffic::Facing(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 way = to - from;
    // A way of almost no length has no direction to normalise, so the object is left unturned.
    if (way.Magnitude() <= 0.00001f)
        return engine::Quaternion::Identity();
    return engine::Quaternion::LookRotation(way.Normalized());
}

bool Traffic::CanSpawn(bool hasTemplates, std::string_view what) const {
    if (!hasTemplates)
        engine::Console::LogWarning(std::string(Kind()) + " '" + GetGameObject().Name() + "' has no " +
                                    std::string(what) + " to make and stays empty");
    return hasTemplates;
}

// The list must not be empty; both spawners start their loops only after CanSpawn has confirmed
// that.
const engine::Template& Traffic::GetRandomCustomer() {
    const int count = static_cast<int>(_customers.size());
    int index = 0;
    if (count > 1) {
        index = _lastCustomerNum;
        for (int draws = 0; index == _lastCustomerNum; ++draws) {
            // After 64 draws that all repeat the last person, the next in the list is taken: with
            // 3 people and 2 as the last, (2 + 1) % 3 gives 0. This ends the loop and still avoids
            // a repeat.
            if (draws == kMaxCustomerDraws) {
                index = (_lastCustomerNum + 1) % count;
                break;
            }
            index = Random().Range(0, count);
        }
    }
    _lastCustomerNum = index;
    return *_customers[static_cast<size_t>(index)];
}

engine::GameObject* Traffic::CreateCustomer(engine::Vector3 position, engine::Quaternion rotation,
                                            engine::GameObject* parent) {
    engine::GameObject* person = Create(GetRandomCustomer(), position, rotation, parent);
    // Nothing is made before Inject has supplied a context and an instantiator, so callers must
    // expect null.
    if (!person)
        return nullptr;
    engine::Animator& animator = person->AddComponent<engine::Animator>();
    if (_animator)
        animator.SetController(_animator);
    return person;
}

engine::GameObject* Traffic::Create(const engine::Template& t, engine::Vector3 position,
                                    engine::Quaternion rotation, engine::GameObject* parent) {
    if (!context_ || !instantiator_)
        return nullptr;
    return instantiator_->Instantiate(t, *context_, parent, position, rotation);
}

void Traffic::Send(engine::GameObject& object, engine::Vector3 to, float seconds) {
    // Handles of destroyed objects are dropped at each send, so the list does not grow with every
    // object ever sent.
    std::erase_if(onRoute_, [](const auto& h) { return !h.Alive(); });
    onRoute_.emplace_back(&object);
    ++spawned_;
    engine::TweenMove(object.GetTransform(), to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(object)
        .OnComplete([moved = engine::Handle<engine::GameObject>(&object)] {
            // The callback holds a handle, not a pointer, since the object may be gone by then.
            // Destroying a car also removes the passenger parented to its seat.
            if (engine::GameObject* o = moved.Get())
                o->Destroy();
        });
}

}  // namespace game
