/*
 * Plays tweens and sequences in the frame's tween phase and backs the handles that control them.
 * Update passes top-level nodes to Step, which moves their time through Goto; a value tween then
 * writes through its accessor, while a sequence calls Goto on its children, so they follow its
 * clock. Nodes live in reusable slots, told apart by a generation number. Kill only marks a node
 * dead; Release, at the end of Update, destroys its callbacks and frees the slot, so node
 * references stay usable while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

using tweendetail::Value4;

namespace {

// Serials count up from 1, so the 0 in a default handle names no manager, and a handle that
// outlives its engine does not reach a later one.
struct Registry {
    std::vector<std::pair<uint32_t, TweenManager*>> live;
    uint32_t next = 1;
};

Registry& Managers() {
    static Registry registry;
    return registry;
}

uint64_t Key(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

Value4 Sum(const Value4& a, const Value4& b) {
    return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}

}  // namespace

TweenManager* TweenManager::FromSerial(uint32_t serial) {
    for (const auto& [s, m] : Managers().live) {
        if (s == serial)
            return m;
    }
    return nullptr;
}

TweenManager::TweenManager(Engine& engine) : engine_(engine), serial_(Managers().next++) {
    Managers().live.emplace_back(serial_, this);
    nodes_.emplace_back();  // index 0 is "none"
    phase_ = engine.OnPhase(FramePhase::Tweens, [this] {
        const Time& t = engine_.GetTime();
        Update(t.DeltaTime(), t.UnscaledDeltaTime());
    });
    destroyRequested_ =
        engine.ObjectDestroyRequested().Subscribe([this](GameObject& o) { OnObjectDestroyRequested(o); });
}

TweenManager::~TweenManager() {
    // Handles read as inactive from here on, also from destructors of captured state.
    std::erase_if(Managers().live, [this](const auto& e) { return e.second == this; });
    phase_.Reset();
    destroyRequested_.Reset();
    std::deque<Node> nodes = std::move(nodes_);
    nodes_.clear();
}

// ---- creation --------------------------------------------------------------------------------

uint32_t TweenManager::Allocate() {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    Node& n = nodes_[index];
    // The generation survives the reset and goes up by one, so handles to the slot's former tween
    // no longer match.
    const uint32_t generation = n.generation + 1;
    n = Node{};
    n.generation = generation;
    n.alive = true;
    ++liveCount_;
    return index;
}

Tween TweenManager::Create(tweendetail::ValueKind kind, std::unique_ptr<tweendetail::Accessor> access,
                           Value4 end, float duration, const Value4* fixedStart) {
    // Written as a negation so that NaN is caught too.
    if (!(duration >= 0)) {
        Console::LogWarning("Tween duration must be 0 or more; using 0");
        duration = 0;
    }
    const uint32_t index = Allocate();
    Node& n = nodes_[index];
    n.kind = kind;
    n.access = std::move(access);
    n.endInput = end;
    n.duration = duration;
    if (fixedStart) {
        n.start = *fixedStart;
        n.end = end;
        n.fixedStart = true;
    }
    active_.push_back(index);
    return HandleOf(index);
}

Sequence TweenManager::CreateSequence() {
    const uint32_t index = Allocate();
    Node& n = nodes_[index];
    n.isSequence = true;
    active_.push_back(index);
    return Sequence(serial_, index, n.generation);
}

// ---- the update ------------------------------------------------------------------------------

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_ > 0) {
        Console::LogError("TweenManager::Update called from inside a tween update; ignored");
        return;
    }
    ++updating_;
    std::vector<Tween> kills = std::move(killNext_);
    killNext_.clear();
    for (const Tween& t : kills) {
        if (Find(t))
            Kill(t.index_, false);
    }
    // Tweens created by callbacks from here on wait for the next update.
    const size_t count = active_.size();
    // Loops by index because callbacks may append to active_ and reallocate it. Children are
    // skipped: their sequence moves them.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = active_[i];
        const Node& n = nodes_[index];
        if (!n.alive || n.parent != 0)
            continue;
        Step(index, n.unscaled ? unscaledDelta : scaledDelta);
    }
    --updating_;
    // Indices dead by now leave active_ before Release makes their slots reusable; a reused slot
    // still listed here would be stepped twice.
    std::erase_if(active_, [this](uint32_t i) {
        const Node& n = nodes_[i];
        return !n.alive || n.parent != 0;
    });
    Release();
}

bool TweenManager::Linked(const Node& n) const {
    if (n.link) {
        const auto* o = static_cast<const GameObject*>(ObjectDb::Resolve(n.link));
        if (!o || o->DestroyPending())
            return false;
    }
    return !n.target || ObjectDb::Resolve(n.target) != nullptr;
}

void TweenManager::Step(uint32_t index, double delta) {
    Node& n = nodes_[index];
    if (n.paused)
        return;
    // Must come before Goto, since the getter and setter may hold references into the target.
    if (!Linked(n)) {
        Kill(index, false);
        return;
    }
    if (!Goto(index, n.time + delta))
        return;
    if (n.completed)
        Kill(index, false);
}

double TweenManager::Span(const Node& n) {
    return n.isSequence ? n.length : n.duration;
}

// A delay of 0.5 and three loops of 2 seconds give 6.5. An endless tween counts as one pass.
double TweenManager::FullLength(const Node& n) {
    return n.delay + Span(n) * (n.loops < 0 ? 1 : n.loops);
}

// Moves a node to an absolute time on its own clock, delay included, forwards or back. Returns
// false if the node died on the way, so alive is read again after each callback.
bool TweenManager::Goto(uint32_t index, double time) {
    Node& n = nodes_[index];
    n.time = time;
    if (time < n.delay) {
        if (!n.started)
            return true;
        time = n.delay;  // a sequence rewound it into its delay: it shows its start
    }
    if (!n.started)
        Begin(n);
    const bool finite = n.loops >= 0;
    // A span of 0 gives a finite tween a total of 0, so it completes the first time it is
    // rendered.
    const double total = finite ? Span(n) * n.loops : std::numeric_limits<double>::infinity();
    const double played = std::min(time - n.delay, total);
    n.played = played;
    if (n.isSequence) {
        if (!RenderSequence(index, played))
            return false;
    } else {
        ApplyTweener(n, played);
    }
    if (!n.alive)
        return false;
    if (n.onUpdate) {
        Guarded([&] { n.onUpdate(static_cast<float>(played)); });
        if (!n.alive)
            return false;
    }
    if (finite && played >= total && !n.completed) {
        // Set before the callback, so that a Complete() from inside it only kills and does not run
        // it a second time.
        n.completed = true;
        if (n.onComplete) {
            Guarded([&] { n.onComplete(); });
            if (!n.alive)
                return false;
        }
    }
    return true;
}

// Runs once, after the delay, so the start is the value the target has then, not at creation. A
// relative end is resolved here: start 3 with an input of 10 ends at 13.
void TweenManager::Begin(Node& n) {
    n.started = true;
    if (n.isSequence || n.fixedStart)
        return;
    Guarded([&] { n.start = n.access->Get(); });
    n.end = n.relative ? Sum(n.start, n.endInput) : n.endInput;
}

void TweenManager::ApplyTweener(Node& n, double played) {
    double p = 1;
    if (n.duration > 0) {
        const double span = n.duration;
        double loop = std::floor(played / span);
        double local = played - loop * span;
        // At the exact end floor gives one loop too many: three loops of 2 seconds at 6 give loop
        // 3, local 0, which would show the start. This makes it loop 2, local 2.
        if (n.loops >= 0 && loop >= n.loops) {
            loop = n.loops - 1;
            local = span;
        }
        p = local / span;
        // Odd yoyo loops run in reverse. Flipping p before the easing makes the way back retrace
        // the same curve.
        if (n.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0)
            p = 1 - p;
    }
    if (n.backwards)
        p = 1 - p;
    const float e = Evaluate(n.ease, static_cast<float>(p));
    Value4 v;
    for (int k = 0; k < 4; ++k)
        v.v[k] = n.start.v[k] + (n.end.v[k] - n.start.v[k]) * e;
    Guarded([&] { n.access->Set(v); });
}

// Turns the seconds played into a pass and a place within it, finishes the passes that ended since
// the last call, then renders up to the new place. seqLoop and seqLocal remember where the last
// call stopped.
bool TweenManager::RenderSequence(uint32_t index, double played) {
    Node& s = nodes_[index];
    const double length = s.length;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    // Where pass `loop` at `local` seconds puts the timeline.
    auto place = [&](int loop, double local) {
        // In a yoyo of length 4, pass 1 at 1 second is at 3 on the timeline.
        double at = yoyo && loop % 2 == 1 ? length - local : local;
        return s.backwards ? length - at : at;
    };
    if (length <= 0) {
        // Callbacks and instant tweens only: they run once, at the first update.
        if (s.seqLocal >= 0)
            return true;
        s.seqLocal = 0;
        return RenderItems(index, -1, 0);
    }
    int loop = static_cast<int>(std::min(std::floor(played / length), 1e9));
    double local = played - loop * length;
    if (s.loops >= 0 && loop >= s.loops) {
        loop = s.loops - 1;
        local = length;
    }
    if (loop < s.seqLoop)
        loop = s.seqLoop;  // completing an endless sequence: the end of this pass
    // RenderItems excludes from itself, so the first step starts at -1 to include callbacks at 0.
    double from = s.seqLocal < 0 ? -1 : s.seqLocal;
    // A frame longer than several passes plays only the last full one before this.
    if (loop - s.seqLoop > 2) {
        s.seqLoop = loop - 1;
        from = -1;
    }
    while (s.seqLoop < loop) {
        if (!RenderItems(index, from, place(s.seqLoop, length)))
            return false;
        ++s.seqLoop;
        // A child's completed flag blocks a second onComplete, so it is cleared when the timeline
        // starts over. In a yoyo that is at each even pass, not at the turn.
        const bool restart = !yoyo || s.seqLoop % 2 == 0;
        if (restart) {
            for (const Item& item : s.items) {
                if (item.index && nodes_[item.index].generation == item.generation) {
                    nodes_[item.index].completed = false;
                }
            }
        }
        // A yoyo goes on from where the last pass ended, so a callback at the turning point does
        // not run twice.
        from = yoyo ? place(s.seqLoop, 0) : -1;
    }
    const double to = place(loop, local);
    // Stored before the items run: a callback that completes this sequence re-enters this method,
    // which must go on from here and not run the same callbacks again.
    s.seqLocal = to;
    return RenderItems(index, from, to);
}

// Moves the timeline from one place to another, in either direction. Items are handled in the
// order they were added, not by their time.
bool TweenManager::RenderItems(uint32_t index, double from, double to) {
    const bool forward = to >= from;
    for (size_t i = 0; i < nodes_[index].items.size(); ++i) {
        // A copy, because a callback may add items and reallocate the vector while its own
        // function is running.
        const Item item = nodes_[index].items[i];
        if (item.index == 0) {
            // The start is excluded and the end included, so adjoining steps run a callback once:
            // one at 1.0 runs in the step from 0.9 to 1.0, not in the next one.
            const bool crossed =
                forward ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
            if (crossed && item.callback)
                Guarded(item.callback);
        } else {
            Node& c = nodes_[item.index];
            if (!c.alive || c.generation != item.generation)
                continue;
            if (c.target && !ObjectDb::Resolve(c.target)) {
                Kill(item.index, false);  // its target is gone; the rest of the sequence plays on
                continue;
            }
            double t = to - item.at;
            if (t < 0) {
                if (!c.started)
                    continue;
                t = 0;
            }
            const double full = FullLength(c);
            // The child was at its end before this step and still is. Writing its end value each
            // frame would override later tweens of the same property. A child at 1 with a full
            // length of 2 rests once from reaches 3.
            if (c.completed && t >= full && from - item.at >= full)
                continue;  // resting at its end
            Goto(item.index, std::min(t, full));
        }
        if (!nodes_[index].alive)
            return false;
    }
    return true;
}

// ---- ending ----------------------------------------------------------------------------------

void TweenManager::Kill(uint32_t index, bool complete) {
    Node& n = nodes_[index];
    if (!n.alive)
        return;
    // A tween whose target is freed cannot be completed: its setter would reach freed memory.
    if (complete && !n.completed && (!n.target || ObjectDb::Resolve(n.target))) {
        if (n.loops < 0) {
            // An endless tween completes at the end of its current pass.
            const double span = Span(n);
            // With a span of 2 and 5 seconds played, floor(2.5) + 1 gives 3 passes, so it ends at
            // 6 seconds plus the delay.
            const double passes = span > 0 ? std::floor(std::max(n.played, 0.0) / span) + 1 : 1;
            n.loops = static_cast<int>(std::min(passes, 1e9));
        }
        // This can run callbacks that kill the same node; going on after that would lower
        // liveCount_ twice.
        Goto(index, FullLength(n));
        if (!n.alive)
            return;
    }
    n.alive = false;
    --liveCount_;
    if (n.link)
        Unlink(index);
    if (n.isSequence) {
        // Children are killed without completing. The generation check spares a slot that another
        // tween has taken since.
        for (size_t i = 0; i < n.items.size(); ++i) {
            const Item& item = n.items[i];
            if (item.index && nodes_[item.index].generation == item.generation)
                Kill(item.index, false);
        }
    }
    // The callbacks stay alive until Release, because the kill may come from one of them and it
    // must not be destroyed while it runs.
    dead_.push_back(index);
}

void TweenManager::Release() {
    // Freeing a callback may kill more tweens; those join this pass.
    for (size_t i = 0; i < dead_.size(); ++i) {
        Node& n = nodes_[dead_[i]];
        auto access = std::move(n.access);
        auto onUpdate = std::move(n.onUpdate);
        auto onComplete = std::move(n.onComplete);
        auto items = std::move(n.items);
        n.items.clear();
        freeSlots_.push_back(dead_[i]);
    }
    dead_.clear();
}

// Matches top-level tweens only; a tween inside a sequence is not found by its own target.
int TweenManager::KillTweensOf(const Object& target, bool complete) {
    const ObjectId id = target.Id();
    return KillTopLevel([id](const Node& n) { return n.target == id; }, complete);
}

std::vector<Tween> TweenManager::PlayingTweensOf(const Object& target) const {
    std::vector<Tween> out;
    for (uint32_t index : active_) {
        const Node& n = nodes_[index];
        if (n.alive && n.parent == 0 && !n.paused && !n.completed && n.target == target.Id()) {
            out.push_back(HandleOf(index));
        }
    }
    return out;
}

int TweenManager::KillAll(bool complete) {
    return KillTopLevel([](const Node&) { return true; }, complete);
}

// Handles are collected first, because completing a tween runs callbacks that may change active_.
// Tweens that die along with another are not counted.
int TweenManager::KillTopLevel(const std::function<bool(const Node&)>& match, bool complete) {
    std::vector<Tween> found;
    for (uint32_t index : active_) {
        const Node& n = nodes_[index];
        if (n.alive && n.parent == 0 && match(n))
            found.push_back(HandleOf(index));
    }
    int killed = 0;
    for (const Tween& t : found) {
        // An earlier kill may have taken this one with it.
        if (Find(t)) {
            Kill(t.index_, complete);
            ++killed;
        }
    }
    return killed;
}

// ---- links -----------------------------------------------------------------------------------

void TweenManager::Link(uint32_t index, ObjectId object) {
    nodes_[index].link = object;
    links_[Key(object)].push_back(index);
}

void TweenManager::Unlink(uint32_t index) {
    Node& n = nodes_[index];
    auto it = links_.find(Key(n.link));
    n.link = {};
    if (it == links_.end())
        return;
    std::erase(it->second, index);
    if (it->second.empty())
        links_.erase(it);
}

void TweenManager::OnObjectDestroyRequested(GameObject& object) {
    auto it = links_.find(Key(object.Id()));
    if (it == links_.end())
        return;
    // The list is taken out of links_ and each link cleared before its kill, so Kill does not call
    // Unlink. A linked child may already have died with its sequence, hence the alive check.
    const std::vector<uint32_t> linked = std::move(it->second);
    links_.erase(it);
    for (uint32_t index : linked) {
        Node& n = nodes_[index];
        if (n.alive && n.link == object.Id()) {
            n.link = {};
            Kill(index, false);
        }
    }
}

// ---- handles ---------------------------------------------------------------------------------

TweenManager* Tween::Manager() const {
    return manager_ ? TweenManager::FromSerial(manager_) : nullptr;
}

// Declares manager and node in the calling function and returns ret from it when the handle is
// inactive. An empty argument suits void functions.
#define ANVIL_TWEEN_NODE_OR(ret)                           \
    TweenManager* manager = Manager();                     \
    auto* node = manager ? manager->Find(*this) : nullptr; \
    if (!node)                                             \
    return ret

bool Tween::IsActive() const {
    ANVIL_TWEEN_NODE_OR(false);
    return true;
}

bool Tween::IsPlaying() const {
    ANVIL_TWEEN_NODE_OR(false);
    return !node->paused && !node->completed;
}

float Tween::Elapsed() const {
    ANVIL_TWEEN_NODE_OR(0.0f);
    return static_cast<float>(node->played);
}

float Tween::Duration() const {
    ANVIL_TWEEN_NODE_OR(0.0f);
    return static_cast<float>(TweenManager::Span(*node));
}

Tween& Tween::SetDelay(float seconds) {
    ANVIL_TWEEN_NODE_OR(*this);
    // Negative values and NaN both become 0.
    node->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ANVIL_TWEEN_NODE_OR(*this);
    node->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    ANVIL_TWEEN_NODE_OR(*this);
    // Any negative count becomes -1, the mark for endless; 0 becomes 1.
    node->loops = loops < 0 ? -1 : std::max(loops, 1);
    node->loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    ANVIL_TWEEN_NODE_OR(*this);
    node->relative = relative;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    ANVIL_TWEEN_NODE_OR(*this);
    node->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    ANVIL_TWEEN_NODE_OR(*this);
    node->target = target.Id();
    return *this;
}

Tween& Tween::SetLink(const GameObject& object) {
    ANVIL_TWEEN_NODE_OR(*this);
    if (node->link)
        manager->Unlink(index_);
    manager->Link(index_, object.Id());
    return *this;
}

Tween& Tween::SetOnUpdate(std::function<void(float)> action) {
    ANVIL_TWEEN_NODE_OR(*this);
    node->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    ANVIL_TWEEN_NODE_OR(*this);
    node->onComplete = std::move(action);
    return *this;
}

Tween& Tween::FromPacked(tweendetail::ValueKind kind, Value4 value, bool hasValue) {
    ANVIL_TWEEN_NODE_OR(*this);
    if (node->isSequence || !node->access) {
        Console::LogError("From() needs a tween of a value; ignored");
        return *this;
    }
    if (node->started) {
        Console::LogWarning("From() on a tween that has started; ignored");
        return *this;
    }
    if (hasValue && kind != node->kind) {
        Console::LogError("From() with a value of another type than the tween's; ignored");
        return *this;
    }
    // With an end of 10 and a current value of 3, From(1) runs from 1 to 10, or from 4 to 13 if
    // relative. From() without a value runs from 10 to 3, or from 13 to 3 if relative.
    Value4 current;
    Guarded([&] { current = node->access->Get(); });
    const Value4 from = hasValue ? value : node->endInput;
    const Value4 to = hasValue ? node->endInput : Value4{};
    node->start = node->relative ? Sum(current, from) : from;
    node->end = hasValue ? (node->relative ? Sum(current, to) : to) : current;
    node->fixedStart = true;
    Guarded([&] { node->access->Set(node->start); });
    return *this;
}

Tween& Tween::PlayBackwards() {
    ANVIL_TWEEN_NODE_OR(*this);
    node->backwards = true;
    return *this;
}

Tween& Tween::Pause() {
    ANVIL_TWEEN_NODE_OR(*this);
    node->paused = true;
    return *this;
}

Tween& Tween::Play() {
    ANVIL_TWEEN_NODE_OR(*this);
    node->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    ANVIL_TWEEN_NODE_OR();
    manager->Kill(index_, complete);
}

void Tween::KillAtNextUpdate() {
    ANVIL_TWEEN_NODE_OR();
    // Stores the handle, not the index, so the update can skip a tween that has ended by then.
    manager->killNext_.push_back(*this);
}

// ---- sequences -------------------------------------------------------------------------------

bool TweenManager::Place(uint32_t sequence, const Tween& tween, double at) {
    Node* c = Find(tween);
    const char* refusal = nullptr;
    if (!c) {
        refusal = "the tween is not active";
    } else if (c->parent != 0) {
        refusal = "the tween is in a sequence already";
    } else if (c->started || c->time > 0) {
        refusal = "the tween has started";
    } else {
        // Walks up from the receiving sequence: if A holds B, adding A to B meets A on the way and
        // is refused.
        for (uint32_t p = sequence; p != 0; p = nodes_[p].parent) {
            if (p == tween.index_)
                refusal = "a sequence cannot hold itself";
        }
    }
    if (refusal) {
        Console::LogError(std::string("Sequence: ") + refusal + "; not added");
        return false;
    }
    if (c->loops < 0) {
        Console::LogWarning("Sequence: a tween with endless loops plays once inside a sequence");
        c->loops = 1;
    }
    at = std::max(at, 0.0);
    c->parent = sequence;
    Node& s = nodes_[sequence];
    s.items.push_back({at, tween.index_, tween.generation_, {}});
    // A tween with delay 0.5 and duration 2 placed at 1 needs a length of 3.5. The settings are
    // read now; a delay or loops set later do not extend the timeline.
    s.length = std::max(s.length, at + FullLength(*c));
    return true;
}

#define ANVIL_SEQUENCE_NODE_OR_RETURN                      \
    TweenManager* manager = Manager();                     \
    auto* node = manager ? manager->Find(*this) : nullptr; \
    if (!node)                                             \
    return *this

// Join uses lastAppendAt, so a refused tween must not move it. Appending 2 seconds and joining 3
// puts both at 0, and the next Append starts at 3.
Sequence& Sequence::Append(Tween tween) {
    ANVIL_SEQUENCE_NODE_OR_RETURN;
    const double at = node->length;
    if (manager->Place(index_, tween, at))
        node->lastAppendAt = at;
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    ANVIL_SEQUENCE_NODE_OR_RETURN;
    manager->Place(index_, tween, node->lastAppendAt);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    ANVIL_SEQUENCE_NODE_OR_RETURN;
    manager->Place(index_, tween, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    ANVIL_SEQUENCE_NODE_OR_RETURN;
    node->lastAppendAt = node->length;
    node->length += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    ANVIL_SEQUENCE_NODE_OR_RETURN;
    // The length stays the same, so a tween appended next starts at the moment of the callback.
    node->items.push_back({node->length, 0, 0, std::move(action)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> action) {
    ANVIL_SEQUENCE_NODE_OR_RETURN;
    const double at = std::max(atSeconds, 0.0f);
    node->items.push_back({at, 0, 0, std::move(action)});
    // A callback past the end stretches the timeline so that it is reached: length 2 with one at 5
    // becomes 5.
    node->length = std::max(node->length, at);
    return *this;
}

}  // namespace engine
