/*
 * Gates the input of UI controls and edits the text of an input field. Presses and clicks are
 * checked for interactability first, while a release needs only a live button. Each text edit
 * passes through the byte limit, is stored and shown, and only then announced, if it is a
 * notifying one.
 */
#include "engine/ui/Button.h"

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && GroupStateOf(GetGameObject()).interactable;
}

void Button::AddClickListener(std::function<void()> action) {
    // The bag holds these subscriptions, so RemoveAllClickListeners does not touch ones made
    // directly on Clicked().
    listeners_ += clicked_.Subscribe(std::move(action));
}

void Button::Click() {
    if (!IsInteractable())
        return;
    // One listener that throws does not keep the others from running.
    clicked_.RaiseIsolated([](std::exception_ptr error) {
        // The error comes as a pointer, so it is rethrown to make it the current exception for the
        // logger.
        try {
            std::rethrow_exception(error);
        } catch (...) {
            Console::LogCurrentException();
        }
    });
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable())
        pointerDown_.Raise();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Also when it became non-interactable while held, so a hold always ends.
    if (IsActiveAndEnabled())
        pointerUp_.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

std::string InputField::Limit(std::string text) const {
    if (characterLimit_ > 0 && text.size() > static_cast<size_t>(characterLimit_)) {
        size_t cut = static_cast<size_t>(characterLimit_);
        // With limit 4, "abcé" has 5 bytes and text[4] is the second byte of é, so cut drops to 3
        // and "abc" remains.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;  // whole characters
        text.resize(cut);
    }
    return text;
}

void InputField::SetText(std::string text) {
    text = Limit(std::move(text));
    if (text == text_)
        return;
    text_ = std::move(text);
    Show();
    valueChanged_.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limit(std::move(text));
    Show();
}

void InputField::SetTextComponent(Handle<Text> text) {
    textComponent_ = text;
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent_.Get())
        shown->SetText(text_);
}

void InputField::Type(std::string_view typed) {
    std::string text = text_;
    for (const char c : typed) {
        if (c != '\b') {
            text += c;
            continue;
        }
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();  // continuation bytes of the last character
        if (!text.empty())
            text.pop_back();
    }
    // The limit applies once, to the finished text: at limit 3, "abc" plus "d\b" stays "abc" and
    // raises nothing.
    SetText(std::move(text));
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        GetEngine().Ui().Focus(this);
}

}  // namespace engine
