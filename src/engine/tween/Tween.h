#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/data/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Object;
class TweenManager;

#define ANVIL_LOOP_TYPE(X) X(Restart, 0) X(Yoyo)
ANVIL_ENUM(LoopType, ANVIL_LOOP_TYPE)

namespace tweendetail {

// Every tweened value travels as up to four floats.
struct Value4 {
    float v[4] = {0, 0, 0, 0};
};

enum class ValueKind : uint8_t { None, Float, Vector2, Vector3, Color };

template <typename T>
struct Traits;

template <>
struct Traits<float> {
    static constexpr ValueKind kKind = ValueKind::Float;
    static Value4 Pack(float f) { return {{f, 0, 0, 0}}; }
    static float Unpack(const Value4& p) { return p.v[0]; }
};
template <>
struct Traits<Vector2> {
    static constexpr ValueKind kKind = ValueKind::Vector2;
    static Value4 Pack(Vector2 v) { return {{v.x, v.y, 0, 0}}; }
    static Vector2 Unpack(const Value4& p) { return {p.v[0], p.v[1]}; }
};
template <>
struct Traits<Vector3> {
    static constexpr ValueKind kKind = ValueKind::Vector3;
    static Value4 Pack(Vector3 v) { return {{v.x, v.y, v.z, 0}}; }
    static Vector3 Unpack(const Value4& p) { return {p.v[0], p.v[1], p.v[2]}; }
};
template <>
struct Traits<Color> {
    static constexpr ValueKind kKind = ValueKind::Color;
    static Value4 Pack(const Color& c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color Unpack(const Value4& p) { return {p.v[0], p.v[1], p.v[2], p.v[3]}; }
};

// The getter and setter of one tween, kept without the cost of two std::function calls.
class Accessor {
public:
    virtual ~Accessor() = default;
    virtual Value4 Get() const = 0;
    virtual void Set(const Value4& value) = 0;
};

template <typename T, typename G, typename S>
class AccessorOf final : public Accessor {
public:
    AccessorOf(G get, S set) : get_(std::move(get)), set_(std::move(set)) {}
    Value4 Get() const override { return Traits<T>::Pack(get_()); }
    void Set(const Value4& value) override { set_(Traits<T>::Unpack(value)); }

private:
    G get_;
    S set_;
};

}  // namespace tweendetail

// A checked handle to a tween: an id that reads as inactive once the tween is killed or done, and
// once its engine is gone. Setters on an inactive handle do nothing, so a kept handle can always be
// killed safely. Setters return the handle for chaining.
class Tween {
public:
    Tween() = default;

    // Not killed and not completed.
    bool IsActive() const;
    // Active and not paused (a waiting delay counts as playing).
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    // Seconds played since the delay ended, loops included.
    float Elapsed() const;
    // One loop, without the delay.
    float Duration() const;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value (set before From, which reads it).
    Tween& SetRelative(bool relative = true);
    // Unscaled time instead of game time, so the tween also runs at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The object the tween animates, for KillTweensOf and PlayingTweensOf. A target that is freed
    // kills the tween at its next update.
    Tween& SetTarget(const Object& target);
    // Killed, without completing, when the object is destroyed (at the destroy call).
    Tween& SetLink(const GameObject& object);

    // Runs after each update's value is applied; with the seconds played when it takes a float.
    template <typename F>
    Tween& OnUpdate(F f) {
        if constexpr (std::is_invocable_v<F&, float>) {
            return SetOnUpdate(std::function<void(float)>(std::move(f)));
        } else {
            return SetOnUpdate([f = std::move(f)](float) mutable { f(); });
        }
    }
    Tween& OnComplete(std::function<void()> action);

    // Starts from this value, applied now (also when there is a delay), and goes to the end value.
    template <typename T>
    Tween& From(T value) {
        return FromPacked(tweendetail::Traits<T>::kKind, tweendetail::Traits<T>::Pack(value), true);
    }
    // Starts from the end value, applied now, and goes back to the value the target has now.
    Tween& From() { return FromPacked(tweendetail::ValueKind::None, {}, false); }

    // Plays from the end value to the start value.
    Tween& PlayBackwards();
    Tween& Pause();
    Tween& Play();

    // With complete, the end value is applied and the complete callbacks run first.
    void Kill(bool complete = false);
    // Killed, without completing, at the start of the next tween update.
    void KillAtNextUpdate();
    // Jumps to the end: the end value, the update and complete callbacks, then the tween is gone.
    void Complete() { Kill(true); }

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenManager;
    Tween(uint32_t manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    TweenManager* Manager() const;

    uint32_t manager_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;

private:
    Tween& SetOnUpdate(std::function<void(float)> action);
    Tween& FromPacked(tweendetail::ValueKind kind, tweendetail::Value4 value, bool hasValue);
};

// A timeline of tweens, intervals and callbacks. Tweens put into a sequence are played by it (their
// own time settings are ignored); each may be in one sequence only and must not have started.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the same time as the tween appended last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float atSeconds, std::function<void()> action);

private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace engine
