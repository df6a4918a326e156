#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Component.h"
#include "infrastructure/ticks/ITick.h"

namespace game {

// Calls ITick, IFixedTick and ILateTick on the registered scene components, in registration order,
// from the container's tick callbacks. Each walk goes by index and reads the count again at every
// step: a component added during a walk is called in it, and one removed during a walk shifts the
// later ones down, so the one right after it misses that walk.
class TicksService final : public engine::ITickable,
                           public engine::IFixedTickable,
                           public engine::ILateTickable {
public:
    TicksService() = default;
    TicksService(const TicksService&) = delete;
    TicksService& operator=(const TicksService&) = delete;

    // For components, which may outlive the scene's context: it expires with the service.
    std::weak_ptr<TicksService> WeakSelf() { return std::shared_ptr<TicksService>(lifetime_, this); }

    // Appends the component to each list whose interface it implements.
    void Add(engine::Component& component);
    // Removes it from each list it is in.
    void Remove(engine::Component& component);

    void Tick() override;
    void FixedTick() override;
    void LateTick() override;

    size_t TickCount() const { return ticks_.size(); }
    size_t FixedTickCount() const { return fixedTicks_.size(); }
    size_t LateTickCount() const { return lateTicks_.size(); }

private:
    template <typename I>
    struct Entry {
        engine::Handle<engine::Component> owner;
        I* target;
    };

    template <typename I>
    static void Append(std::vector<Entry<I>>& list, engine::Component& component);
    template <typename I>
    static void Erase(std::vector<Entry<I>>& list, engine::Component& component);
    template <typename I, typename Call>
    static void Walk(const std::vector<Entry<I>>& list, Call call);

    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    std::vector<Entry<ITick>> ticks_;
    std::vector<Entry<IFixedTick>> fixedTicks_;
    std::vector<Entry<ILateTick>> lateTicks_;
};

}  // namespace game
