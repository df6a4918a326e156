#pragma once

namespace engine {

// The places in the frame where the engine's facilities and the container do their work, in the
// order Engine::Step runs them (fixed steps repeat the first two).
enum class FramePhase {
    FixedTick,        // after component fixed updates: the container's fixed tickables
    Physics,          // the physics step of each fixed step
    Input,            // touches, keys and UI pointer dispatch
    Tick,             // after component updates: the container's tickables
    Navigation,       // navigation agents walk, after the tickables gave them their destinations
    Routines,         // routines waiting for the next frame or for seconds
    Tweens,
    Animation,        // animators and particles
    LateTick,         // after component late updates: the container's late tickables
    Layout,           // the UI layout pass
    EndOfFrame,       // routines waiting for the end of the frame
    MainThread,       // after deferred destroys: task continuations and dispatcher queues
    SceneActivation,  // scene loads that are ready
    Count
};

}  // namespace engine
