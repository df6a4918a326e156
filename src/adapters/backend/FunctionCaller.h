#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/data/JsonRecord.h"

namespace adapters {

// Callable functions of the hosted backend, by name. Main thread.
class IFunctionCaller {
public:
    virtual ~IFunctionCaller() = default;
    // Completes with the function's answer, or fails with the reason it could not be called.
    virtual engine::Task<engine::Json> Call(std::string_view name, const engine::Json& data) = 0;
};

}  // namespace adapters
