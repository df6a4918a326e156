#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "level/workshops/Presenter.h"

namespace game {

// The crate of a new staff member.
class StaffPresenter : public Presenter {
public:
    // Hidden until the tutorial points at the crate.
    engine::Handle<engine::GameObject> TutorialArrow;

    std::string InsideType() const override { return "goblin"; }
    // A new staff member where the crate stands, then the crate goes.
    void Create() override;
    // Shows the arrow bobbing 0.5 up and back, 0.6 s each way, until the crate goes.
    void ShowArrow();
};

}  // namespace game
