#include "engine/resources/SpritePlaceholder.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Words split at separators, at a capital after a lower-case letter and between letters and digits.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string current;
    char previous = 0;
    for (char c : name) {
        if (!IsWordChar(c)) {
            if (!current.empty()) words.push_back(std::move(current));
            current.clear();
            previous = 0;
            continue;
        }
        // "swordFire" splits before the "F", while "UIPanel" stays one word because a capital
        // after a capital starts none. "Sword2" gives "Sword" and "2".
        const bool boundary = !current.empty() && ((IsUpper(c) && !IsUpper(previous) && !IsDigit(previous)) ||
                                                   (IsDigit(c) != IsDigit(previous)));
        if (boundary) {
            words.push_back(std::move(current));
            current.clear();
        }
        current += c;
        previous = c;
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Expects h in [0, 360). With s 0.55 and v 0.80, c is 0.44 and m is 0.36, so channels run from
// 0.36 to 0.80; h = 90 gives about (0.58, 0.80, 0.36).
Color FromHsv(float h, float s, float v) {
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

}  // namespace

std::optional<SpritePlaceholder> PlaceholderFor(std::string_view spriteName) {
    std::vector<std::string> words = Words(spriteName);
    // "Icon_Sword" reads better as "SW" than as "IS".
    if (words.size() > 1 && words.front() == "Icon") words.erase(words.begin());
    if (words.empty()) return std::nullopt;
    SpritePlaceholder p;
    if (words.size() == 1) {
        p.initials += Upper(words[0][0]);
        if (words[0].size() > 1) p.initials += Upper(words[0][1]);
    } else {
        p.initials += Upper(words[0][0]);
        p.initials += Upper(words[1][0]);
    }
    uint32_t hash = 2166136261u;  // FNV-1a
    // Hashes the whole name, including a dropped "Icon". The cast to uint8_t keeps the result the
    // same where char is signed.
    for (char c : spriteName) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    p.color = FromHsv(static_cast<float>(hash % 360), 0.55f, 0.80f);
    // Dividing by 360 first takes the shape from the part of the hash the hue did not use; 3 is
    // the number of shapes.
    p.shape = static_cast<SpritePlaceholder::Shape>((hash / 360) % 3);
    return p;
}

}  // namespace engine
