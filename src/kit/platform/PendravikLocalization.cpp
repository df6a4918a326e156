/*
 * Holds the texts of the configuration document by key and language, and fills in their
 * placeholders. Setup first settles the current language, then stores the texts each entry has for
 * the supported languages. GetLocalizedText reads that table with the current language, falls back
 * to English, and replaces placeholders in a copy, so the stored text stays reusable.
 */
#include "kit/platform/PendravikLocalization.h"

#include <algorithm>
#include <exception>

#include "engine/core/Console.h"

namespace kit {

namespace {

// Returns a reference into the entry, so the entry must outlive its use. English has no case of
// its own and is served by the default, and the three Chinese members share one text.
const std::optional<std::string>& TextFor(const LocalizationData& entry, PendravikLanguages language) {
    using L = PendravikLanguages;
    switch (language) {
        case L::Arabic:
            return entry.ar;
        case L::German:
            return entry.de;
        case L::French:
            return entry.fr;
        case L::Italian:
            return entry.it;
        case L::Japanese:
            return entry.jp;
        case L::Korean:
            return entry.ko;
        case L::Portuguese:
            return entry.pt;
        case L::Russian:
            return entry.ru;
        case L::Spanish:
            return entry.sp;
        case L::Turkish:
            return entry.tr;
        case L::Chinese:
        case L::ChineseTraditional:
        case L::ChineseSimplified:
            return entry.zh;
        case L::Hindi:
            return entry.hi;
        default:
            return entry.en;
    }
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::optional<std::string>& value) {
    if (!value)
        return;
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value->size())) {
        text.replace(at, placeholder.size(), *value);
    }
}

}  // namespace

PendravikLocalization::PendravikLocalization(SystemLanguageSource systemLanguage,
                                             NativeLanguageSource nativeLanguage)
    : systemLanguage_(std::move(systemLanguage)), nativeLanguage_(std::move(nativeLanguage)) {}

std::string PendravikLocalization::GetNativeSystemLanguage() const {
    try {
        return nativeLanguage_ ? nativeLanguage_() : std::string();
    } catch (const std::exception& e) {
        engine::Console::LogError(e.what());
    } catch (...) {
        engine::Console::LogError("The default locale could not be read");
    }
    return {};
}

void PendravikLocalization::Setup(const std::vector<LocalizationData>& entries) {
    // Replaces a language set through OverrideLanguage as well.
    currentLanguage_ = systemLanguage_ ? systemLanguage_() : PendravikLanguages::Unknown;
    // The system language source may have no answer for Hindi, so the native code decides between
    // Hindi and English.
    if (currentLanguage_ == PendravikLanguages::Unknown) {
        currentLanguage_ =
            GetNativeSystemLanguage() == "hi" ? PendravikLanguages::Hindi : PendravikLanguages::English;
    }
    // A known language without texts, such as Polish, ends up here and becomes English.
    if (std::find(SupportedLanguages.begin(), SupportedLanguages.end(), currentLanguage_) ==
        SupportedLanguages.end()) {
        engine::Console::LogWarning("Lanugage: " + std::string(engine::EnumName(currentLanguage_)) +
                                    " is not supported! Changing to English!");
        currentLanguage_ = PendravikLanguages::English;
    }
    for (const LocalizationData& entry : entries) {
        std::map<PendravikLanguages, std::string> byLanguage;
        // A null text is left out, so that language reads the English text.
        for (PendravikLanguages language : SupportedLanguages) {
            if (const auto& text = TextFor(entry, language))
                byLanguage[language] = *text;
        }
        // Keys absent from the new entries keep their earlier texts, and if a code occurs twice
        // the later entry wins.
        texts_.insert_or_assign(entry.code, std::move(byLanguage));
    }
}

std::string PendravikLocalization::GetLocalizedText(std::string_view key,
                                                    const LocalizedValues& values) const {
    const auto found = texts_.find(key);
    if (found == texts_.end())
        return {};
    const auto& byLanguage = found->second;
    auto text = byLanguage.find(currentLanguage_);
    // Reached when the entry had no text for the current language, or when OverrideLanguage chose
    // one outside SupportedLanguages. With no English text either, the result is empty, as for an
    // unknown key.
    if (text == byLanguage.end())
        text = byLanguage.find(PendravikLanguages::English);
    if (text == byLanguage.end())
        return {};
    std::string out = text->second;
    ReplaceAll(out, "{1}", values.val1);
    ReplaceAll(out, "{2}", values.val2);
    ReplaceAll(out, "{3}", values.val3);
    ReplaceAll(out, "{4}", values.val4);
    ReplaceAll(out, "{5}", values.val5);
    return out;
}

}  // namespace kit
