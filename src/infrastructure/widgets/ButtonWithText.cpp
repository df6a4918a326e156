/*
 * Looks the label up once, in Awake, and keeps it in a handle for later reads.
 */
#include "infrastructure/widgets/ButtonWithText.h"

#include "engine/scene/GameObject.h"

namespace game {

void ButtonWithText::Awake() {
    _textMesh = GetGameObject().GetComponentInChildren<engine::Text>(true);
}

}  // namespace game
