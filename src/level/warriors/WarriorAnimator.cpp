/*
 * Indexes the listed attack clips by workshop type at start and swaps the attack state's clip on
 * request; before Start the index is empty, so a request changes nothing.
 */
#include "level/warriors/WarriorAnimator.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/scene/GameObject.h"

namespace game {

void WarriorAnimator::Start() {
    for (const DataWarriorAttackClip& entry : _attackClips) {
        // emplace does not overwrite, so a repeated type leaves the first clip in the map.
        if (!_clips.emplace(entry.Type, entry.Clip).second)
            engine::Console::LogError(
                fmt::format("WarriorAnimator on '{}': the attack clip of {} is listed twice; "
                            "the first stays",
                            GetGameObject().Name(), engine::EnumName(entry.Type)));
    }
}

void WarriorAnimator::ChangeAttackClip(WorkshopType type) {
    const auto found = _clips.find(type);
    if (found != _clips.end())
        ChangeClip(found->second, kAttackState);
}

}  // namespace game
