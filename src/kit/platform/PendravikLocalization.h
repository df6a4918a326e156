#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/platform/LocalizationData.h"
#include "kit/platform/PendravikLanguages.h"

namespace kit {

// The values of the numbered placeholders "{1}" to "{5}"; one not given leaves its placeholder.
struct LocalizedValues {
    std::optional<std::string> val1 = std::nullopt;
    std::optional<std::string> val2 = std::nullopt;
    std::optional<std::string> val3 = std::nullopt;
    std::optional<std::string> val4 = std::nullopt;
    std::optional<std::string> val5 = std::nullopt;
};

// Texts that arrive in the studio's configuration document, the language picked once per document,
// and numbered placeholders.
class PendravikLocalization {
public:
    using SystemLanguageSource = std::function<PendravikLanguages()>;
    // The device's native language code; throws when the Java side fails.
    using NativeLanguageSource = std::function<std::string()>;

    static constexpr std::array<PendravikLanguages, 15> SupportedLanguages = {
        PendravikLanguages::Arabic,
        PendravikLanguages::German,
        PendravikLanguages::English,
        PendravikLanguages::French,
        PendravikLanguages::Italian,
        PendravikLanguages::Japanese,
        PendravikLanguages::Korean,
        PendravikLanguages::Portuguese,
        PendravikLanguages::Russian,
        PendravikLanguages::Spanish,
        PendravikLanguages::Turkish,
        PendravikLanguages::Chinese,
        PendravikLanguages::ChineseTraditional,
        PendravikLanguages::ChineseSimplified,
        PendravikLanguages::Hindi,
    };

    PendravikLocalization(SystemLanguageSource systemLanguage, NativeLanguageSource nativeLanguage);

    // Each time a configuration document is applied: the language from the device again, then the
    // entries' texts, each replacing what its code held.
    void Setup(const std::vector<LocalizationData>& entries);
    std::string GetLocalizedText(std::string_view key, const LocalizedValues& values = {}) const;

    PendravikLanguages CurrentLanguage() const { return currentLanguage_; }
    void OverrideLanguage(PendravikLanguages language) { currentLanguage_ = language; }
    // Empty text when the Java side fails (the failure goes to the console).
    std::string GetNativeSystemLanguage() const;

private:
    SystemLanguageSource systemLanguage_;
    NativeLanguageSource nativeLanguage_;
    PendravikLanguages currentLanguage_ = PendravikLanguages::English;
    std::map<std::string, std::map<PendravikLanguages, std::string>, std::less<>> texts_;
};

}  // namespace kit
