#pragma once

#include <functional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Engine;
}

namespace game {

class ComicPageView;
class RoutineRunner;

// Plays comic pages picture by picture on real time, on the app's routine runner, so a comic goes
// on while the game stands still and across a scene load. The comic window sets itself as the one
// listener of ComicShowed.
class ComicService {
public:
    ComicService(RoutineRunner& routines, engine::Engine& engine) : routines_(routines), engine_(engine) {}
    ~ComicService();
    ComicService(const ComicService&) = delete;
    ComicService& operator=(const ComicService&) = delete;

    std::function<void(int)> ComicShowed;

    void Init(float imageDelay, float pageAutoFlipDelay, int comicCount);
    // Raises ComicShowed for a number below the comic count; nothing otherwise.
    void ShowComic(int number);
    // Stops a running playback and plays the pages; onFinish after the last one.
    void Play(std::vector<engine::Handle<ComicPageView>> pages, std::function<void()> onFinish);
    // onFinish is not called.
    void Stop();
    // Ends the wait or the appearance in progress.
    void Accelerate() { ++skipVersion; }
    void SkipAll();

    bool IsPlaying() const;
    int ComicCount() const { return comicCount_; }

private:
    engine::Routine Playback(std::vector<engine::Handle<ComicPageView>> pages,
                             std::function<void()> onFinish);
    engine::Routine PlayPage(engine::Handle<ComicPageView> page);
    engine::Routine Wait(float seconds);
    engine::Routine WaitAppearance(engine::Tween tween);

    RoutineRunner& routines_;
    engine::Engine& engine_;
    engine::RoutineHandle routine_;
    int skipVersion = 0;
    float imageDelay = 2;
    float pageAutoFlipDelay = 4;
    int comicCount_ = 0;
};

}  // namespace game
