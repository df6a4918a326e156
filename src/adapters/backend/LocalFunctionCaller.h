#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "adapters/backend/FunctionCaller.h"

namespace adapters {

// Functions bound in process. A call of a name nothing is bound to fails.
class LocalFunctionCaller : public IFunctionCaller {
public:
    using Function = std::function<engine::Json(const engine::Json&)>;

    void Bind(std::string name, Function function) { functions_[std::move(name)] = std::move(function); }
    engine::Task<engine::Json> Call(std::string_view name, const engine::Json& data) override;

private:
    std::map<std::string, Function, std::less<>> functions_;
};

}  // namespace adapters
