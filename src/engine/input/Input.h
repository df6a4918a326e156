#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Enum.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

class Engine;

#define ANVIL_TOUCH_PHASE(X) X(Began, 0) X(Moved) X(Stationary) X(Ended) X(Canceled)
ANVIL_ENUM(TouchPhase, ANVIL_TOUCH_PHASE)

// One finger in this frame. Positions are screen pixels from the lower-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Touches and keys of the frame, taken at step 3 from a queue that the front end (or a test) fills;
// the UI pointer dispatch follows in the same step. A frame takes the queued events up to a frame
// break, or up to a second press or release of the same finger or key, which waits for the next
// frame; several moves of a finger in one frame make one. An ended or cancelled touch is listed in
// its frame and gone in the next. Main thread.
class Input {
public:
    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range gives an ended touch at the origin and an error line.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_; }
    // Off: only the first finger down counts; others are ignored until it lifts.
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    bool GetKey(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Valid(key) && down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && up_[Index(key)]; }
    // The frame's typing in order: UTF-8 text, with a '\b' for every Backspace press.
    const std::string& TypedText() const { return typed_; }

    // The queue.
    void PushTouchDown(int fingerId, Vector2 position) { Push({EventKind::TouchDown, fingerId, position}); }
    void PushTouchMove(int fingerId, Vector2 position) { Push({EventKind::TouchMove, fingerId, position}); }
    void PushTouchUp(int fingerId, Vector2 position) { Push({EventKind::TouchUp, fingerId, position}); }
    void PushTouchCancel(int fingerId) { Push({EventKind::TouchCancel, fingerId, {}}); }
    void PushKeyDown(KeyCode key) { Push({EventKind::KeyDown, 0, {}, key}); }
    void PushKeyUp(KeyCode key) { Push({EventKind::KeyUp, 0, {}, key}); }
    // Typed characters (UTF-8), as the front end's text input gives them; control characters are
    // dropped.
    void PushText(std::string text);
    // What follows waits for the next frame.
    void PushFrameBreak() { Push({EventKind::FrameBreak, 0, {}}); }
    size_t QueuedEvents() const { return queue_.size(); }

    // Test helpers, spread over frames after what is queued: a tap is down in one frame and up in the
    // next; a drag is down, `steps` moves in as many frames (the last at `to`), then up in the frame
    // after; a key press is down in one frame and up in the next.
    void InjectTap(Vector2 position, int fingerId = 0);
    void InjectDrag(Vector2 from, Vector2 to, int steps = 5, int fingerId = 0);
    void InjectKeyPress(KeyCode key);

    // Step 3 of the frame (the frame loop runs it).
    void Process();

private:
    enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Text, FrameBreak };
    struct QueuedEvent {
        EventKind kind;
        int fingerId;
        Vector2 position;
        KeyCode key = KeyCode::None;
        std::string text = {};
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    static bool Valid(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<size_t>(key) < kKeys; }
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    void Push(QueuedEvent e);
    void EndWithBreak();
    Touch* Find(int fingerId);
    // False when the event has to wait for the next frame.
    bool Apply(const QueuedEvent& e, std::vector<int>& changedFingers, std::bitset<kKeys>& changedKeys);

    Engine& engine_;
    std::deque<QueuedEvent> queue_;
    std::vector<Touch> touches_;
    std::bitset<kKeys> held_, down_, up_;
    std::string typed_;
    bool multiTouch_ = true;
    Subscription phase_;
};

}  // namespace engine
