/*
 * Builds a small tree of UI objects for either the consent form or a full-screen ad, and tears it
 * down again. Both show methods go through Build, which hides the previous tree first, so a new
 * screen replaces the old one instead of stacking on it. The handles root_ and text_ are the only
 * record of what is up: Showing, ShownText and Press read them, and Hide clears them.
 */
#include "adapters/ads/LocalAdOverlay.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace adapters {

namespace {

// The cast is unchecked, so pass only objects made with CreateObject<engine::RectTransform>, as
// the ones here are.
engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.GetTransform());
}

void Stretch(engine::GameObject& object) {
    engine::RectTransform& r = Rect(object);
    // With the anchors on opposite corners, a zero size delta makes the rectangle exactly as large
    // as its parent.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    r.SetAnchoredPosition({0, 0});
}

}  // namespace

LocalAdOverlay::~LocalAdOverlay() {
    Hide();
}

engine::GameObject& LocalAdOverlay::Build(const std::string& text) {
    Hide();
    engine::GameObject& root = engine_.CreateObject<engine::RectTransform>(kObjectName);
    engine_.KeepAcrossLoads(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortOrder(kSortOrder);
    // The backdrop takes every touch, so nothing below reacts while the overlay is up.
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.SetColor({0, 0, 0, 0.85f});

    engine::GameObject& label = engine_.CreateObject<engine::RectTransform>("Text", &root);
    Stretch(label);
    auto& t = label.AddComponent<engine::Text>();
    // Markup characters in the text appear as written.
    t.SetRichText(false);
    t.SetFontSize(56);
    t.SetText(text);
    root_ = &root;
    text_ = &t;
    return root;
}

engine::Button& LocalAdOverlay::AddButton(engine::GameObject& parent, const std::string& name, float x,
                                          std::function<void()> onClick) {
    engine::GameObject& object = engine_.CreateObject<engine::RectTransform>(name, &parent);
    engine::RectTransform& r = Rect(object);
    // Both anchors share one point, so the size delta is the button's real size. With x at -220
    // and 220, two buttons 360 wide leave a gap of 80 between them.
    r.SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    r.SetSizeDelta({360, 140});
    r.SetAnchoredPosition({x, 0});
    object.AddComponent<engine::Image>().SetColor({0.2f, 0.6f, 0.3f, 1});
    auto& button = object.AddComponent<engine::Button>();
    button.AddClickListener(std::move(onClick));
    engine::GameObject& label = engine_.CreateObject<engine::RectTransform>("Label", &object);
    Stretch(label);
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(48);
    // The name is both the caption and the key that Press looks up.
    text.SetText(name);
    return button;
}

void LocalAdOverlay::ShowConsentForm(std::function<void()> onAccept, std::function<void()> onDecline) {
    engine::GameObject& root =
        Build("We and our partners use your data to show you personalised ads. Do you agree?");
    AddButton(root, "Accept", -220, std::move(onAccept));
    AddButton(root, "Decline", 220, std::move(onDecline));
}

void LocalAdOverlay::ShowFullScreenAd(const std::string& text) {
    Build(text);
}

void LocalAdOverlay::Hide() {
    if (engine::GameObject* root = root_.Get())
        engine_.Destroy(*root);
    root_ = nullptr;
    text_ = nullptr;
}

bool LocalAdOverlay::Showing() const {
    engine::GameObject* root = root_.Get();
    // A root already marked for destruction counts as hidden, even while the handle still finds
    // it.
    return root && !root->DestroyPending();
}

std::string LocalAdOverlay::ShownText() const {
    engine::Text* text = text_.Get();
    return Showing() && text ? text->GetText() : std::string();
}

bool LocalAdOverlay::Press(const std::string& buttonName) {
    engine::GameObject* root = root_.Get();
    if (!Showing() || !root)
        return false;
    // Only direct children are searched, which is where AddButton puts its buttons.
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject& child = root->Child(i);
        if (child.Name() != buttonName)
            continue;
        if (auto* button = child.GetComponent<engine::Button>()) {
            // The click handler may hide the overlay and so destroy this tree, so the loop must
            // not go on afterwards.
            button->Click();
            return true;
        }
    }
    return false;
}

}  // namespace adapters
