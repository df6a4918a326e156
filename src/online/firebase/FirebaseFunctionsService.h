#pragma once

#include <string>

#include "adapters/backend/FunctionCaller.h"
#include "engine/async/Task.h"
#include "engine/data/JsonText.h"

namespace game {

// What a callable function answered; `Data` is the reply object (null when there is none).
struct HttpsCallableResult {
    engine::Json Data;
};

// Calls a callable backend function by name and reads its reply. Main thread.
class FirebaseFunctionsService {
public:
    void Initialize(adapters::IFunctionCaller& functions) { functions_ = &functions; }

    // Fails when the call fails, and when the reply is a map with "error" (its text is the message)
    // unless it also has "success": true.
    engine::Task<HttpsCallableResult> CallFunction(std::string name, engine::Json requestData);

    // The reply's text as the logs show it: text as it is, anything else as compact JSON.
    static std::string TextForm(const engine::Json& value);

private:
    adapters::IFunctionCaller* functions_ = nullptr;
};

}  // namespace game
