#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One stretch of a text with the same look: characters, or one inline sprite.
struct TextRun {
    enum class Kind { Characters, Sprite };
    Kind kind = Kind::Characters;
    std::string text;        // characters
    int sprite = -1;         // the sheet entry of a sprite run (-1 when named and not found)
    std::string spriteName;  // for `<sprite name="...">`
    bool hasColor = false;   // else the text's own colour
    Color color;
    bool bold = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a rich text into runs. Understood: `<b>`, `</b>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`,
// `<color=name>` (quotes allowed), `</color>`, `<sprite=N>`, `<sprite index=N>`, `<sprite name="x">`,
// `<sprite="x">` and `<br>`; `<i>`, `<u>`, `<s>`, `<size=...>` and their closing tags are accepted and have
// no effect headless. Anything else in angle brackets, and a malformed known tag, is kept as characters.
std::vector<TextRun> ParseRichText(std::string_view text);

// The runs of a text shown as written (rich text off).
std::vector<TextRun> PlainRuns(std::string_view text);

}  // namespace engine
