#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationRecords.h"
#include "engine/core/Object.h"
#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"

namespace game {

class UnitStateMachine;

// The unit components that templates may name.
void RegisterUnitComponents(engine::ContentRegistry& registry);

// Hands a referenced component of the template to set, when the field names one.
template <typename T, typename Set>
void ReadReference(engine::FieldReader& f, std::string_view name, Set set) {
    engine::Handle<T> found;
    if (f.ReadComponent(name, found))
        set(found.Get());
}

// A list of animation clips by type, as the staff's and fighters' animators list them: each entry's
// "type" and its "clip" record.
template <typename Entry>
void ReadTypedClips(engine::FieldReader& f, std::string_view name, std::vector<Entry>& out) {
    f.ReadList(name, [&](engine::FieldReader& item) {
        Entry entry;
        item.Read("type", entry.Type);
        engine::AnimationClipRecord clip;
        if (item.Read("clip", clip))
            entry.Clip = engine::AnimationClip::FromRecord(clip);
        out.push_back(std::move(entry));
    });
}

// The fields every unit machine reads: its unit, animator and agent.
void ReadUnitStateMachine(UnitStateMachine& m, engine::FieldReader& f);

}  // namespace game
