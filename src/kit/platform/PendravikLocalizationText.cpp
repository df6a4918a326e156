/*
 * Fetches one localized text by key when the component starts, changes its case if asked and puts
 * it on the object's text component. The case change walks the UTF-8 bytes: each code point is
 * decoded, mapped to a single other code point and encoded again, while bytes that do not decode
 * are copied as they are. The mappings are plain code point ranges, so the result does not depend
 * on the device's locale.
 */
#include "kit/platform/PendravikLocalizationText.h"

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "kit/core/Zelvanto.h"

namespace kit {

namespace {

// One code point from UTF-8; a broken sequence yields its first byte unchanged.
char32_t Decode(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xD0 >> 5 is 6, so two bytes. A stray continuation byte or
    // an impossible lead byte gives 0 and counts as broken.
    const size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length <= 1 || i + length > s.size()) {
        // Even a broken sequence moves the index on by one, so the caller's loop ends and the next
        // byte is tried as a lead byte. The returned marker cannot be a decoded value, as four
        // bytes carry only 21 bits.
        ++i;
        return length == 1 ? b : 0xFFFFFFFFu;
    }
    // Strips the length bits from the lead byte. For 0xD0 0xB0 the mask is 0x1F and leaves 0x10;
    // the loop then makes (0x10 << 6) | 0x30 = 0x430.
    char32_t c = b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next >> 6) != 2) {
            ++i;
            return 0xFFFFFFFFu;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += length;
    return c;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Latin Extended-A pairs: upper case at even code points in these ranges, at odd ones in the others.
// The dotted and dotless i have no invariant pair and stay as they are.
bool EvenUpper(char32_t c) {
    return (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177);
}
bool OddUpper(char32_t c) {
    return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}

char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    // The capital of 0xFF lies outside Latin-1, so subtracting 32 would give the wrong character.
    if (c == 0xFF)
        return 0x178;
    // In these ranges an odd code point is the lower case: 0x101 becomes 0x100.
    if (EvenUpper(c) && (c & 1))
        return c - 1;
    if (OddUpper(c) && !(c & 1))
        return c - 1;
    // Final sigma shares its capital with the ordinary sigma. It must come before the Greek range,
    // where 0x3C2 - 32 would give the unassigned 0x3A2.
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9)
        return c - 32;
    if (c >= 0x430 && c <= 0x44F)
        return c - 32;
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c == 0x178)
        return 0xFF;
    if (EvenUpper(c) && !(c & 1))
        return c + 1;
    if (OddUpper(c) && (c & 1))
        return c + 1;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

}  // namespace

std::string PendravikLocalizationText::Transform(std::string_view text, TextTransformation transformation) {
    if (transformation == TextTransformation::AsIs)
        return std::string(text);
    std::string out;
    // The mappings keep the encoded length of a character, so this reservation is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t from = i;
        const char32_t c = Decode(text, i);
        if (c == 0xFFFFFFFFu) {
            out += text[from];
            continue;
        }
        Encode(transformation == TextTransformation::ToUpper ? ToUpper(c) : ToLower(c), out);
    }
    return out;
}

void PendravikLocalizationText::Start() {
    const std::string text = source_ ? source_(key) : Zelvanto::Platform().GetLocalizedText(key);
    engine::Text* target = GetGameObject().GetComponent<engine::Text>();
    if (!target) {
        engine::Console::LogError("No Text component attached!!");
        return;
    }
    target->SetText(Transform(text, textTransformation));
}

}  // namespace kit
