/*
 * Gives UI tests an engine with a canvas and short calls to place boxes, inject taps and step
 * frames. Target makes a box that can be hit, and Listen puts a Probe on an object and points it
 * at the fixture's shared log, so events from several objects land in one list in the order they
 * arrived. Tap steps the engine itself after injecting its input, so a test can check the outcome
 * straight away.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// Logs every pointer event it receives as "name:event".
class Probe : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
public:
    // Not owned. While it is null the probe still takes the events but records nothing.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(const engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Add("begin"); }
    // The cast drops the fraction, so a delta of 12.7 logs as "drag 12"; the vertical part is not
    // logged.
    void OnDrag(const engine::PointerEventData& e) override { Add("drag " + std::to_string(int(e.delta.x))); }
    void OnEndDrag(const engine::PointerEventData&) override { Add("end"); }

private:
    void Add(const std::string& what) {
        if (log)
            log->push_back(GetGameObject().Name() + ":" + what);
    }
};

// An engine with one screen-space canvas covering the default 1080x1920 screen.
class UiFixture {
public:
    UiFixture() : canvasObject(e.CreateObject<engine::RectTransform>("Canvas")) {
        canvas = &canvasObject.AddComponent<engine::Canvas>();
    }

    engine::RectTransform& Rect(engine::GameObject& o) {
        // The cast is unchecked, so the object must have been created with a RectTransform, as Box
        // does.
        return static_cast<engine::RectTransform&>(o.GetTransform());
    }

    // A rectangle centred at the given screen point of the canvas (anchors at the centre).
    engine::GameObject& Box(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                            engine::GameObject* parent = nullptr) {
        // Without a parent the box hangs directly under the canvas.
        engine::GameObject& o = e.CreateObject<engine::RectTransform>(name, parent ? parent : &canvasObject);
        engine::RectTransform& r = Rect(o);
        r.SetSizeDelta(size);
        r.SetPosition({center.x, center.y, 0});
        return o;
    }
    // A box with an image that takes hits.
    engine::GameObject& Target(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = Box(name, center, size, parent);
        o.AddComponent<engine::Image>();
        return o;
    }
    Probe& Listen(engine::GameObject& o) {
        Probe& p = o.AddComponent<Probe>();
        p.log = &log;
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            e.Step(1.0 / 60);
    }
    void Tap(engine::Vector2 at) {
        e.GetInput().InjectTap(at);
        Frames(2);
    }

    // Must stay declared before canvasObject, whose initializer already creates an object in this
    // engine.
    engine::Engine e;
    engine::GameObject& canvasObject;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace uitest
