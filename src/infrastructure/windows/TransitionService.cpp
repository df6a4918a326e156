/*
 * Keeps sliding elements in numbered groups and plays a whole group with one call. Elements arrive
 * as ITransition references, are stored as handles to their engine object, and are cast back to
 * the interface when the group plays.
 */
#include "infrastructure/windows/TransitionService.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace game {

engine::Object* TransitionService::OwnerOf(ITransition& transition) {
    // A cross-cast from the interface to the engine base of the same object; it is null when the
    // concrete type has no such base.
    auto* owner = dynamic_cast<engine::Object*>(&transition);
    if (!owner)
        engine::Console::LogError(
            "TransitionService: a transition must be a scene component; it is not kept");
    return owner;
}

void TransitionService::AddInGroup(int key, ITransition& transition) {
    if (engine::Object* owner = OwnerOf(transition))
        _transitionGroup[key].emplace_back(owner);
}

void TransitionService::RemoveInGroup(int key, ITransition& transition) {
    auto group = _transitionGroup.find(key);
    // Cast here rather than through OwnerOf, so asking to remove something that could never be
    // kept logs no error.
    auto* owner = dynamic_cast<engine::Object*>(&transition);
    if (group == _transitionGroup.end() || !owner)
        return;
    auto& list = group->second;
    auto it = std::find(list.begin(), list.end(), engine::Handle<engine::Object>(owner));
    // Erases the first match alone: an element added twice stays in the group once.
    if (it != list.end())
        list.erase(it);
}

void TransitionService::TransitionGroup(int key, bool invert, float delay) {
    auto group = _transitionGroup.find(key);
    if (group == _transitionGroup.end())
        return;
    // A copy: an element's transition may change the group.
    const auto list = group->second;
    for (const auto& owner : list) {
        if (ITransition* t = Resolve(owner))
            t->Transition(invert, delay, nullptr);
    }
}

}  // namespace game
