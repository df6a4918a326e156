/*
 * Shows one sprite of a list on an image, chosen by a checked index.
 */
#include "infrastructure/widgets/SwitchSprites.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"

namespace game {

void SwitchSprites::Switch(int index) {
    // The negative test comes first because the cast would turn -1 into a huge number. With 3
    // sprites 0 to 2 pass; an empty list refuses every index.
    if (index < 0 || static_cast<size_t>(index) >= Sprites.size()) {
        engine::Console::LogError(fmt::format("SwitchSprites on '{}': no sprite {} among {}",
                                              GetGameObject().Name(), index, Sprites.size()));
        return;
    }
    if (engine::Image* image = Image.Get())
        image->SetSprite(Sprites[static_cast<size_t>(index)]);
}

}  // namespace game
