#pragma once

namespace engine {
class LayoutGroup;
}

namespace game {

class LayoutExtensions {
public:
    // Lays the group's children out now instead of in the frame's layout pass.
    static void FixPos(engine::LayoutGroup& group);
};

}  // namespace game
