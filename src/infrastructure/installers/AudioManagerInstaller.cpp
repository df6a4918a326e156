/*
 * Fills the scene's audio record from the installer's settings, checks the mixer against the names
 * the code uses, and binds the record and the manager built from it. Problems go to the field
 * reader's Report under the setting they belong to, and the installer has no early return of its
 * own, so both bindings follow the checks.
 */
#include "infrastructure/installers/AudioManagerInstaller.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/di/Context.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/audio/DataAudioManager.h"
#include "infrastructure/bootstrap/RoutineRunner.h"

namespace game {

namespace {

// Every group and parameter the game's code names must be in the mixer, each volume the settings
// set bound to the group it is heard on.
void CheckMixer(const engine::AudioMixer& mixer, engine::FieldReader& f) {
    for (std::string_view group :
         {AudioExtensions::CORE_SFX_GROUP, AudioExtensions::META_SFX_GROUP, AudioManager::MUSIC_GROUP}) {
        if (!mixer.FindGroup(group))
            f.Report("audioMixer",
                     "the mixer '" + mixer.Name() + "' has no group '" + std::string(group) + "'");
    }
    const std::pair<std::string_view, std::string_view> volumes[] = {
        {AudioManager::CORE_MUSIC, AudioManager::MUSIC_GROUP},
        {AudioManager::CORE_SFX, AudioExtensions::CORE_SFX_GROUP},
        {AudioManager::META_SFX, AudioExtensions::META_SFX_GROUP}};
    // The group is compared only for a parameter the mixer exposes, so a missing one gives a
    // single report. A parameter that exists but drives another group is reported as well, since
    // its setting would change the wrong sound.
    for (const auto& [parameter, group] : volumes) {
        if (!mixer.HasParameter(parameter))
            f.Report("audioMixer", "the mixer '" + mixer.Name() + "' exposes no parameter '" +
                                       std::string(parameter) + "'");
        else if (mixer.ParameterGroup(parameter) != group)
            f.Report("audioMixer", "the parameter '" + std::string(parameter) + "' of the mixer '" +
                                       mixer.Name() + "' must set the volume of the group '" +
                                       std::string(group) + "', or its switch is not heard");
    }
}

}  // namespace

void AudioManagerInstaller(engine::Context& context, engine::FieldReader& f) {
    auto data = std::make_unique<DataAudioManager>();
    // Has tells a setting that is absent from one that is there but cannot be read.
    if (!f.Has("audioSource"))
        f.Report("audioSource", "the music source is required");
    f.ReadComponent("audioSource", data->AudioSource);
    if (!f.Has("audioMixer"))
        f.Report("audioMixer", "the game's mixer is required");
    // CheckMixer dereferences the mixer, so it runs only after a successful read.
    if (f.ReadMixer("audioMixer", data->AudioMixer))
        CheckMixer(*data->AudioMixer, f);
    // Ownership passes to the context and `data` is empty from here on, so reading and checking
    // have to be done by now.
    context.Bind<DataAudioManager>().FromInstance(std::move(data));
    context.Bind<AudioManager>().Construct<DataAudioManager, engine::ResourceStore, RoutineRunner>();
}

}  // namespace game
