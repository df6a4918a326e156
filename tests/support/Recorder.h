#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace testsupport {

// A component that writes "<tag>.<callback>" into a shared journal; hooks let a test act inside a
// callback.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onFixedUpdate, onLateUpdate, onDestroy;

    // Fixed steps do not line up with frames; only tests about them record them.
    bool recordFixedUpdates = false;

    const std::string& Tag() const { return tag_; }

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", {}); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void FixedUpdate() override {
        if (!recordFixedUpdates) return Component::FixedUpdate();
        Note("FixedUpdate", onFixedUpdate);
    }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", {}); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)", {}); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)", {}); }
    void OnApplicationQuit() override { Note("Quit", {}); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook) {
        journal_.push_back(tag_ + "." + what);
        if (hook) hook(*this);
    }

    std::vector<std::string>& journal_;
    std::string tag_;
};

}  // namespace testsupport
