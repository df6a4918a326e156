/*
 * Queues input events and, once per Input phase, applies them in order to the touch list, the key
 * bitsets and the typed text, then passes touches and text to the UI. Process resets the per-frame
 * state and feeds the queue to Apply, which can refuse an event and so end the frame's intake. The
 * inject helpers use the same queue, with frame breaks between their steps.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) {
    phase_ = engine.OnPhase(FramePhase::Input, [this] {
        // Runs before the dispatches so that the UI gets this frame's touches and text, not the
        // last frame's.
        Process();
        engine_.Ui().DispatchPointers(touches_);
        engine_.Ui().DispatchText(typed_);
    });
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        // Static, so the returned reference stays valid after the call.
        static const Touch none{0, {}, {}, TouchPhase::Ended};
        Console::LogError("GetTouch(" + std::to_string(index) + ") with " + std::to_string(TouchCount()) +
                          " touches");
        return none;
    }
    return touches_[static_cast<size_t>(index)];
}

void Input::Push(QueuedEvent e) {
    // Apply indexes the key bitsets without a range check and relies on this one.
    if ((e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) && !Valid(e.key)) {
        Console::LogWarning("Input: unknown key ignored");
        return;
    }
    queue_.push_back(std::move(e));
}

void Input::PushText(std::string text) {
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would read as -61 and be dropped
    // as a control character. Dropping 0x08 here also means a '\b' in the typed text comes only
    // from a Backspace press.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (!text.empty())
        Push({EventKind::Text, 0, {}, KeyCode::None, std::move(text)});
}

void Input::EndWithBreak() {
    // A second break in a row would cost an empty frame.
    if (!queue_.empty() && queue_.back().kind != EventKind::FrameBreak)
        PushFrameBreak();
}

void Input::InjectTap(Vector2 position, int fingerId) {
    EndWithBreak();
    PushTouchDown(fingerId, position);
    PushFrameBreak();
    PushTouchUp(fingerId, position);
}

void Input::InjectDrag(Vector2 from, Vector2 to, int steps, int fingerId) {
    steps = std::max(steps, 1);
    EndWithBreak();
    PushTouchDown(fingerId, from);
    for (int i = 1; i <= steps; ++i) {
        PushFrameBreak();
        // With 4 steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PushTouchMove(fingerId, from + (to - from) * t);
    }
    PushFrameBreak();
    PushTouchUp(fingerId, to);
}

void Input::InjectKeyPress(KeyCode key) {
    EndWithBreak();
    PushKeyDown(key);
    PushFrameBreak();
    PushKeyUp(key);
}

Touch* Input::Find(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId)
            return &t;
    }
    return nullptr;
}

void Input::Process() {
    // Last frame's ended touches go; the rest hold still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // held_ is left alone: it carries over until a key's release is applied.
    down_.reset();
    up_.reset();
    typed_.clear();
    std::vector<int> changedFingers;
    std::bitset<kKeys> changedKeys;
    while (!queue_.empty()) {
        const QueuedEvent& e = queue_.front();
        if (e.kind == EventKind::FrameBreak) {
            queue_.pop_front();
            break;
        }
        // The refused event stays at the front and holds back all events behind it, other fingers'
        // too, which keeps the order. Next frame the changed sets start empty, so it is accepted.
        if (!Apply(e, changedFingers, changedKeys))
            break;
        queue_.pop_front();
    }
}

// True means the event is used up, even if it was ignored.
bool Input::Apply(const QueuedEvent& e, std::vector<int>& changedFingers, std::bitset<kKeys>& changedKeys) {
    const bool fingerChanged =
        std::find(changedFingers.begin(), changedFingers.end(), e.fingerId) != changedFingers.end();
    switch (e.kind) {
        case EventKind::TouchDown: {
            if (fingerChanged)
                return false;
            if (Touch* t = Find(e.fingerId)) {
                // A second down without an up: the front end lost the up. Treat it as a new press.
                t->phase = TouchPhase::Began;
                t->position = e.position;
                t->deltaPosition = {};
            } else {
                // A dropped finger gets no entry, so its later moves and release find no touch and
                // are ignored too.
                if (!multiTouch_ && !touches_.empty())
                    return true;  // dropped
                touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            }
            changedFingers.push_back(e.fingerId);
            return true;
        }
        case EventKind::TouchMove: {
            Touch* t = Find(e.fingerId);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
                return true;
            // Added up before the position is overwritten: moves from x = 10 to 15 and then 12
            // give 5 - 3 = 2 for the frame.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began this frame keeps Began even when it moves, so the press is not
            // hidden.
            if (t->phase == TouchPhase::Stationary && (t->deltaPosition.x != 0 || t->deltaPosition.y != 0)) {
                t->phase = TouchPhase::Moved;
            }
            return true;
        }
        case EventKind::TouchUp:
        case EventKind::TouchCancel: {
            Touch* t = Find(e.fingerId);
            if (!t)
                return true;
            // A release queued right after its press waits here, so the touch shows one frame as
            // Began and the next as Ended.
            if (fingerChanged)
                return false;
            // A cancel is queued without a position, so the touch keeps its last one.
            if (e.kind == EventKind::TouchUp) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            t->phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            changedFingers.push_back(e.fingerId);
            return true;
        }
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            const size_t k = Index(e.key);
            if (changedKeys[k])
                return false;
            changedKeys[k] = true;
            if (e.kind == EventKind::KeyDown) {
                // A repeated down of a held key raises no new down flag, yet a repeated Backspace
                // still adds its '\b'.
                if (!held_[k])
                    down_[k] = true;
                if (e.key == KeyCode::Backspace)
                    typed_ += '\b';
                held_[k] = true;
            } else if (held_[k]) {
                held_[k] = false;
                up_[k] = true;
            }
            return true;
        }
        case EventKind::Text:
            // Shares the string with Backspace in queue order: "ab", Backspace, "c" gives "ab\bc".
            typed_ += e.text;
            return true;
        case EventKind::FrameBreak:
            return true;
    }
    return true;
}

}  // namespace engine
