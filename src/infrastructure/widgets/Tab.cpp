/*
 * Runs one tab: a click reports the tab's ItemContainer and then selects the tab, which swaps its
 * sprite and grows it. Selecting one tab does not deselect the others; ResetTab does that, and has
 * to be called on each of them.
 */
#include "infrastructure/widgets/Tab.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/ui/Image.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/LayoutExtensions.h"

namespace game {

void Tab::Init(std::function<void(game::ItemContainer)> callback) {
    engine::Button* button = Button.Get();
    if (!button)
        return;
    AudioExtensions::ClickWithSound(*button,
                                    [self = engine::Handle<Tab>(this), callback = std::move(callback)] {
                                        // The click holds a handle instead of `this`, so a click
                                        // that comes after the tab is gone does nothing.
                                        Tab* tab = self.Get();
                                        if (!tab)
                                            return;
                                        if (callback)
                                            callback(tab->ItemContainer);
                                        // Runs after the callback, so a callback that resets all
                                        // the tabs does not undo this selection.
                                        tab->Select(tab->ItemContainer);
                                    });
}

// This form only runs the callback on a click; the tab is not selected unless something calls
// Select.
void Tab::Init(std::function<void()> callback) {
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(*button, std::move(callback));
}

void Tab::ResetTab() {
    // A select still growing would otherwise grow a tab that is no longer selected.
    _selectTween.Kill();
    SetSprite(DeselectSprite);
    GetTransform().SetLocalScale(engine::Vector3::One());
}

// Another tab's container is ignored, so the same container can be passed to every tab and only
// the matching one reacts.
void Tab::Select(game::ItemContainer container) {
    if (container != ItemContainer)
        return;
    SetSprite(SelectSprite);
    _selectTween = engine::TweenScale(GetTransform(), SELECTED_SCALE, SELECT_SECONDS)
                       .SetLink(GetGameObject())
                       .OnUpdate([layout = HorizontalLayout] {
                           // Runs on the tween's updates, so the row is adjusted while the tab
                           // grows; it is skipped when there is no row.
                           if (engine::HorizontalLayoutGroup* row = layout.Get())
                               LayoutExtensions::FixPos(*row);
                       });
}

void Tab::SetSprite(const engine::Sprite* sprite) {
    engine::Button* button = Button.Get();
    // Without a button or an image on it the sprite is left alone, while Select and ResetTab still
    // change the scale.
    engine::Image* image = button ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
    if (image)
        image->SetSprite(sprite);
}

}  // namespace game
