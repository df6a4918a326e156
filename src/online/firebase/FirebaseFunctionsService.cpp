/*
 * Wraps a call to a named backend function and sorts the reply into success, reported error or
 * plain data. Initialize has to supply the caller first. Whatever goes wrong inside CallFunction,
 * a reported error included, is logged and leaves as one TaskError with the original message.
 */
#include "online/firebase/FirebaseFunctionsService.h"

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace game {

using engine::Console;

std::string FirebaseFunctionsService::TextForm(const engine::Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // An indent of -1 keeps the text on one line. With the replace handler invalid UTF-8 turns
    // into a replacement character; the default handler would throw.
    return value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

engine::Task<HttpsCallableResult> FirebaseFunctionsService::CallFunction(std::string name, engine::Json requestData) {
    std::string failure;
    try {
        if (!functions_)
            throw engine::TaskError("the functions service is not initialized");
        engine::Json reply = co_await functions_->Call(name, requestData);
        HttpsCallableResult result;
        result.Data = std::move(reply);
        Console::Log("Function executed successfully!");
        const engine::Json& data = result.Data;
        if (data.is_object()) {
            const auto success = data.find("success");
            // Only the boolean true matches, not 1 or "true". A reply of {"success": false}
            // without "error" falls through to the last branch and is returned as data, so callers
            // must read it.
            if (success != data.end() && *success == true) {
                Console::Log("✅ " + name + " : completed successfully!");
            } else if (const auto error = data.find("error"); error != data.end()) {
                Console::LogError(fmt::format("❌ {0} Error: {1}", name, TextForm(*error)));
                throw engine::TaskError(TextForm(*error));
            } else {
                Console::Log("✅ " + name + " : completed! Response: " + TextForm(data));
            }
        } else if (!data.is_null()) {
            Console::Log(fmt::format("✅ {0} : completed! Response: {1}", name, TextForm(data)));
        } else {
            Console::Log("✅ " + name + " : completed with empty response");
        }
        co_return result;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Console::LogError("❌ " + name + " Exception: " + failure);
    Console::LogError(fmt::format("Full exception: {0}", failure));
    throw engine::TaskError(failure);
}

}  // namespace game
