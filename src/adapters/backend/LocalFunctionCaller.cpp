/*
 * Runs the bound function inside Call itself, so the returned task is already completed with the
 * result, the function's own exception or an error for an unbound name.
 */
#include "adapters/backend/LocalFunctionCaller.h"

namespace adapters {

engine::Task<engine::Json> LocalFunctionCaller::Call(std::string_view name, const engine::Json& data) {
    engine::TaskCompletionSource<engine::Json> source;
    const auto it = functions_.find(name);
    if (it == functions_.end()) {
        source.TrySetError("no function " + std::string(name) + " is bound");
        return source.GetTask();
    }
    try {
        source.TrySetResult(it->second(data));
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
    return source.GetTask();
}

}  // namespace adapters
