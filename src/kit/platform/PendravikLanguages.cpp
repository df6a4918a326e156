/*
 * Maps a device language code to the engine's language by searching a fixed table from the top.
 * The match is exact and case-sensitive: "de" gives German, while "DE" or "de-AT" gives Unknown.
 */
#include "kit/platform/PendravikLanguages.h"

#include <utility>

namespace kit {

PendravikLanguages SystemLanguageFromCode(std::string_view code) {
    using L = PendravikLanguages;
    // Several codes may share a language: "iw" and "in" are the older codes for Hebrew and
    // Indonesian, and "nb" and "nn" both count as Norwegian. "zh" gives plain Chinese, without
    // telling the scripts apart.
    static constexpr std::pair<std::string_view, L> kCodes[] = {
        {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},     {"be", L::Belarusian},
        {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"zh", L::Chinese},    {"cs", L::Czech},
        {"da", L::Danish},        {"nl", L::Dutch},         {"en", L::English},    {"et", L::Estonian},
        {"fo", L::Faroese},       {"fi", L::Finnish},       {"fr", L::French},     {"de", L::German},
        {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},     {"hu", L::Hungarian},
        {"is", L::Icelandic},     {"id", L::Indonesian},    {"in", L::Indonesian}, {"it", L::Italian},
        {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},    {"lt", L::Lithuanian},
        {"no", L::Norwegian},     {"nb", L::Norwegian},     {"nn", L::Norwegian},  {"pl", L::Polish},
        {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},    {"sh", L::SerboCroatian},
        {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sk", L::Slovak},     {"sl", L::Slovenian},
        {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},
        {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
    };
    for (const auto& [c, language] : kCodes) {
        if (c == code)
            return language;
    }
    // PendravikLocalization::Setup reacts to Unknown by asking for the native code, which is how
    // "hi" still becomes Hindi.
    return L::Unknown;
}

}  // namespace kit
