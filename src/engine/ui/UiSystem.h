#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class InputField;
class LayoutGroup;
class RectTransform;
struct Touch;

// The UI of one engine: its canvases, the pointer hit test and dispatch (step 3, after input) and
// the layout pass (step 10).
//
// Hit test: the topmost enabled graphic that is a raycast target, contains the point, lies inside
// every mask above it and under no canvas group that stops raycasts. Draw order is hierarchy order
// (children over their parent, later siblings over earlier ones); sorting layers (root canvases and
// nested canvases with their own sorting) by sort order, a later one on top among equals.
//
// Pointer: a press goes to the nearest object upwards from the hit with a down handler (else with a
// click handler); up and drag go to the objects chosen at the press wherever the pointer is; a click
// runs on release when the click handler upwards from the release's hit is the pressed object.
// When a drag starts on another object than the pressed one, the press ends (up, no click).
class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The object of the topmost raycast target at the screen point; none over no UI.
    GameObject* Raycast(Vector2 screenPoint);
    bool IsPointOverUi(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }
    // Over UI at this frame's position of the finger (-1: any touch of this frame). The answer of
    // this frame's dispatch is reused, so what handlers changed since does not alter it.
    bool IsPointerOverUi(int fingerId = -1);

    // Lays out every layout group in the subtree now, parents first.
    void ForceRebuildLayout(RectTransform& root);
    // The frame's pass: groups that need it, parents first.
    void RunLayoutPass();

    // Pixels a press must move before it becomes a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Called by the input step with this frame's touches.
    void DispatchPointers(const std::vector<Touch>& touches);
    // Forgets every press without events (pointers cancelled by the front end).
    void ResetPointers() { pointers_.clear(); }

    std::vector<Canvas*> Canvases() const;

    // The one field that takes typing; focusing another (or none) drops the old one's focus.
    void Focus(InputField* field);
    // None when nothing is focused or the field is gone, inactive or not interactable.
    InputField* FocusedField() const;
    // Called by the input step with this frame's typing (see Input::TypedText).
    void DispatchText(const std::string& typed);

private:
    friend class Canvas;
    friend class LayoutGroup;

    struct Pointer {
        Handle<GameObject> pressed;
        Handle<GameObject> dragged;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    struct FrameHit {
        int64_t frame = -1;
        Handle<GameObject> hit;
        bool over = false;
    };

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddLayoutGroup(LayoutGroup& group);
    void RemoveLayoutGroup(LayoutGroup& group);
    void FitCanvases();

    void Press(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Release(int finger, Vector2 position, bool cancelled);
    GameObject* HitAndRemember(int finger, Vector2 position);

    Engine& engine_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<LayoutGroup>> layoutGroups_;
    Handle<InputField> focused_;
    std::unordered_map<int, Pointer> pointers_;
    std::unordered_map<int, FrameHit> frameHits_;
    float dragThreshold_ = 10;
    Subscription layoutPhase_;
    Subscription screenChanged_;
};

}  // namespace engine
