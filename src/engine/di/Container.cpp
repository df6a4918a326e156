/*
 * Keeps the tree of contexts and drives it from the engine's frame phases. Ending and freeing are
 * separate steps: EndContext runs the callbacks and marks the context, and Collect frees marked
 * ones when the outermost BusyScope closes. So a callback may end the very context it runs in
 * without its memory going away underneath it.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

Container::Container(Engine& engine, std::string appContextName) : engine_(&engine) {
    app_.reset(new Context(*this, std::move(appContextName), nullptr));
    phases_[0] = engine.OnPhase(FramePhase::FixedTick, [this] { RunPhase(Context::Phase::FixedTick); });
    phases_[1] = engine.OnPhase(FramePhase::Tick, [this] { RunPhase(Context::Phase::Tick); });
    phases_[2] = engine.OnPhase(FramePhase::LateTick, [this] { RunPhase(Context::Phase::LateTick); });
}

Container::~Container() {
    // The phase subscriptions go first, so no tick can reach contexts that are being torn down.
    for (Subscription& s : phases_)
        s.Reset();
    EndContext(*app_);
    Collect();
}

Context& Container::CreateContext(std::string name, Context* parent) {
    Context* p = parent ? parent : app_.get();
    if (&p->GetContainer() != this || p->ending_) {
        const std::string message = "Cannot create context '" + name + "' under '" + p->Name() +
                                    "': that context has ended or belongs to another container";
        Console::LogError(message);
        throw ContainerError(message);
    }
    scenes_.push_back(std::unique_ptr<Context>(new Context(*this, std::move(name), p)));
    return *scenes_.back();
}

void Container::EndContext(Context& context) {
    if (&context.GetContainer() != this) {
        Console::LogError("EndContext: context '" + context.Name() + "' belongs to another container");
        return;
    }
    if (context.ending_)
        return;
    BusyScope busy(*this);
    // Freeing waits for the busy scope, so the indices hold while children end.
    for (size_t i = scenes_.size(); i-- > 0;) {
        Context& child = *scenes_[i];
        if (child.parent_ == &context)
            EndContext(child);
    }
    // Keeps the context out of later phases; a phase already under way works on its own copy and
    // checks ending_ instead.
    std::erase(running_, &context);
    context.End();
}

std::vector<Context*> Container::SceneContexts() const {
    std::vector<Context*> out;
    for (const auto& c : scenes_) {
        if (!c->ended_)
            out.push_back(c.get());
    }
    return out;
}

void Container::OnStarted(Context& context) {
    // The app context is not listed, because RunPhase ticks it separately, ahead of the scene
    // contexts.
    if (&context != app_.get())
        running_.push_back(&context);
}

void Container::RunPhase(Context::Phase phase) {
    BusyScope busy(*this);
    if (app_->started_ && !app_->ending_)
        app_->RunTicks(phase);
    // Contexts started meanwhile tick from the next phase; ended ones stay allocated until the scope closes.
    const std::vector<Context*> order = running_;
    for (Context* c : order) {
        if (!c->ending_)
            c->RunTicks(phase);
    }
}

void Container::Collect() {
    if (collecting_)
        return;
    collecting_ = true;
    // With the count raised, scopes closed by those destructors cannot bring it to zero and
    // re-enter.
    ++busy_;  // instance destructors may end more contexts; this loop picks them up
    for (;;) {
        // Children were created after their parents: the latest ended context goes first.
        auto it = std::find_if(scenes_.rbegin(), scenes_.rend(), [](const auto& c) { return c->ended_; });
        if (it == scenes_.rend())
            break;
        std::unique_ptr<Context> dead = std::move(*it);
        // A reverse iterator's base() points one past its element, hence the step. With three
        // contexts and the middle one ended, next(it).base() is begin() + 1, that same element.
        // The pointer was moved out beforehand, so the destructor runs with the list already
        // consistent.
        scenes_.erase(std::next(it).base());
        dead.reset();
    }
    if (app_->ended_)
        app_->Release();
    --busy_;
    collecting_ = false;
}

}  // namespace engine
