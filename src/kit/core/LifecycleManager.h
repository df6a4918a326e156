#pragma once

#include <functional>
#include <vector>

namespace kit {

class ILifecycleManager {
public:
    virtual ~ILifecycleManager() = default;
    virtual void AddDisposable(std::function<void()> dispose) = 0;
    virtual void Dispose() = 0;
};

// Disposes what the kit registered, in registration order, when the kit's component goes.
class LifecycleManager : public ILifecycleManager {
public:
    void AddDisposable(std::function<void()> dispose) override { disposables_.push_back(std::move(dispose)); }
    void Dispose() override;
    size_t Count() const { return disposables_.size(); }

private:
    std::vector<std::function<void()>> disposables_;
};

}  // namespace kit
