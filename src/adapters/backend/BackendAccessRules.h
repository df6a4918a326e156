#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adapters/backend/BackendDocuments.h"

namespace adapters {

// Who may read and write what, for every implementation of the backend; the backend's own code
// (its administrator side) is not bound by it. Each check gives the reason for a refusal, or an
// empty text when the call is allowed. `userId` is the signed-in caller, none when nobody is.
class BackendAccessRules {
public:
    static constexpr size_t kMaxNameUnits = 32;
    static constexpr size_t kItemEntries = 3;

    // A document of the collection, or a query over it.
    static std::string CheckRead(const std::optional<std::string>& userId, std::string_view collection);
    // `request` is the data the caller sent, `result` the document as it would be stored.
    static std::string CheckWrite(const std::optional<std::string>& userId, const DocumentPath& path,
                                  const engine::Json& request, const engine::Json& result);

    // UTF-16 units of UTF-8 text; none for text that is not UTF-8.
    static std::optional<size_t> Utf16Length(std::string_view text);
};

}  // namespace adapters
