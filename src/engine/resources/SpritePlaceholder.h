#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// What a front end draws for a sprite name no sheet has: a shape in a colour with the name's
// initials, chosen from the name alone so every run shows the same picture.
struct SpritePlaceholder {
    enum class Shape { RoundedSquare, Circle, Diamond };
    Shape shape = Shape::RoundedSquare;
    Color color;
    std::string initials;  // one or two characters, upper case
};

// None for a name that gives no initials (no letter or digit in it): nothing legible could be drawn.
std::optional<SpritePlaceholder> PlaceholderFor(std::string_view spriteName);

// The sheet whose pictures stand in for art that does not exist yet; a front end writes the
// initials over its pictures too.
inline constexpr std::string_view kPlaceholderSheetTexture = "Sprites/Shared.png";

}  // namespace engine
