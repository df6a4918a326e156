/*
 * Runs a comic as a chain of coroutines: Playback goes through the pages, PlayPage through the
 * pictures of one, and Wait and WaitAppearance hold each step. They share skipVersion: each wait
 * remembers its value at the start and ends once it differs. Only one playback runs at a time,
 * held by routine_.
 */
#include "progression/comics/ComicService.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "progression/comics/ComicImageView.h"

namespace game {

// The coroutines use this object's members while the runner belongs to others, so playback must
// end first.
ComicService::~ComicService() {
    Stop();
}

void ComicService::Init(float imageDelaySeconds, float pageAutoFlipDelaySeconds, int comicCount) {
    imageDelay = imageDelaySeconds;
    pageAutoFlipDelay = pageAutoFlipDelaySeconds;
    comicCount_ = comicCount;
}

void ComicService::ShowComic(int number) {
    if (number >= 0 && number < comicCount_ && ComicShowed)
        ComicShowed(number);
}

void ComicService::Play(std::vector<engine::Handle<ComicPageView>> pages, std::function<void()> onFinish) {
    Stop();
    // Resetting is possible only after Stop, when no wait is left that compares against the old
    // value.
    skipVersion = 0;
    routine_ = routines_.Run(Playback(std::move(pages), std::move(onFinish)));
}

void ComicService::Stop() {
    routines_.Stop(routine_);
    routine_ = {};
}

void ComicService::SkipAll() {
    ++skipVersion;
    Stop();
}

bool ComicService::IsPlaying() const {
    return routines_.IsRunning(routine_);
}

// The pages and the callback are taken by value, since the coroutine outlives the call that starts
// it.
engine::Routine ComicService::Playback(std::vector<engine::Handle<ComicPageView>> pages,
                                       std::function<void()> onFinish) {
    for (const auto& page : pages)
        co_await PlayPage(page);
    // Cleared before the callback, which may call Stop, as ComicPanel's Close does; Stop would
    // otherwise be aimed at the routine still running here.
    routine_ = {};
    if (onFinish)
        onFinish();
}

// The page can be destroyed during any wait, so its handle is tested again before each use. With
// three pictures, 0.3 second fades and delays of 2 and 4, a page lasts about 0.3 + 2 + 0.3 + 2 +
// 0.3 + 4 = 8.9 seconds.
engine::Routine ComicService::PlayPage(engine::Handle<ComicPageView> page) {
    if (!page)
        co_return;
    page->GetGameObject().SetActive(true);
    for (const auto& image : page->Images) {
        if (ComicImageView* view = image.Get())
            view->Hide();
    }
    const size_t count = page->Images.size();
    for (size_t i = 0; i < count && page; ++i) {
        if (ComicImageView* view = page->Images[i].Get())
            co_await WaitAppearance(view->Appear());
        // No picture delay follows the last picture; the page delay takes its place.
        if (i + 1 < count)
            co_await Wait(imageDelay);
    }
    co_await Wait(pageAutoFlipDelay);
    if (page)
        page->GetGameObject().SetActive(false);
}

engine::Routine ComicService::Wait(float seconds) {
    // Accelerate during this wait makes the versions differ and ends it on the next frame. The
    // next wait takes the new value, so one tap cuts short one step.
    const int version = skipVersion;
    double passed = 0;
    while (passed < seconds && version == skipVersion) {
        co_await engine::WaitFrame{};
        passed += engine_.GetTime().UnscaledDeltaTime();
    }
}

engine::Routine ComicService::WaitAppearance(engine::Tween tween) {
    const int version = skipVersion;
    while (tween.IsActive() && tween.IsPlaying() && version == skipVersion)
        co_await engine::WaitFrame{};
    // A skipped appearance is completed, not dropped, so the picture ends fully visible and in
    // place.
    if (version != skipVersion && tween.IsActive())
        tween.Complete();
}

}  // namespace game
