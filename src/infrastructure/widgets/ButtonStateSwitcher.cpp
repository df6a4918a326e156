/*
 * Applies a per-state record to a button and to the objects and texts listed with it. Init, run by
 * Awake, copies Properties into a map by state, and Switch reads only that map. A later edit of
 * Properties therefore takes effect only after another Init.
 */
#include "infrastructure/widgets/ButtonStateSwitcher.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/ui/Image.h"

namespace game {

void ButtonStateSwitcher::Init() {
    // Without this, a second Init would keep the old records and report every state as a
    // duplicate.
    _propertiesDictionary.clear();
    for (const ButtonStateProperties& p : Properties) {
        if (!_propertiesDictionary.emplace(p.State, p).second) {
            engine::Console::LogError("ButtonStateSwitcher on '" + GetGameObject().Name() + "': the state " +
                                      std::string(engine::EnumName(p.State)) +
                                      " is listed twice; the first record is used");
        }
    }
}

void ButtonStateSwitcher::Switch(ButtonStateType state) {
    auto it = _propertiesDictionary.find(state);
    if (it == _propertiesDictionary.end())
        return;
    // Nothing undoes the previous state's record: an object hidden by one state stays hidden until
    // another record shows it.
    const ButtonStateProperties& p = it->second;
    // A missing button skips only this part; the objects and texts below still change.
    if (engine::Button* button = Button.Get()) {
        button->SetInteractable(p.IsActive);
        if (auto* image = button->GetGameObject().GetComponent<engine::Image>())
            image->SetSprite(p.Sprite);
    }
    for (const auto& o : p.HiddenObjects) {
        if (engine::GameObject* object = o.Get())
            object->SetActive(false);
    }
    // Has to stay after the hiding loop, as the order decides for an object in both lists.
    for (const auto& o : p.ShowObjects) {
        if (engine::GameObject* object = o.Get())
            object->SetActive(true);
    }
    for (const auto& t : p.TextMeshes) {
        if (engine::Text* text = t.Get())
            text->SetColor(p.Color);
    }
}

}  // namespace game
