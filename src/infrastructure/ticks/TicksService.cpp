/*
 * Keeps one list per tick interface and calls its entries when the matching container callback
 * arrives. Add and Remove offer the component to all three lists, so it may stand in several of
 * them or in none. The walks use these same lists, so changes made by a called component take
 * effect at once.
 */
#include "infrastructure/ticks/TicksService.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace game {

template <typename I>
void TicksService::Append(std::vector<Entry<I>>& list, engine::Component& component) {
    // A cast across from the component to an interface it may also derive from; null means it is
    // not implemented and nothing is added.
    if (I* target = dynamic_cast<I*>(&component))
        list.push_back({engine::Handle<engine::Component>(component), target});
}

template <typename I>
void TicksService::Erase(std::vector<Entry<I>>& list, engine::Component& component) {
    const engine::ObjectId id = component.Id();
    // Takes out the first match only, so a component added twice needs two removals.
    auto it = std::find_if(list.begin(), list.end(), [id](const Entry<I>& e) { return e.owner.Id() == id; });
    if (it != list.end())
        list.erase(it);
}

template <typename I, typename Call>
void TicksService::Walk(const std::vector<Entry<I>>& list, Call call) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Copied out: the call may add to the list and move it.
        const Entry<I> entry = list[i];
        // The target is a raw pointer that is valid only while its owner lives, so the handle is
        // asked first.
        if (entry.owner.Alive())
            engine::Guarded([&] { call(*entry.target); });
    }
}

void TicksService::Add(engine::Component& component) {
    Append(ticks_, component);
    Append(fixedTicks_, component);
    Append(lateTicks_, component);
}

void TicksService::Remove(engine::Component& component) {
    Erase(ticks_, component);
    Erase(fixedTicks_, component);
    Erase(lateTicks_, component);
}

void TicksService::Tick() {
    Walk(ticks_, [](ITick& t) { t.Tick(); });
}

void TicksService::FixedTick() {
    Walk(fixedTicks_, [](IFixedTick& t) { t.FixedTick(); });
}

void TicksService::LateTick() {
    Walk(lateTicks_, [](ILateTick& t) { t.LateTick(); });
}

}  // namespace game
