#pragma once

#include <string_view>

#include "engine/data/Enum.h"

namespace kit {

// The engine's system-language numbering, extended with Hindi. `Hugarian` is the old spelling of
// `Hungarian`, with the same value.
// clang-format off
#define ANVIL_PENDRAVIK_LANGUAGES(X) \
    X(Afrikaans, 0) X(Arabic) X(Basque) X(Belarusian) X(Bulgarian) X(Catalan) X(Chinese) X(Czech) \
    X(Danish) X(Dutch) X(English) X(Estonian) X(Faroese) X(Finnish) X(French) X(German) X(Greek) \
    X(Hebrew) X(Hungarian, 18) X(Hugarian, 18) X(Icelandic, 19) X(Indonesian) X(Italian) X(Japanese) \
    X(Korean) X(Latvian) X(Lithuanian) X(Norwegian) X(Polish) X(Portuguese) X(Romanian) X(Russian) \
    X(SerboCroatian) X(Slovak) X(Slovenian) X(Spanish) X(Swedish) X(Thai) X(Turkish) X(Ukrainian) \
    X(Vietnamese) X(ChineseSimplified) X(ChineseTraditional) X(Unknown) X(Hindi)
ANVIL_ENUM(PendravikLanguages, ANVIL_PENDRAVIK_LANGUAGES)
// clang-format on

// The engine's system language for a device language code (ISO 639-1, "de"): Unknown for a code the
// engine has no member for, Hindi among them.
PendravikLanguages SystemLanguageFromCode(std::string_view code);

}  // namespace kit
