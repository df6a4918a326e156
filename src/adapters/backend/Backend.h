#pragma once

#include <string_view>

#include "adapters/backend/BackendAuth.h"
#include "adapters/backend/DocumentDatabase.h"
#include "adapters/backend/FunctionCaller.h"

namespace adapters {

// What the game reaches of its backend: authentication, document databases by name and callable
// functions. The backend's own code never runs through it.
class IBackend {
public:
    virtual ~IBackend() = default;
    virtual IBackendAuth& Auth() = 0;
    // The same database for the same name; a name the store cannot hold gives a database whose
    // calls fail.
    virtual IDocumentDatabase& Database(std::string_view name) = 0;
    virtual IFunctionCaller& Functions() = 0;
};

}  // namespace adapters
