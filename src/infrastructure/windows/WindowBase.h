#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/ticks/MonoCache.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UIManager;

// Every window of the game: a window manager makes it from its template, Init gives it its id and
// opens it, and Close reports Closed, destroys its object and unregisters it. Opening scales the
// tween transform up from nothing on unscaled time, so windows open while the game stands still.
class WindowBase : public MonoCache {
public:
    // Opens without animation.
    bool TweenIgnore = false;
    engine::Ease OpenEase = engine::Ease::Linear;
    float Duration = 0.2f;

    void Inject(const engine::Resolver& resolver) override;

    WindowId Id() const { return _windowId; }
    engine::Event<>& Opened() { return opened_; }
    engine::Event<>& Closed() { return closed_; }

    // What the open tween scales: the window's own transform.
    virtual engine::Transform& TweenTransform();
    // Stores the id, then opens; the manager registers the window afterwards.
    virtual void Init(WindowId id);
    virtual void Open();
    virtual void Close();

protected:
    virtual void OpenComplete();
    virtual void CloseComplete();
    // Slides the rectangle up by `rise` over the seconds of game time, then closes the window.
    void RiseAndClose(engine::RectTransform& rect, float rise, float seconds);

    UIManager* _uiManager = nullptr;

private:
    WindowId _windowId = WindowId::WinPopup;
    engine::Event<> opened_;
    engine::Event<> closed_;
};

}  // namespace game
