/*
 * Finds the UI object under a point, turns touches into pointer events on it, routes typed text to
 * the focused field and runs the layout groups. A touch goes through Raycast, which tries canvas
 * layers from the top down, and then FindHandler climbs from the object hit to the nearest one
 * that handles the event. State per finger lives in pointers_ from press to release, and
 * frameHits_ remembers the last hit so queries in the same frame need no second search. Canvases,
 * groups and targets are held by handles and checked again before use, because handlers may
 * destroy or disable them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Compares the exact type, so a class derived from RectTransform does not match. Visit relies on a
// match for its static_cast.
bool IsRect(const Transform& t) {
    return typeid(t) == typeid(RectTransform);
}

// Such a canvas is skipped while its parent's tree is searched, since Raycast treats sorting
// canvases as layers of their own; otherwise its content could be hit at the parent's place in the
// order.
bool IsOwnLayer(const GameObject& o) {
    const Canvas* c = o.GetComponent<Canvas>();
    return c && c->IsActiveAndEnabled() && c->OverrideSorting();
}

// The point is carried down the tree in each rectangle's local space, so a node costs a few
// operations. Below a rectangle tilted out of the screen plane, z offsets matter and each node
// asks its transform instead.
class HitTest {
public:
    explicit HitTest(Vector2 point) : point_(point) {}

    GameObject* Run(GameObject& root, const RectTransform& rect) {
        Vector2 local;
        const bool valid = rect.ScreenPointToLocalPoint(point_, local);
        const Quaternion q = rect.Rotation();
        // A turn about x or y tilts the root out of the screen plane, so the whole tree then
        // starts in exact mode.
        Visit(root, rect, rect.GetRect(), local, valid, q.x != 0 || q.y != 0, true);
        return hit_;
    }

private:
    struct Node {
        GameObject* object;
        const RectTransform* rect;
        Rect area;
        Vector2 local;
        bool valid;
        bool exact;
    };

    // Children are tried before the object itself, as they show on top of it. `local` is the point
    // relative to this rectangle's pivot, and it is meaningless while `valid` is false.
    bool Visit(GameObject& o, const RectTransform& rect, const Rect& area, Vector2 local, bool valid,
               bool exact, bool blocks) {
        const RectTransform::UiParts& parts = rect.Parts();
        if (parts.groups) {
            for (const auto& c : o.Components()) {
                const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                if (!g || !g->IsActiveAndEnabled())
                    continue;
                // A group that ignores its parents starts afresh from its own flag; otherwise one
                // non-blocking group above is enough to turn hits off.
                blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
            }
        }
        const bool inside = valid && area.Contains(local);
        if (parts.masks && !inside)
            return false;  // nothing below shows here
        // The children's places first, in one pass whose loads do not wait on each other; then their
        // subtrees, topmost first.
        const size_t first = nodes_.size();
        const size_t count = o.ChildCount();
        for (size_t i = 0; i < count; ++i) {
            // The tree is memory-bound: ask for the objects of the next siblings early.
            if (i + 4 < count)
                __builtin_prefetch(&o.Child(i + 4));
            if (i + 2 < count) {
                const GameObject& next = o.Child(i + 2);
                __builtin_prefetch(&next.GetTransform());
                __builtin_prefetch(reinterpret_cast<const char*>(&next.GetTransform()) + 64);
            }
            GameObject& child = o.Child(i);
            if (!child.ActiveInHierarchy())
                continue;
            const Transform& t = child.GetTransform();
            // A child with a plain transform is left out together with everything below it.
            if (!IsRect(t))
                continue;
            const auto& c = static_cast<const RectTransform&>(t);
            if (c.Parts().canvases && IsOwnLayer(child))
                continue;
            Node n{&child, &c, {}, {}, valid, exact};
            const Vector2 size =
                RectTransform::SizeInParent(area.Size(), c.AnchorMin(), c.AnchorMax(), c.SizeDelta());
            const Vector2 pivot = c.Pivot();
            // The area is relative to the pivot: a size of 100 by 40 with pivot (0.5, 0.5) gives x
            // -50 and y -20.
            n.area = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
            const Quaternion q = c.LocalRotation();
            // Once set, exact mode is inherited by the whole subtree, because the cheap planar
            // step below is no longer correct under a tilt.
            n.exact = exact || q.x != 0 || q.y != 0;
            if (n.exact) {
                n.valid = c.ScreenPointToLocalPoint(point_, n.local);
            } else if (valid) {
                Vector2 d = local - c.PositionInParent(area);
                if (q.z != 0) {  // a turn in the screen plane
                    // Applies the inverse of the child's turn. For 90 degrees w and z are both
                    // about 0.707, so cos is 0 and sin is 1, and the offset (0, 10) becomes (10,
                    // 0) in the child's space.
                    const float cos = q.w * q.w - q.z * q.z, sin = 2 * q.w * q.z;
                    d = {cos * d.x + sin * d.y, cos * d.y - sin * d.x};
                }
                const Vector3 sc = c.LocalScale();
                // A zero scale has no inverse, so the point is marked invalid and the quotients
                // below are not used.
                n.valid = sc.x != 0 && sc.y != 0;
                n.local = {sc.x == 1 ? d.x : d.x / sc.x, sc.y == 1 ? d.y : d.y / sc.y};
            }
            // A leaf the point misses cannot be hit.
            if (child.ChildCount() == 0 && !(n.valid && n.area.Contains(n.local)))
                continue;
            nodes_.push_back(n);
        }
        bool found = false;
        // Runs from the last sibling to the first, because later siblings are drawn over earlier
        // ones.
        for (size_t i = nodes_.size(); i-- > first && !found;) {
            // Copied, not referenced: the recursive call pushes onto nodes_ and may reallocate it,
            // while the area is passed down by reference.
            const Node n = nodes_[i];
            found = Visit(*n.object, *n.rect, n.area, n.local, n.valid, n.exact, blocks);
        }
        nodes_.resize(first);
        if (found)
            return true;
        // Tested after the children, since a group below that ignores its parents can still take a
        // hit where this object does not.
        if (!blocks || !parts.graphics || !inside)
            return false;
        for (const auto& c : o.Components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->IsActiveAndEnabled() && g->RaycastTarget()) {
                hit_ = &o;
                return true;
            }
        }
        return false;
    }

    Vector2 point_;
    GameObject* hit_ = nullptr;
    std::vector<Node> nodes_;
};

template <typename H>
GameObject* FindHandler(GameObject* from) {
    // The climb starts at the object itself, so a press on a label inside a button reaches the
    // button.
    for (GameObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                return o;
        }
    }
    return nullptr;
}

// Every live handler of the object, in component order.
template <typename H, typename F>
void Execute(GameObject* o, F&& call) {
    if (!o)
        return;
    // The targets are collected before the first call, because a handler may add or remove
    // components and so invalidate a loop over Components.
    std::vector<Handle<Component>> targets;
    for (const auto& c : o->Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()))
            targets.emplace_back(*c);
    }
    for (const auto& h : targets) {
        Component* c = h.Get();
        // An earlier handler may have destroyed or disabled this one, so it is checked again right
        // before its call.
        if (c && c->IsActiveAndEnabled())
            Guarded([&] { call(*dynamic_cast<H*>(c)); });
    }
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    layoutPhase_ = engine.OnPhase(FramePhase::Layout, [this] { RunLayoutPass(); });
    screenChanged_ = engine.GetScreen().Changed().Subscribe([this] { FitCanvases(); });
}

// ---- canvases --------------------------------------------------------------------------------

void UiSystem::AddCanvas(Canvas& canvas) {
    // Dead handles are dropped on the way. The order of the list matters: Raycast uses it to break
    // ties between equal sort orders.
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    const Handle<Canvas> h(canvas);
    std::erase_if(canvases_, [&](const Handle<Canvas>& e) { return e == h || !e; });
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (const auto& h : canvases_) {
        if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled())
            out.push_back(c);
    }
    return out;
}

void UiSystem::FitCanvases() {
    for (Canvas* c : Canvases())
        c->FitToScreen();
}

// ---- hit test --------------------------------------------------------------------------------

GameObject* UiSystem::Raycast(Vector2 point) {
    struct Layer {
        Canvas* canvas;
        int order;
        size_t sequence;
    };
    std::vector<Layer> layers;
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].Get();
        if (!c || !c->IsActiveAndEnabled() || c->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay)
            continue;
        if (!c->IsSortingLayer() || !c->GetRectTransform())
            continue;
        // Fitted before the test, so the hit uses rectangles that match the current screen size.
        if (c->IsRootCanvas())
            c->FitToScreen();
        layers.push_back({c, c->SortOrder(), i});
    }
    // Higher sort orders come first, and among equals the canvas added later. Orders 0, 5, 5 at
    // places 0, 1, 2 are searched as places 2, 1, 0.
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order > b.order : a.sequence > b.sequence;
    });
    for (const Layer& l : layers) {
        if (GameObject* hit = HitTest(point).Run(l.canvas->GetGameObject(), *l.canvas->GetRectTransform())) {
            return hit;
        }
    }
    return nullptr;
}

GameObject* UiSystem::HitAndRemember(int finger, Vector2 position) {
    GameObject* hit = Raycast(position);
    // The yes or no is stored beside the handle, so it still answers for this frame if the object
    // hit is destroyed meanwhile.
    frameHits_[finger] = {engine_.GetTime().FrameCount(), Handle<GameObject>(hit), hit != nullptr};
    return hit;
}

bool UiSystem::IsPointerOverUi(int fingerId) {
    const int64_t frame = engine_.GetTime().FrameCount();
    for (const Touch& t : engine_.GetInput().Touches()) {
        // A negative id matches every finger, so the result is then whether any current touch is
        // over the UI.
        if (fingerId >= 0 && t.fingerId != fingerId)
            continue;
        auto it = frameHits_.find(t.fingerId);
        // A hit remembered from an earlier frame does not count; the search is then repeated at
        // the touch's present position.
        const bool over = it != frameHits_.end() && it->second.frame == frame
                              ? it->second.over
                              : HitAndRemember(t.fingerId, t.position) != nullptr;
        if (over)
            return true;
    }
    return false;
}

// ---- text focus ------------------------------------------------------------------------------

void UiSystem::Focus(InputField* field) {
    // The old field loses focus before the new one gains it, and focusing the same field again
    // does not send it a loss first. Passing null just clears the focus.
    if (InputField* old = focused_.Get(); old && old != field)
        old->SetFocused(false);
    focused_ = Handle<InputField>(field);
    if (field)
        field->SetFocused(true);
}

InputField* UiSystem::FocusedField() const {
    InputField* field = focused_.Get();
    // A field that is not interactable gets no text but stays focused, so typing works again once
    // it becomes interactable.
    return field && field->IsInteractable() ? field : nullptr;
}

void UiSystem::DispatchText(const std::string& typed) {
    if (typed.empty())
        return;
    if (InputField* field = FocusedField())
        field->Type(typed);
}

// ---- pointer dispatch ------------------------------------------------------------------------

void UiSystem::DispatchPointers(const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                Press(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                Move(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                Release(t.fingerId, t.position, false);
                break;
            case TouchPhase::Canceled:
                Release(t.fingerId, t.position, true);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void UiSystem::Press(int finger, Vector2 position) {
    GameObject* hit = HitAndRemember(finger, position);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    Pointer p;
    // The down handler is preferred; an object that handles just clicks is remembered as pressed
    // too, so that Release can compare it with the object under the finger.
    p.pressed = Handle<GameObject>(down ? down : FindHandler<IPointerClickHandler>(hit));
    // Looked up separately, so the drag target can be a parent of the pressed object, such as a
    // scroll view around a button.
    p.dragged = Handle<GameObject>(FindHandler<IDragHandler>(hit));
    p.pressPosition = p.lastPosition = position;
    p.eligibleForClick = true;
    // Stored before the handler is called, so the pointer's state is complete while OnPointerDown
    // runs.
    pointers_[finger] = p;

    PointerEventData e;
    e.fingerId = finger;
    e.position = e.pressPosition = position;
    e.hit = Handle<GameObject>(hit);
    e.pressed = p.pressed;
    e.dragged = p.dragged;
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiSystem::Move(int finger, Vector2 position) {
    // The hit is remembered even for a finger without a recorded press, so IsPointerOverUi can use
    // it; events need the press.
    GameObject* hit = HitAndRemember(finger, position);
    auto it = pointers_.find(finger);
    if (it == pointers_.end())
        return;
    Pointer& p = it->second;
    PointerEventData e;
    e.fingerId = finger;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.delta = position - p.lastPosition;
    e.hit = Handle<GameObject>(hit);
    p.lastPosition = position;

    GameObject* upTarget = nullptr;
    bool beginDrag = false;
    // Measured from where the press began, not from the last move: with a threshold of 10, two
    // steps of 6 in one direction start the drag on the second. The delta of that first drag event
    // is still just the last step.
    if (!p.dragging && p.dragged && (position - p.pressPosition).Magnitude() >= dragThreshold_) {
        p.dragging = beginDrag = true;
        // When the drag belongs to another object, the pressed one gets its pointer up now and
        // loses the click, so scrolling from a button does not activate it. If both are the same
        // object, the click stays possible.
        if (p.pressed != p.dragged) {
            upTarget = p.pressed.Get();
            p.pressed = {};
            p.eligibleForClick = false;
        }
    }
    e.pressed = p.pressed;
    e.dragged = p.dragged;
    e.dragging = p.dragging;
    GameObject* dragged = p.dragging ? p.dragged.Get() : nullptr;
    // `p` may not outlive handler calls.
    Execute<IPointerUpHandler>(upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The move that starts a drag sends the begin event and then a drag event as well, so its
    // delta is not lost.
    if (beginDrag)
        Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiSystem::Release(int finger, Vector2 position, bool cancelled) {
    GameObject* hit = HitAndRemember(finger, position);
    auto it = pointers_.find(finger);
    if (it == pointers_.end())
        return;
    // Copied and erased before any handler runs, so changes that handlers cause in pointers_
    // cannot affect this release.
    const Pointer p = it->second;
    pointers_.erase(it);

    PointerEventData e;
    e.fingerId = finger;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.delta = position - p.lastPosition;
    e.hit = Handle<GameObject>(hit);
    e.pressed = p.pressed;
    e.dragged = p.dragged;
    e.dragging = p.dragging;
    GameObject* pressed = p.pressed.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The handle is read again because the up handler may have destroyed the object. A click also
    // needs the finger to be over something whose nearest click handler is the pressed object, so
    // sliding off before letting go gives none.
    if (!cancelled && p.eligibleForClick && pressed && p.pressed.Get() &&
        FindHandler<IPointerClickHandler>(e.hit.Get()) == p.pressed.Get()) {
        Execute<IPointerClickHandler>(p.pressed.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    // A cancelled touch skips the click but still ends its drag, so a handler that saw the begin
    // event also gets the end.
    if (p.dragging)
        Execute<IEndDragHandler>(p.dragged.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

// ---- layout ----------------------------------------------------------------------------------

void UiSystem::AddLayoutGroup(LayoutGroup& group) {
    std::erase_if(layoutGroups_, [](const Handle<LayoutGroup>& h) { return !h; });
    layoutGroups_.emplace_back(group);
}

void UiSystem::RemoveLayoutGroup(LayoutGroup& group) {
    const Handle<LayoutGroup> h(group);
    std::erase_if(layoutGroups_, [&](const Handle<LayoutGroup>& e) { return e == h || !e; });
}

void UiSystem::RunLayoutPass() {
    if (layoutGroups_.empty())
        return;
    FitCanvases();
    struct Entry {
        Handle<LayoutGroup> group;
        int depth;
    };
    std::vector<Entry> order;
    for (const auto& h : layoutGroups_) {
        LayoutGroup* g = h.Get();
        if (!g || !g->IsActiveAndEnabled())
            continue;
        // Depth counts the ancestors: a group on a root object has 0, one on its grandchild 2.
        int depth = 0;
        for (const GameObject* o = g->GetGameObject().Parent(); o; o = o->Parent())
            ++depth;
        order.push_back({h, depth});
    }
    // Outer groups go first, so a nested group is asked whether it needs layout after those around
    // it have been applied. Equal depths keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    for (const Entry& e : order) {
        LayoutGroup* g = e.group.Get();
        // Checked here as well as above, since applying an earlier group may have disabled or
        // destroyed this one.
        if (g && g->IsActiveAndEnabled() && g->NeedsLayout())
            Guarded([&] { g->Apply(); });
    }
}

void UiSystem::ForceRebuildLayout(RectTransform& root) {
    FitCanvases();
    // Applies each enabled group under the root without asking NeedsLayout, a parent before its
    // children. The lambda receives itself as `self` because it cannot call itself by name;
    // inactive objects end the descent.
    auto visit = [](auto& self, GameObject& o) -> void {
        if (!o.ActiveInHierarchy())
            return;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<LayoutGroup*>(c.get());
            if (g && g->IsActiveAndEnabled())
                g->Apply();
        }
        for (size_t i = 0; i < o.ChildCount(); ++i)
            self(self, o.Child(i));
    };
    visit(visit, root.GetGameObject());
}

}  // namespace engine
