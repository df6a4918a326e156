#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameStateMachine;
class LoadMetaState;

// The arena scene's entry: hands its set-up state to the level's machine and enters it.
class MetaGameStarter : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    GameStateMachine* stateMachine_ = nullptr;
    LoadMetaState* state_ = nullptr;
};

}  // namespace game
