#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace adapters {

// The local ad SDKs' own screen: a kept canvas drawn above everything else, which holds either
// the consent form (a text with Accept and Decline) or one full-screen ad. Not a game window.
// Main thread.
class LocalAdOverlay {
public:
    static constexpr const char* kObjectName = "LocalAdOverlay";
    static constexpr int kSortOrder = 32000;

    explicit LocalAdOverlay(engine::Engine& engine) : engine_(engine) {}
    ~LocalAdOverlay();
    LocalAdOverlay(const LocalAdOverlay&) = delete;
    LocalAdOverlay& operator=(const LocalAdOverlay&) = delete;

    void ShowConsentForm(std::function<void()> onAccept, std::function<void()> onDecline);
    void ShowFullScreenAd(const std::string& text);
    void Hide();

    bool Showing() const;
    // The text on screen; empty when hidden.
    std::string ShownText() const;
    // Presses a button of the form; false when no form is shown.
    bool Press(const std::string& buttonName);

private:
    engine::GameObject& Build(const std::string& text);
    engine::Button& AddButton(engine::GameObject& parent, const std::string& name, float x,
                              std::function<void()> onClick);

    engine::Engine& engine_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::Text> text_;
};

}  // namespace adapters
