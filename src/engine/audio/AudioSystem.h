#pragma once

namespace engine {

class Engine;

// The listener's side of one engine's audio: a global volume and a pause switch. State only.
class AudioSystem {
public:
    explicit AudioSystem(Engine&) {}
    static AudioSystem& Of(Engine& engine);

    float ListenerVolume() const { return volume_; }
    void SetListenerVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

private:
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace engine
