/*
 * Decodes UTF-8 by hand to measure a name in UTF-16 units and to spot blank ones. Both loops rely
 * on NextCodePoint moving the index by at least one byte per call; otherwise they would not end.
 */
#include "online/profile/NameValidator.h"

#include <cstdint>

namespace game {

namespace {

// The code point at `i` (advancing it); a stray byte stands for itself.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Plain ASCII, a lone continuation byte and a sequence cut off by the end of the text all
    // count as one byte.
    if (extra == 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return lead;
    }
    // Keeps the lead byte's payload bits: for C3 A9 the mask is 0x1F, leaving 3, and the loop
    // makes it 0xE9.
    uint32_t cp = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsWhiteSpace(uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

}  // namespace

size_t NameValidator::Utf16Length(std::string_view text) {
    size_t units = 0;
    // Code points above 0xFFFF take a surrogate pair: U+1F600 counts as 2, U+00E9 as 1.
    for (size_t i = 0; i < text.size();)
        units += NextCodePoint(text, i) > 0xFFFF ? 2 : 1;
    return units;
}

bool NameValidator::IsBlank(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, i)))
            return false;
    }
    return true;
}

bool NameValidator::Validate(std::string_view name, std::string& message) const {
    message.clear();
    // Checked before the length, so a name of five spaces is refused as empty.
    if (IsBlank(name)) {
        message = "Name cannot be empty";
        return false;
    }
    const size_t length = Utf16Length(name);
    if (length < static_cast<size_t>(minLength_)) {
        message = "Minimum of " + std::to_string(minLength_) + " characters";
        return false;
    }
    // A name over the maximum fails with the message left empty.
    return length <= static_cast<size_t>(maxLength_);
}

}  // namespace game
