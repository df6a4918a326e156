#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ButtonStateType.h"

namespace game {

// A button whose look follows a state: for each state its template gives the button image's
// sprite, whether it is interactable, objects to hide and to show, and the colour of some texts.
class ButtonStateSwitcher : public engine::Component {
public:
    struct ButtonStateProperties {
        ButtonStateType State = ButtonStateType::None;
        const engine::Sprite* Sprite = nullptr;
        engine::Color Color;
        // The button is interactable in this state.
        bool IsActive = false;
        std::vector<engine::Handle<engine::GameObject>> HiddenObjects;
        std::vector<engine::Handle<engine::GameObject>> ShowObjects;
        std::vector<engine::Handle<engine::Text>> TextMeshes;
    };

    engine::Handle<engine::Button> Button;
    std::vector<ButtonStateProperties> Properties;

    const std::map<ButtonStateType, ButtonStateProperties>& PropertiesDictionary() const {
        return _propertiesDictionary;
    }

    // Builds the lookup from Properties; a state listed twice keeps its first record.
    void Init();
    // A state without a record changes nothing. An object both hidden and shown ends shown.
    void Switch(ButtonStateType state);

protected:
    void Awake() override { Init(); }

private:
    std::map<ButtonStateType, ButtonStateProperties> _propertiesDictionary;
};

}  // namespace game
