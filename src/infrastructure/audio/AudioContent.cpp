/*
 * Checks the sound record during the content check and adds each broken rule to the store's
 * issues, without stopping at the first. RegisterAudioContent hooks the check into the registry.
 */
#include "infrastructure/audio/AudioContent.h"

#include <set>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/audio/DataSounds.h"
#include "infrastructure/staticdata/AssetPath.h"

namespace game {

void CheckDataSounds(engine::ResourceStore& store) {
    const std::string file = std::string(AssetPath::DataSounds) + ".json";
    DataSounds record;
    if (!store.LoadRecord(AssetPath::DataSounds, record))
        return;
    std::set<SoundId> seen;
    for (size_t i = 0; i < record.Sounds.size(); ++i) {
        const Sounds& sound = record.Sounds[i];
        const std::string where = "Sounds[" + std::to_string(i) + "]";
        const std::string id(engine::EnumName(sound.SoundId));
        // insert reports false for an id already in the set, so the second and later entries are
        // flagged, not the first.
        if (!seen.insert(sound.SoundId).second)
            store.Issues().Add(file, where + ".SoundId", "the sound " + id + " is listed twice");
        // The negated comparison also catches a length that is not a number.
        if (sound.AudioClip.name.empty() || !(sound.AudioClip.length > 0))
            store.Issues().Add(file, where + ".AudioClip", "a clip needs a name and a length above 0");
    }
    // An entry with a bad clip still counts as seen, so its track is not reported a second time
    // here.
    for (SoundId track : AudioManager::kMusicIds) {
        if (!seen.contains(track))
            store.Issues().Add(file, "Sounds",
                               "no clip for the music track " + std::string(engine::EnumName(track)));
    }
}

void RegisterAudioContent(engine::ContentRegistry& registry) {
    registry.checks.emplace_back([](engine::ContentCheckContext& c) { CheckDataSounds(c.store); });
}

}  // namespace game
