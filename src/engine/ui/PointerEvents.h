#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// What a pointer handler is told. Positions are screen pixels from the lower-left corner.
struct PointerEventData {
    int fingerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;               // since the previous event of this pointer
    Handle<GameObject> hit;      // the raycast target under the pointer now (none over nothing)
    Handle<GameObject> pressed;  // the object that took the press
    Handle<GameObject> dragged;  // the object that takes the drag
    bool dragging = false;
};

// Pointer handlers: components implementing them receive the events. A handler is looked for on the
// hit object first and then on its parents; every live component of the object found gets the call.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
