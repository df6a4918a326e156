/*
 * Opens an SDL audio device and keeps its queue filled a fixed time ahead. Update measures what is
 * queued, mixes only the shortfall and appends it, so it has to be called regularly or the queue
 * runs dry.
 */
#include "frontend/AudioOutput.h"

#include <SDL.h>

namespace frontend {

std::unique_ptr<AudioOutput> AudioOutput::Open(const std::filesystem::path& resourcesRoot,
                                               std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here the destructor balances the subsystem's start: a failed open below destroys this
    // object, which quits audio but closes no device.
    std::unique_ptr<AudioOutput> output(new AudioOutput(resourcesRoot));
    SDL_AudioSpec want{};
    want.freq = SoundBank::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // No callback: the main thread queues what it mixed, so no other thread reads the engine.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (output->device_ == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

AudioOutput::~AudioOutput() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioOutput::QueuedSeconds() const {
    return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / sizeof(float) / SoundBank::kRate;
}

void AudioOutput::Update(engine::Engine& engine) {
    const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    // With 40 ms still queued of the 60 ms target, 20 ms are mixed.
    const int wanted = static_cast<int>(kAheadSeconds * SoundBank::kRate) - queued;
    if (wanted <= 0)
        return;
    buffer_.resize(static_cast<size_t>(wanted));
    mixdown_.Render(engine, buffer_.data(), wanted);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace frontend
