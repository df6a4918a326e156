#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct BuildInfo {
    std::string Id;
    std::string GitRef;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("GitRef", GitRef);
    }
};

class IBuildInfoService {
public:
    virtual ~IBuildInfoService() = default;
    virtual bool IsAvailable() const = 0;
    // None when not available.
    virtual const std::optional<kit::BuildInfo>& GetBuildInfo() const = 0;
};

// Build id and source revision from the text "ZelvantoBuildInfo"; member names match without
// regard to case. A text that does not parse counts as not available.
class BuildInfoService : public IBuildInfoService {
public:
    static constexpr std::string_view BuildInfoFileName = "ZelvantoBuildInfo";

    explicit BuildInfoService(const std::optional<std::string>& text);

    // The text generated into this build when the project was configured.
    static std::optional<std::string> EmbeddedText();

    bool IsAvailable() const override { return buildInfo_.has_value(); }
    const std::optional<kit::BuildInfo>& GetBuildInfo() const override { return buildInfo_; }
    // The build id, or empty text when not available.
    std::string Id() const { return buildInfo_ ? buildInfo_->Id : std::string(); }

private:
    std::optional<kit::BuildInfo> buildInfo_;
};

}  // namespace kit
