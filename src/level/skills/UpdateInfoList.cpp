/*
 * Keeps an ordered list of component handles and refreshes the components that still exist. Add
 * admits only those that implement IUpdateInfo, and handles whose component is gone are swept at
 * the start of the next refresh, not at the moment of destruction.
 */
#include "level/skills/UpdateInfoList.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "level/skills/IUpdateInfo.h"

namespace game {

void UpdateInfoList::Add(engine::Component& component, std::string_view owner) {
    if (!dynamic_cast<IUpdateInfo*>(&component)) {
        engine::Console::LogError(std::string(owner) + ": '" + component.GetGameObject().Name() +
                                  "' cannot refresh itself and is not registered");
        return;
    }
    if (std::any_of(components_.begin(), components_.end(),
                    [&](const engine::Handle<engine::Component>& c) { return c.Get() == &component; }))
        return;
    components_.emplace_back(&component);
}

void UpdateInfoList::Remove(const engine::Component& component) {
    std::erase_if(components_,
                  [&](const engine::Handle<engine::Component>& c) { return c.Get() == &component; });
}

void UpdateInfoList::UpdateInfo() {
    std::erase_if(components_, [](const engine::Handle<engine::Component>& c) { return !c.Get(); });
    // A display may join or leave while it refreshes; the walk takes the list as it was.
    const std::vector<engine::Handle<engine::Component>> components = components_;
    // A display destroyed by an earlier one in this same walk yields null here and is skipped; one
    // merely removed from the list meanwhile is still refreshed this time.
    for (const auto& handle : components) {
        if (auto* display = dynamic_cast<IUpdateInfo*>(handle.Get()))
            display->UpdateInfo();
    }
}

// Dead handles can linger until the next refresh, so each one is tested instead of returning the
// size.
size_t UpdateInfoList::Count() const {
    return static_cast<size_t>(
        std::count_if(components_.begin(), components_.end(),
                      [](const engine::Handle<engine::Component>& c) { return c.Get(); }));
}

}  // namespace game
