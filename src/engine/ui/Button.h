#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace engine {

// A control that can be switched off: not interactable by itself or through a canvas group above.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // Its own flag, the canvas groups above, and live.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

// Clicks, and pointer down and up for controls that act while held. Nothing is raised while it is
// not interactable.
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    // Kept until RemoveAllClickListeners; each call adds one more listener.
    void AddClickListener(std::function<void()> action);
    void RemoveAllClickListeners() { listeners_.Clear(); }
    Event<>& Clicked() { return clicked_; }
    Event<>& PointerDown() { return pointerDown_; }
    Event<>& PointerUp() { return pointerUp_; }
    // What a tap does, for code and tests that press it without a pointer.
    void Click();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    Event<> clicked_;
    Event<> pointerDown_;
    Event<> pointerUp_;
    SubscriptionBag listeners_;
};

// A single-line text entry. A tap gives it the focus (see UiSystem::Focus); the focused field takes
// the frame's typing.
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& GetText() const { return text_; }
    // Raises ValueChanged when the text changes; longer texts are cut to the character limit.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0 is no limit; counted in bytes of UTF-8.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    bool Focused() const { return focused_; }
    // Through UiSystem::Focus, which keeps one field focused at a time.
    void SetFocused(bool f) { focused_ = f; }
    // Appends the typed characters, a '\b' removing the last character; ValueChanged once.
    void Type(std::string_view typed);
    Event<const std::string&>& ValueChanged() { return valueChanged_; }
    // The text that shows the field's text (its rich-text switch decides how markup shows).
    const Handle<Text>& TextComponent() const { return textComponent_; }
    void SetTextComponent(Handle<Text> text);

    void OnPointerClick(const PointerEventData& e) override;

private:
    std::string Limit(std::string text) const;
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Event<const std::string&> valueChanged_;
    Handle<Text> textComponent_;
};

}  // namespace engine
