#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class GameStateMachine;
struct DataScene;

// Shown the first time a level is entered: the shop before its renovation; the press starts play.
class OpenPopup : public WindowsWithContent {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Text> Title;

    void Inject(const engine::Resolver& resolver) override;
    void Press();

protected:
    void Start() override;

private:
    DataScene* _dataScene = nullptr;
    GameStateMachine* _gameStateMachine = nullptr;
};

}  // namespace game
