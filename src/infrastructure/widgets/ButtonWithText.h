#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// A button that knows its label: the first text on it or below it, found when it wakes.
class ButtonWithText : public engine::Button {
public:
    engine::Text* TextMesh() const { return _textMesh.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Text> _textMesh;
};

}  // namespace game
