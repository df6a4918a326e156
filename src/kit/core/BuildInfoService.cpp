/*
 * Parses the build info text once, in the constructor; the accessors read the stored result.
 */
#include "kit/core/BuildInfoService.h"

#include "engine/data/JsonRecord.h"
#include "kit/ZelvantoBuildInfo.h"

namespace kit {

BuildInfoService::BuildInfoService(const std::optional<std::string>& text) {
    if (!text)
        return;
    // Parsed into a local first, so a failed read leaves buildInfo_ empty rather than half filled.
    kit::BuildInfo info;
    if (engine::ReadJson(*text, info, {.source = BuildInfoFileName, .caseInsensitive = true, .log = false}))
        buildInfo_ = std::move(info);
}

std::optional<std::string> BuildInfoService::EmbeddedText() {
    return std::string(generated::kZelvantoBuildInfo);
}

}  // namespace kit
