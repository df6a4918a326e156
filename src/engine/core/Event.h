#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Unsubscribes when dropped. Move-only; outlives its event safely.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    template <typename...>
    friend class Event;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    std::function<void()> unsubscribe_;
};

// Holds the subscriptions of one listener; dropping it unsubscribes all of them.
class SubscriptionBag {
public:
    void Add(Subscription s) { items_.push_back(std::move(s)); }
    SubscriptionBag& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { items_.clear(); }
    bool Empty() const { return items_.empty(); }

private:
    std::vector<Subscription> items_;
};

// A multicast notification. A raise calls the handlers as they were when it began, in
// subscription order: one removed during the raise is still called, one added is not.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!state_) state_ = std::make_shared<State>();
        const uint64_t id = state_->Add(std::move(handler));
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Raise(Args... args) const { RaiseWith(nullptr, args...); }

    // Like Raise, but a handler that throws does not keep the later ones from running; the
    // exception goes to onError.
    void RaiseIsolated(const std::function<void(std::exception_ptr)>& onError, Args... args) const {
        RaiseWith(&onError, args...);
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    size_t HandlerCount() const {
        if (!state_) return 0;
        size_t n = 0;
        for (const Entry& e : state_->entries) n += e.removedSeq == kLive ? 1 : 0;
        return n;
    }

    // Drops every handler (static hubs between tests).
    void Clear() {
        if (!state_) return;
        for (Entry& e : state_->entries) e.removedSeq = std::min(e.removedSeq, ++state_->seq);
        if (state_->depth == 0) state_->Compact();
    }

private:
    static constexpr uint64_t kLive = UINT64_MAX;

    void RaiseWith(const std::function<void(std::exception_ptr)>* onError, Args&... args) const {
        if (!state_ || state_->entries.empty()) return;
        // Keeps the list alive if a handler destroys the event's owner.
        std::shared_ptr<State> state = state_;
        const uint64_t raiseSeq = ++state->seq;
        ++state->depth;
        struct DepthGuard {
            State& s;
            ~DepthGuard() {
                if (--s.depth == 0) s.Compact();
            }
        } guard{*state};
        const size_t count = state->entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = state->entries[i];
            if (e.addedSeq >= raiseSeq || e.removedSeq <= raiseSeq) continue;
            if (!onError) {
                e.handler(args...);
                continue;
            }
            try {
                e.handler(args...);
            } catch (...) {
                (*onError)(std::current_exception());
            }
        }
    }

    struct Entry {
        uint64_t id;
        uint64_t addedSeq;
        uint64_t removedSeq;
        Handler handler;
    };

    struct State {
        // A deque keeps a running handler in place while others are appended.
        std::deque<Entry> entries;
        uint64_t seq = 0;
        uint64_t nextId = 1;
        int depth = 0;

        uint64_t Add(Handler h) {
            const uint64_t id = nextId++;
            entries.push_back(Entry{id, ++seq, kLive, std::move(h)});
            return id;
        }
        void Remove(uint64_t id) {
            for (Entry& e : entries) {
                if (e.id == id && e.removedSeq == kLive) {
                    e.removedSeq = ++seq;
                    break;
                }
            }
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return e.removedSeq != kLive; });
        }
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
