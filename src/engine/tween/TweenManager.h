#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// Runs the tweens of one engine at step 7 of the frame, on game time unless a tween asks for
// unscaled time. A tween created before that step has its first update in the same frame; one
// created during the tween update (by a callback) has it in the next frame. Main thread.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // From the value the getter gives when the tween starts (after its delay) to the end value.
    // The default ease is OutQuad.
    template <typename T, typename G, typename S>
    Tween To(G getter, S setter, T endValue, float duration) {
        using A = tweendetail::AccessorOf<T, G, S>;
        return Create(tweendetail::Traits<T>::kKind,
                      std::make_unique<A>(std::move(getter), std::move(setter)),
                      tweendetail::Traits<T>::Pack(endValue), duration, nullptr);
    }

    // A value from `from` to `to` handed to onValue at every update; there is no target.
    template <typename T, typename S>
    Tween Virtual(T from, T to, float duration, S onValue) {
        auto get = [from] { return from; };
        using A = tweendetail::AccessorOf<T, decltype(get), S>;
        const tweendetail::Value4 start = tweendetail::Traits<T>::Pack(from);
        return Create(tweendetail::Traits<T>::kKind, std::make_unique<A>(std::move(get), std::move(onValue)),
                      tweendetail::Traits<T>::Pack(to), duration, &start);
    }

    Sequence CreateSequence();

    // Top-level tweens and sequences with that target; returns how many were killed.
    int KillTweensOf(const Object& target, bool complete = false);
    std::vector<Tween> PlayingTweensOf(const Object& target) const;
    int KillAll(bool complete = false);
    // Live tweens and sequences, those inside sequences included.
    size_t ActiveCount() const { return liveCount_; }

    // One update with the frame's deltas (the frame loop calls it; tests may too).
    void Update(float scaledDelta, float unscaledDelta);

private:
    friend class Tween;
    friend class Sequence;

    struct Item {
        double at = 0;
        uint32_t index = 0;  // the tween, or 0 for a callback
        uint32_t generation = 0;
        std::function<void()> callback;
    };

    struct Node {
        uint32_t generation = 0;
        uint32_t parent = 0;  // the sequence playing it
        bool alive = false;
        bool isSequence = false;
        bool started = false;
        bool completed = false;
        bool paused = false;
        bool unscaled = false;
        bool relative = false;
        bool backwards = false;
        bool fixedStart = false;  // from-values and virtual tweens do not read a start value
        tweendetail::ValueKind kind = tweendetail::ValueKind::None;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        float duration = 0;
        float delay = 0;
        double time = 0;    // since creation, delay included
        double played = 0;  // since the delay ended
        tweendetail::Value4 start, end, endInput;
        std::unique_ptr<tweendetail::Accessor> access;
        ObjectId target;
        ObjectId link;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
        // Sequences.
        std::vector<Item> items;
        double length = 0;
        double lastAppendAt = 0;
        int seqLoop = 0;
        double seqLocal = -1;  // where the last render left the timeline; -1 before the first
    };

    // Kills the top-level tweens the predicate picks; returns how many.
    int KillTopLevel(const std::function<bool(const Node&)>& match, bool complete);

    static TweenManager* FromSerial(uint32_t serial);

    Tween Create(tweendetail::ValueKind kind, std::unique_ptr<tweendetail::Accessor> access,
                 tweendetail::Value4 end, float duration, const tweendetail::Value4* fixedStart);
    uint32_t Allocate();
    Node* Find(const Tween& t) {
        if (t.index_ == 0 || t.index_ >= nodes_.size())
            return nullptr;
        Node& n = nodes_[t.index_];
        return n.alive && n.generation == t.generation_ ? &n : nullptr;
    }
    const Node* Find(const Tween& t) const { return const_cast<TweenManager*>(this)->Find(t); }
    Tween HandleOf(uint32_t index) const { return Tween(serial_, index, nodes_[index].generation); }

    // A tween's timeline.
    static double Span(const Node& n);        // one pass: a loop, or the sequence's length
    static double FullLength(const Node& n);  // delay and every loop; infinite loops count once
    bool Linked(const Node& n) const;
    void Step(uint32_t index, double delta);
    // Moves the tween to `time` (delay included) and applies it; false when it died meanwhile.
    bool Goto(uint32_t index, double time);
    void Begin(Node& n);
    void ApplyTweener(Node& n, double played);
    bool RenderSequence(uint32_t index, double played);
    bool RenderItems(uint32_t index, double from, double to);
    bool Place(uint32_t sequence, const Tween& tween, double at);
    void Kill(uint32_t index, bool complete);
    void Release();

    void Link(uint32_t index, ObjectId object);
    void Unlink(uint32_t index);
    void OnObjectDestroyRequested(GameObject& object);

    Engine& engine_;
    uint32_t serial_;
    std::deque<Node> nodes_;  // stable addresses while callbacks create tweens
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> active_;  // top-level tweens in creation order
    std::vector<uint32_t> dead_;    // killed, freed after the update that may still run them
    std::vector<Tween> killNext_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> links_;
    size_t liveCount_ = 0;
    int updating_ = 0;
    Subscription phase_;
    Subscription destroyRequested_;
};

}  // namespace engine
