/*
 * Builds JSON by appending to one string as the calls come in, with no tree in between. Value
 * writers go through BeforeValue, which adds the comma and line break the position needs; stack_
 * keeps one level per open object or array and whether it is still empty. Nothing checks the order
 * of calls: a Begin must be closed by its matching End, and inside an object a Key must precede
 * each value.
 */
#include "engine/data/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t Utf8Sequence(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    const auto cont = [&](size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return k < s.size() && byte(k) >= lo && byte(k) <= hi;
    };
    // Some lead bytes narrow the second byte: E0 and F0 raise its lower bound to shut out overlong
    // forms, ED stops at 9F to shut out surrogates, F4 stops at 8F so that nothing passes
    // U+10FFFF. Other lead bytes, a lone continuation byte and a sequence cut off by the end of
    // the text give 0.
    if (c >= 0xC2 && c <= 0xDF)
        return cont(i + 1) ? 2 : 0;
    if (c == 0xE0)
        return cont(i + 1, 0xA0) && cont(i + 2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return cont(i + 1) && cont(i + 2) ? 3 : 0;
    if (c == 0xED)
        return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;
    if (c == 0xF0)
        return cont(i + 1, 0x90) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c == 0xF4)
        return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
}

}  // namespace

void JsonWriter::NewLine(size_t depth) {
    out_.push_back('\n');
    out_.append(depth * 2, ' ');
}

// After a key only the flag is cleared, as Key has already written the separator. At the root
// nothing is written, so one writer holds one root value.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty())
        return;
    Level& level = stack_.back();
    if (!level.first)
        out_.push_back(',');
    level.first = false;
    if (indented_)
        NewLine(stack_.size());
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_.push_back('{');
    stack_.push_back({});
}

// Needs an open level. An empty object stays {} on one line; otherwise the level is popped before
// NewLine, so the brace lines up with the line that opened it.
void JsonWriter::EndObject() {
    const bool empty = stack_.back().first;
    stack_.pop_back();
    if (indented_ && !empty)
        NewLine(stack_.size());
    out_.push_back('}');
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_.push_back('[');
    stack_.push_back({});
}

void JsonWriter::EndArray() {
    const bool empty = stack_.back().first;
    stack_.pop_back();
    if (indented_ && !empty)
        NewLine(stack_.size());
    out_.push_back(']');
}

void JsonWriter::Key(std::string_view name) {
    Level& level = stack_.back();
    if (!level.first)
        out_.push_back(',');
    level.first = false;
    if (indented_)
        NewLine(stack_.size());
    Quoted(name);
    out_.push_back(':');
    if (indented_)
        out_.push_back(' ');
    afterKey_ = true;
}

void JsonWriter::Null() {
    BeforeValue();
    out_.append("null");
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_.append(value ? "true" : "false");
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    // A 64-bit integer takes at most 20 characters, so the conversion cannot run out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::UInt(uint64_t value) {
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::Number(const char* begin, const char* end) {
    out_.append(begin, end);
    // "10" would read back as an integer; keep the number a float.
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.' || *p == 'e')
            return;
    }
    out_.append(".0");
}

void JsonWriter::Double(double value) {
    // String calls BeforeValue itself, so this branch has to return before the call below, or a
    // comma would be written twice.
    if (!std::isfinite(value)) {
        String(std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    BeforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Number(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) {
        String(std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    BeforeValue();
    char buffer[32];
    // The float overload keeps the text short: 0.1f gives 0.1, where widening to double first
    // would give 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Number(buffer, result.ptr);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    Quoted(value);
}

void JsonWriter::Tree(const nlohmann::ordered_json& value) {
    BeforeValue();
    out_.append(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonWriter::Quoted(std::string_view text) {
    out_.push_back('"');
    size_t run = 0;  // start of the pending stretch that needs no escaping
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const size_t length = Utf8Sequence(text, i);
            if (length != 0) {
                i += length;
                continue;
            }
        }
        // Flushes the clean stretch before the byte that needs replacing. For a"b the quote at 1
        // flushes a, writes \" and moves run to 2; the append after the loop adds b.
        out_.append(text.data() + run, i - run);
        switch (c) {
            case '"':
                out_.append("\\\"");
                break;
            case '\\':
                out_.append("\\\\");
                break;
            case '\n':
                out_.append("\\n");
                break;
            case '\r':
                out_.append("\\r");
                break;
            case '\t':
                out_.append("\\t");
                break;
            case '\b':
                out_.append("\\b");
                break;
            case '\f':
                out_.append("\\f");
                break;
            default:
                if (c < 0x20) {
                    const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                    out_.append(escape, sizeof escape);
                } else {
                    out_.append("\xEF\xBF\xBD");  // U+FFFD for a byte that is not UTF-8
                }
        }
        ++i;
        run = i;
    }
    out_.append(text.data() + run, text.size() - run);
    out_.push_back('"');
}

}  // namespace engine
