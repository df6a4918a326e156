#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// An extra mesh of a rich text on a child object of it: the inline sprites, or characters of a
// fallback font, drawn with a material of their own. It is masked on its own, apart from its text.
class TextSubMesh : public Graphic {};

}  // namespace engine
