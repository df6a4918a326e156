#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "adapters/backend/BackendDocuments.h"

namespace adapters {

// The state listeners of a client's authentication: each has its first call when the client's
// `scheduleFirst` runs it, then one after every change. Main thread.
class AuthStateListeners {
public:
    using Schedule = std::function<void(std::function<void()>)>;

    // `alive` is the client's: a registration stopped after the client went does nothing.
    ListenerRegistration Add(std::function<void()> listener, const Schedule& scheduleFirst,
                             std::shared_ptr<bool> alive) {
        const uint64_t id = ++next_;
        listeners_[id] = {std::move(listener), false};
        scheduleFirst([this, id] {
            const auto it = listeners_.find(id);
            if (it == listeners_.end())
                return;
            it->second.told = true;
            const std::function<void()> call = it->second.call;
            call();
        });
        return ListenerRegistration([this, alive = std::move(alive), id] {
            if (*alive)
                listeners_.erase(id);
        });
    }

    // Calls every listener that had its first call.
    void Changed() {
        std::vector<std::function<void()>> calls;
        for (const auto& [id, listener] : listeners_) {
            if (listener.told)
                calls.push_back(listener.call);
        }
        for (const auto& call : calls)
            call();
    }

private:
    struct Listener {
        std::function<void()> call;
        bool told = false;
    };
    std::map<uint64_t, Listener> listeners_;
    uint64_t next_ = 0;
};

}  // namespace adapters
