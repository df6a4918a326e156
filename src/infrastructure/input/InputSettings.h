#pragma once

#include <string_view>

namespace engine {
class ResourceStore;
}

namespace game {

struct InputSettings {
    static constexpr std::string_view kResourcePath = "Settings/Input";
    static constexpr float kDefaultTapMaxMovePixels = 20;

    // How far (screen pixels) a finger may move between down and up and still count as a tap; a
    // longer way is a camera swipe and clicks nothing.
    float TapMaxMovePixels = kDefaultTapMaxMovePixels;

    template <class V>
    void Visit(V& v) {
        v("TapMaxMovePixels", TapMaxMovePixels);
    }

    // A missing file or a distance that is not a number of zero or more gives the default.
    static InputSettings Load(engine::ResourceStore& resources);
};

}  // namespace game
