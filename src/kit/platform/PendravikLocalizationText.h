#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

namespace kit {

#define ANVIL_PENDRAVIK_TEXT_TRANSFORMATION(X) X(AsIs, 0) X(ToLower) X(ToUpper)
ANVIL_ENUM(TextTransformation, ANVIL_PENDRAVIK_TEXT_TRANSFORMATION)

// Shows one localized text by key on the text component of its own object, once, when it starts.
class PendravikLocalizationText : public engine::Component {
public:
    using TextSource = std::function<std::string(std::string_view key)>;

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;

    // Where the texts come from; the kit's platform library unless a test gives another.
    void SetTextSource(TextSource source) { source_ = std::move(source); }

    // Upper or lower case by the invariant culture's simple mappings (Latin, Greek, Cyrillic).
    static std::string Transform(std::string_view text, TextTransformation transformation);

protected:
    void Start() override;

private:
    TextSource source_;
};

}  // namespace kit
