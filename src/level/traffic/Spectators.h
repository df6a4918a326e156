#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class AmbientRandom;

// A crowd whose idle animations run out of step: each animator of the crowd gets its own random
// "Offset" when the crowd starts.
class Spectators : public engine::Component {
public:
    static constexpr std::string_view OFFSET = "Offset";

    void Inject(const engine::Resolver& resolver) override;
    const std::vector<engine::Handle<engine::Animator>>& Animators() const { return _animators; }

protected:
    void Start() override;

private:
    std::vector<engine::Handle<engine::Animator>> _animators;
    AmbientRandom* ambient_ = nullptr;
};

}  // namespace game
