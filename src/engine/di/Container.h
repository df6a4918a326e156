#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Context.h"

namespace engine {

class Engine;

// Owns the app-wide context and the scene contexts, and runs their ticks in the frame loop: fixed
// ticks at FramePhase::FixedTick, ticks at Tick, late ticks at LateTick; the app context first,
// then scene contexts in the order they started, each in binding order. Main thread only.
class Container {
public:
    explicit Container(Engine& engine, std::string appContextName = "Project");
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    // Ends every context, children before parents, the app context last.
    ~Container();

    Engine& GetEngine() const { return *engine_; }
    Context& App() const { return *app_; }

    // A scene context; without a parent it reaches the app context.
    Context& CreateContext(std::string name, Context* parent = nullptr);

    // Ends the context's children (latest first), then runs its dispose callbacks in reverse binding
    // order and frees it with its instances. Called from inside one of the container's callbacks
    // (a tick, say), the freeing waits until that callback has returned; the context takes no more
    // ticks either way. The app context's shell stays; ending it ends every scene context.
    void EndContext(Context& context);

    // Scene contexts that exist, in creation order (tests and diagnostics).
    std::vector<Context*> SceneContexts() const;

private:
    friend class Context;

    // Marks a call into services or components; contexts ended meanwhile are freed when the
    // outermost scope closes.
    class BusyScope {
    public:
        explicit BusyScope(Container& c) : container_(c) { ++container_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        ~BusyScope() {
            if (--container_.busy_ == 0)
                container_.Collect();
        }

    private:
        Container& container_;
    };

    struct Creation {
        const Context* context;
        uint32_t typeId;
    };

    void OnStarted(Context& context);
    void RunPhase(Context::Phase phase);
    void Collect();

    Engine* engine_;
    std::unique_ptr<Context> app_;
    std::vector<std::unique_ptr<Context>> scenes_;  // creation order
    std::vector<Context*> running_;                 // scene contexts started and not ending, in start order
    std::vector<Creation> creating_;                // bindings being created, outermost first
    int busy_ = 0;
    bool collecting_ = false;
    Subscription phases_[3];
};

}  // namespace engine
