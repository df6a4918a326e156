/*
 * Calls Start once per component and then its per-frame methods, from three lists that may change
 * while they are walked. RunStartPass empties the start queue and joins the components that are
 * still live; Run walks one list. A component holds its own slot index per list, so leaving just
 * blanks that slot, and Compact later closes the gaps in order and rewrites the indices.
 */
#include "engine/runtime/ComponentScheduler.h"

#include "engine/core/Console.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {
constexpr uint8_t kSkipBit[3] = {1, 2, 4};
}

void ComponentScheduler::QueueStart(Component& c) {
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(c);
}

void ComponentScheduler::RunStartPass() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared before the checks, so a component skipped here can be queued again when it next
        // goes live.
        c->startQueued_ = false;
        if (!c->live_ || c->started_ || c->destroyPending_) continue;
        // Set before the call: a Start that throws is not tried again, and the component still
        // joins the lists.
        c->started_ = true;
        try {
            c->Start();
        } catch (...) {
            Console::LogCurrentException();
        }
        // Start may have disabled or destroyed it; the handle tells.
        if (startQueue_[i].Get() && c->live_) Join(*c);
    }
    startQueue_.clear();
}

void ComponentScheduler::Join(Component& c) {
    for (int l = 0; l < 3; ++l) {
        // A slot of -1 means not in the list, so joining twice adds nothing.
        if ((c.skips_ & kSkipBit[l]) || c.slots_[l] >= 0) continue;
        c.slots_[l] = static_cast<int32_t>(lists_[l].size());
        lists_[l].push_back(&c);
    }
}

void ComponentScheduler::Leave(Component& c) {
    for (int l = 0; l < 3; ++l) Remove(c, static_cast<List>(l));
}

void ComponentScheduler::Remove(Component& c, List list) {
    const int32_t slot = c.slots_[list];
    if (slot < 0) return;
    lists_[list][static_cast<size_t>(slot)] = nullptr;
    c.slots_[list] = -1;
    ++holes_[list];
    // Compacting during a run would shift slots under the loop index. Otherwise, with 10 slots,
    // the fifth hole leaves the list alone (10 > 10 fails) and the sixth compacts it.
    if (!running_[list] && holes_[list] * 2 > lists_[list].size()) Compact(list);
}

void ComponentScheduler::Compact(List list) {
    auto& v = lists_[list];
    size_t out = 0;
    for (Component* c : v) {
        if (!c) continue;
        c->slots_[list] = static_cast<int32_t>(out);
        v[out++] = c;
    }
    v.resize(out);
    holes_[list] = 0;
}

void ComponentScheduler::Run(List list) {
    auto& v = lists_[list];
    const uint8_t bit = kSkipBit[list];
    running_[list] = true;
    // Components that join during the loop are called in the same loop.
    for (size_t i = 0; i < v.size(); ++i) {
        Component* c = v[i];
        if (!c) continue;
        try {
            switch (list) {
                case kUpdate: c->Update(); break;
                case kFixedUpdate: c->FixedUpdate(); break;
                case kLateUpdate: c->LateUpdate(); break;
            }
        } catch (...) {
            Console::LogCurrentException();
        }
        // The base implementation asked to leave; the component may also be gone from the slot.
        if (v[i] == c && (c->skips_ & bit)) Remove(*c, list);
    }
    running_[list] = false;
    if (holes_[list] > 0) Compact(list);
}

}  // namespace engine
