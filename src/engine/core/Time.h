#pragma once

#include <cstdint>

namespace engine {

// The clocks of one frame; every reading stays the same for the whole frame.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;

    float DeltaTime() const { return static_cast<float>(deltaTime_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float FixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    double GameTime() const { return gameTime_; }          // scaled, since start
    double UnscaledTime() const { return unscaledTime_; }  // since start
    double RealtimeSinceStartup() const { return realtime_; }
    int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Frame pacing asks of the windowed game; headless runs ignore them.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count; }

    // Called by the frame loop: advances the clocks and returns how many fixed steps are due.
    int Advance(double realDelta);

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double gameTime_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    double fixedAccumulator_ = 0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
};

}  // namespace engine
