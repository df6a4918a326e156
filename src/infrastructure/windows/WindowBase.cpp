#include "infrastructure/windows/WindowBase.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/windows/UIManager.h"

namespace game {

void WindowBase::Inject(const engine::Resolver& resolver) {
    MonoCache::Inject(resolver);
    _uiManager = resolver.TryResolve<UIManager>();
}

engine::Transform& WindowBase::TweenTransform() {
    return GetTransform();
}

void WindowBase::Init(WindowId id) {
    _windowId = id;
    Open();
}

void WindowBase::Open() {
    if (TweenIgnore) {
        OpenComplete();
        return;
    }
    // Linked to the window: closing it during the tween kills the tween, so Opened never comes.
    engine::TweenScale(TweenTransform(), engine::Vector3::One(), Duration)
        .From(engine::Vector3{0, 0, 0})
        .SetEase(OpenEase)
        .SetUnscaled()
        .SetLink(GetGameObject())
        .OnComplete([self = engine::Handle<WindowBase>(this)] {
            if (WindowBase* w = self.Get())
                w->OpenComplete();
        });
}

void WindowBase::OpenComplete() {
    opened_.Raise();
}

void WindowBase::Close() {
    // A window closed twice in one frame (two taps, CloseAll after a panel's own close) reports once.
    if (GetGameObject().DestroyPending())
        return;
    CloseComplete();
    if (_uiManager)
        _uiManager->RemoveWindow(Id(), *this);
}

void WindowBase::RiseAndClose(engine::RectTransform& rect, float rise, float seconds) {
    engine::TweenAnchorPosY(rect, rise, seconds)
        .SetRelative()
        .SetLink(GetGameObject())
        .OnComplete([self = engine::Handle<WindowBase>(this)] {
            if (WindowBase* w = self.Get())
                w->Close();
        });
}

void WindowBase::CloseComplete() {
    closed_.Raise();
    GetGameObject().Destroy();
}

}  // namespace game
