/*
 * Shows the comic overlay and connects it to ComicService, which does the timing. Start registers
 * the panel as listener of ComicShowed; a shown comic then has its pages made, the panel faded in
 * and the pages handed to the service. The last page or the skip button leads to Close, which
 * fades the panel out and switches it off. closing_ marks the fade-out, and SceneLoader's IsStop
 * is set from the showing until Close begins.
 */
#include "progression/comics/ComicPanel.h"

#include <fmt/format.h>

#include "adapters/device/Haptics.h"
#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "progression/comics/ComicImageView.h"
#include "progression/comics/ComicService.h"

namespace game {

void ComicPanel::Inject(const engine::Resolver& resolver) {
    service_ = resolver.TryResolve<ComicService>();
    sceneLoader_ = resolver.TryResolve<SceneLoader>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
    // The panel outlives the scene it starts in: pages are made in the app's context.
    context_ = &resolver.GetContext();
    // Climbs to the topmost context, the one without a parent.
    while (context_->Parent())
        context_ = context_->Parent();
}

// Only an object without a parent is handed to the engine to keep.
void ComicPanel::Awake() {
    if (keepAcrossLoads && !GetGameObject().GetTransform().Parent())
        GetEngine().KeepAcrossLoads(GetGameObject());
}

// Starts hidden and lets input through. Without a service the panel stays hidden.
void ComicPanel::Start() {
    SetBlocking(false);
    if (engine::CanvasGroup* group = RootCanvas.Get()) {
        group->SetAlpha(0);
        group->GetGameObject().SetActive(false);
    }
    if (engine::Button* skip = SkipButton.Get()) {
        skip->GetGameObject().SetActive(false);
        AudioExtensions::ClickWithSound(
            *skip, [this] { SkipAll(); }, haptics_, SoundId::Tap, false);
    }
    if (engine::Button* next = ContinueButton.Get()) {
        next->AddClickListener([this] {
            if (service_)
                service_->Accelerate();
        });
    }
    if (!service_) {
        engine::Console::LogError("ComicPanel: no comic service in reach; no comic plays");
        return;
    }
    // The number of comics becomes the upper limit in ShowComic, so with 3 comics only 0 to 2 are
    // raised.
    service_->Init(imageDelay, pageAutoFlipDelay, static_cast<int>(Comics.size()));
    service_->ComicShowed = [this](int number) { OnComicShowed(number); };
}

// The listener captures this and the service can outlive the panel, so it is removed first. IsStop
// needs clearing only for a comic still showing, as Close has done it for one that is fading out.
void ComicPanel::OnDestroy() {
    if (!service_)
        return;
    service_->ComicShowed = nullptr;
    service_->Stop();
    if (sceneLoader_ && IsShowing())
        sceneLoader_->IsStop = false;
}

// False from the moment Close begins, although the object stays active until the fade ends.
bool ComicPanel::IsShowing() const {
    const engine::CanvasGroup* group = RootCanvas.Get();
    return group && group->GetGameObject().ActiveSelf() && !closing_;
}

void ComicPanel::SetBlocking(bool blocking) {
    if (engine::CanvasGroup* group = RootCanvas.Get()) {
        group->SetInteractable(blocking);
        group->SetBlocksRaycasts(blocking);
    }
}

// Called when the next comic starts, so the pages of a finished one remain, under the hidden
// panel's care, until then.
void ComicPanel::ClearPages() {
    for (const auto& page : pages_) {
        if (ComicPageView* view = page.Get())
            view->GetGameObject().Destroy();
    }
    pages_.clear();
}

// Replaces whatever is showing, even a comic that is fading out. The checks come first, so a bad
// number changes nothing.
void ComicPanel::OnComicShowed(int number) {
    if (number < 0 || static_cast<size_t>(number) >= Comics.size()) {
        engine::Console::LogWarning(fmt::format("ComicPanel: there is no comic {}", number));
        return;
    }
    engine::CanvasGroup* group = RootCanvas.Get();
    if (!group || !service_)
        return;
    number_ = number;
    closing_ = false;
    ClearPages();
    engine::Transform* parent = PagesParent.Get();
    for (const engine::Template* page : Comics[static_cast<size_t>(number)].Pages) {
        engine::GameObject* made =
            page && instantiator_ && context_ && parent
                ? instantiator_->Instantiate(*page, *context_, &parent->GetGameObject())
                : nullptr;
        ComicPageView* view = made ? made->GetComponent<ComicPageView>() : nullptr;
        // A page that can't be made, or has no ComicPageView, is left out and the others still
        // play. An object without the view is destroyed so that it doesn't stay under the parent.
        if (!view) {
            if (made)
                made->Destroy();
            continue;
        }
        // Pages wait switched off; the service turns each on when its turn comes.
        made->SetActive(false);
        pages_.emplace_back(view);
    }
    group->GetGameObject().SetActive(true);
    group->SetAlpha(0);
    // Ends a fade-out that may still be running, which would otherwise work against the new
    // fade-in on the same alpha.
    fade_.Kill();
    fade_ = engine::TweenFade(*group, 1, kShowSeconds).SetUnscaled().SetLink(group->GetGameObject());
    SetBlocking(true);
    if (sceneLoader_)
        sceneLoader_->IsStop = true;
    // Playback runs on the service's runner, so its end is reported through a handle that can be
    // empty by then.
    const engine::Handle<ComicPanel> self(this);
    service_->Play(pages_, [self] {
        if (ComicPanel* panel = self.Get())
            panel->Close();
    });
    if (engine::Button* skip = SkipButton.Get())
        skip->GetGameObject().SetActive(false);
    // Without this the wait of the previous comic could bring the skip button up too early in this
    // one.
    StopRoutine(skipRoutine_);
    skipRoutine_ = StartRoutine(ShowSkipLater());
}

engine::Routine ComicPanel::ShowSkipLater() {
    co_await engine::WaitRealSeconds{skipButtonDelay};
    if (engine::Button* skip = SkipButton.Get(); skip && !closing_)
        skip->GetGameObject().SetActive(true);
}

// The service doesn't call onFinish on a skip, so the panel closes itself here.
void ComicPanel::SkipAll() {
    if (!service_ || closing_)
        return;
    service_->SkipAll();
    Close();
}

// Reached from the end of playback and from the skip button; closing_ makes a second call do
// nothing.
void ComicPanel::Close() {
    if (closing_)
        return;
    closing_ = true;
    if (service_)
        service_->Stop();
    StopRoutine(skipRoutine_);
    skipRoutine_ = {};
    // Released as the fade-out starts, not when it ends.
    if (sceneLoader_)
        sceneLoader_->IsStop = false;
    engine::CanvasGroup* group = RootCanvas.Get();
    if (!group)
        return;
    fade_.Kill();
    const engine::Handle<ComicPanel> self(this);
    fade_ = engine::TweenFade(*group, 0, kHideSeconds)
                .SetUnscaled()
                .SetLink(group->GetGameObject())
                .OnComplete([self] {
                    ComicPanel* panel = self.Get();
                    // A comic started during the fade-out sets closing_ back to false, and the
                    // panel must then stay up. Input is blocked until this point, so taps during
                    // the fade don't pass through.
                    if (!panel || !panel->closing_)
                        return;
                    panel->SetBlocking(false);
                    if (engine::CanvasGroup* g = panel->RootCanvas.Get())
                        g->GetGameObject().SetActive(false);
                    panel->closing_ = false;
                });
}

}  // namespace game
