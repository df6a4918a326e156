#pragma once

namespace engine {
class Context;
class FieldReader;
}  // namespace engine

namespace game {

// The scene's DataAudioManager from the installer's settings ("audioSource", the music source, and
// "audioMixer", the game's mixer), then the AudioManager with its initialise and dispose callbacks.
void AudioManagerInstaller(engine::Context& context, engine::FieldReader& settings);

}  // namespace game
