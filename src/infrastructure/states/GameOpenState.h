/*
 * Declares the state shown before a level is opened. It carries the camera's former size from
 * Enter to Exit, and refers to the engine and scene data without owning them.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "infrastructure/states/IState.h"

namespace engine {
class Engine;
}

namespace game {

class ComicService;
struct DataScene;
class UIManager;

// A level not opened yet: the game stands still and the camera looks at the whole shop.
class GameOpenState : public IState {
public:
    static constexpr std::string_view kName = "GameOpenState";
    // Added to the orthographic size, so a larger value shows more of the scene.
    static constexpr float kZoomOut = 2;
    static constexpr float kZoomBackSeconds = 1;

    GameOpenState(engine::Engine& engine, DataScene& dataScene, UIManager* uiManager = nullptr,
                  ComicService* comicService = nullptr)
        : engine_(engine), dataScene_(dataScene), uiManager_(uiManager), comicService_(comicService) {}

    void Enter() override;
    void Exit() override;
    std::string_view Name() const override { return kName; }

private:
    engine::Engine& engine_;
    DataScene& dataScene_;
    // May be null, in which case no popup is requested; a null comic service likewise means no
    // comic.
    UIManager* uiManager_;
    ComicService* comicService_;
    float startSize_ = 0;
    // Tells Exit that startSize_ holds a size read from a camera.
    bool zoomed_ = false;
    engine::Tween cameraTween_;
};

}  // namespace game
