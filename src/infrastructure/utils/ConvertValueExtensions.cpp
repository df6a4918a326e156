/*
 * Converts a value that holds a bool, a whole or floating number, text or nothing into a requested
 * type, and writes it as text. Each conversion tests the held alternatives in turn: numbers are
 * cast, rounded or range checked, while text goes through the parsers in the unnamed namespace.
 * Failed text and numbers out of range come back as a message without a value; nothing is thrown
 * or logged by the conversions themselves. LogFailure writes such a message together with the
 * value and its type.
 */
#include "infrastructure/utils/ConvertValueExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace game {

namespace {

// Compares with fixed characters, so the C locale has no influence.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Folds ASCII letters only, which is enough for the fixed words it is compared with.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

std::string NotANumber(std::string_view text) {
    return fmt::format("'{}' is not a number", text);
}

// A number in the invariant culture: white space around it, a sign, digits with "," between
// thousands, a "." and an exponent; "Infinity", "-Infinity" and "NaN" too.
std::optional<double> ParseDouble(std::string_view text, std::string& error) {
    // The messages below quote the text after trimming.
    text = Trim(text);
    bool negative = false;
    std::string_view body = text;
    // The sign is taken off by hand because std::from_chars accepts a leading '-' but no '+'. A
    // '-' is put back in front of the digits later.
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoringCase(body, "Infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Compared with the whole text and not the body, so "-NaN" is no match and is refused below at
    // its first 'N'.
    if (EqualsIgnoringCase(text, "NaN"))
        return std::numeric_limits<double>::quiet_NaN();

    // Group separators only between digits of the integer part.
    std::string plain;
    plain.reserve(body.size() + 1);
    if (negative)
        plain.push_back('-');
    bool integerPart = true, anyDigit = false;
    // Copies the number without its separators: "-1,234.5e3" becomes "-1234.5e3" and reads as
    // -1234500. The size of the groups is not checked, so "1,2" reads as 12.
    for (const char c : body) {
        if (integerPart && c == ',') {
            if (!anyDigit) {
                error = NotANumber(text);
                return std::nullopt;
            }
            continue;
        }
        // From here on a ',' is no longer skipped and ends in the error branch, while a '+' or '-'
        // is let through for the exponent. A sign in a wrong place, as in "1.+5", makes from_chars
        // stop early and is caught by the end check.
        if (c == '.' || c == 'e' || c == 'E')
            integerPart = false;
        else if (IsDigit(c))
            anyDigit = true;
        else if (!(c == '+' || c == '-') || integerPart) {
            error = NotANumber(text);
            return std::nullopt;
        }
        plain.push_back(c);
    }
    double value = 0;
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Reached by well-formed numbers that double cannot hold, such as "1e999".
    if (ec == std::errc::result_out_of_range) {
        error = fmt::format("'{}' is outside the range of double", text);
        return std::nullopt;
    }
    // The end check refuses leftovers: "1.2.3" is read up to "1.2" and the rest remains. Empty
    // text fails in from_chars itself.
    if (ec != std::errc() || end != last || !anyDigit) {
        error = NotANumber(text);
        return std::nullopt;
    }
    return value;
}

// Stricter than ParseDouble: separators, a decimal point or an exponent stop from_chars before the
// end, so "1,000" and "1.0" are both refused as not whole.
template <typename I>
std::optional<I> ParseInteger(std::string_view text, std::string& error, std::string_view typeName) {
    text = Trim(text);
    std::string_view body = text;
    // Only '+' is removed, since from_chars reads '-' itself for signed types.
    if (!body.empty() && body.front() == '+')
        body.remove_prefix(1);
    I value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        error = fmt::format("'{}' is outside the range of {}", text, typeName);
        return std::nullopt;
    }
    if (ec != std::errc() || end != body.data() + body.size() || body.empty()) {
        error = fmt::format("'{}' is not a whole number", text);
        return std::nullopt;
    }
    return value;
}

// To the nearest whole number, halves to even, when it fits I.
template <typename I>
std::optional<I> RoundToInteger(double value, std::string& error, std::string_view typeName) {
    if (std::isnan(value)) {
        error = fmt::format("NaN is outside the range of {}", typeName);
        return std::nullopt;
    }
    // std::round sends halves away from zero, so exact halves are redone by rounding half the
    // value and doubling it: 2.5 gives 2 * round(1.25) = 2 and 3.5 gives 2 * round(1.75) = 4.
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0);
    // Both limits are exact in double; the upper one is the first value past the range.
    constexpr double low = static_cast<double>(std::numeric_limits<I>::min());
    // Taken from the minimum because the largest int64_t has no exact double and would round up to
    // 2^63. For int32_t the bound is 2147483648, so 2147483647.4 still fits and 2147483647.5 does
    // not.
    constexpr double high = -static_cast<double>(std::numeric_limits<I>::min());
    if (!(rounded >= low && rounded < high)) {
        error = fmt::format("{} is outside the range of {}", value, typeName);
        return std::nullopt;
    }
    return static_cast<I>(rounded);
}

// The shortest text that reads back as the same number, fixed for exponents in -4 ... limit - 1,
// else "1.5E+20".
template <typename F>
std::string ShortestText(F value, int limit) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // Without a precision argument to_chars writes the fewest digits that read back as the same
    // value. The scientific form is made first because it shows the exponent that decides the
    // layout.
    const auto scientific =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(scientific.ptr - buffer));
    const size_t e = text.find('e');
    int exponent = 0;
    const char* exponentStart = buffer + e + 1;
    // from_chars would fail on the '+' that to_chars writes before exponents that are not
    // negative.
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, scientific.ptr, exponent);
    // With limit 7 the float 123456 has exponent 5 and becomes "123456", while 1e7 has exponent 7
    // and becomes "1E+07". These bounds also keep the fixed form well within the buffer.
    if (exponent >= -4 && exponent < limit) {
        // Overwrites the buffer that text still views, so text must not be read after this.
        const auto fixed = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
        return std::string(buffer, fixed.ptr);
    }
    return fmt::format("{}E{}{:02}", text.substr(0, e), exponent < 0 ? '-' : '+', std::abs(exponent));
}

// Out of float's range gives an infinity, as a narrowing cast would on every platform.
float Narrow(double value) {
    // The cast is undefined in C++ for a finite value beyond the range of float, so 1e39 is turned
    // into infinity here. NaN and infinities go on to the cast.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace

ConvertValueExtensions::Result<double> ConvertValueExtensions::Double(const UntypedValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return {*b ? 1.0 : 0.0, {}};
    if (const auto* i = std::get_if<int32_t>(&value))
        return {static_cast<double>(*i), {}};
    // Whole numbers beyond 2^53 may lose their last digits: 9007199254740993 becomes
    // 9007199254740992.
    if (const auto* l = std::get_if<int64_t>(&value))
        return {static_cast<double>(*l), {}};
    if (const auto* f = std::get_if<float>(&value))
        return {static_cast<double>(*f), {}};
    if (const auto* d = std::get_if<double>(&value))
        return {*d, {}};
    if (const auto* s = std::get_if<std::string>(&value)) {
        Result<double> r;
        r.value = ParseDouble(*s, r.error);
        return r;
    }
    return {std::nullopt, "no value"};
}

ConvertValueExtensions::Result<float> ConvertValueExtensions::Float(const UntypedValue& value) {
    // Returned directly, without a detour through double; every other alternative is converted by
    // Double and narrowed, so its error messages are passed on as they are.
    if (const auto* f = std::get_if<float>(&value))
        return {*f, {}};
    Result<double> wide = Double(value);
    if (!wide.value)
        return {std::nullopt, wide.error};
    return {Narrow(*wide.value), {}};
}

ConvertValueExtensions::Result<int32_t> ConvertValueExtensions::Int(const UntypedValue& value) {
    Result<int32_t> r;
    if (const auto* b = std::get_if<bool>(&value)) {
        r.value = *b ? 1 : 0;
    } else if (const auto* i = std::get_if<int32_t>(&value)) {
        r.value = *i;
    } else if (const auto* l = std::get_if<int64_t>(&value)) {
        // Compared in 64 bits before the cast, which would otherwise change a value that does not
        // fit.
        if (*l < std::numeric_limits<int32_t>::min() || *l > std::numeric_limits<int32_t>::max())
            r.error = fmt::format("{} is outside the range of int", *l);
        else
            r.value = static_cast<int32_t>(*l);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // The float widens to double exactly, so halves are still recognised as halves.
        r.value = RoundToInteger<int32_t>(*f, r.error, "int");
    } else if (const auto* d = std::get_if<double>(&value)) {
        r.value = RoundToInteger<int32_t>(*d, r.error, "int");
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        // Text is parsed as a whole number and not rounded: the double 2.5 gives 2, but the text
        // "2.5" is an error.
        r.value = ParseInteger<int32_t>(*s, r.error, "int");
    }
    return r;
}

// Goes the way of Int, but both integer alternatives fit and need no range check.
ConvertValueExtensions::Result<int64_t> ConvertValueExtensions::Long(const UntypedValue& value) {
    Result<int64_t> r;
    if (const auto* b = std::get_if<bool>(&value)) {
        r.value = *b ? 1 : 0;
    } else if (const auto* i = std::get_if<int32_t>(&value)) {
        r.value = *i;
    } else if (const auto* l = std::get_if<int64_t>(&value)) {
        r.value = *l;
    } else if (const auto* f = std::get_if<float>(&value)) {
        r.value = RoundToInteger<int64_t>(*f, r.error, "long");
    } else if (const auto* d = std::get_if<double>(&value)) {
        r.value = RoundToInteger<int64_t>(*d, r.error, "long");
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        r.value = ParseInteger<int64_t>(*s, r.error, "long");
    }
    return r;
}

ConvertValueExtensions::Result<bool> ConvertValueExtensions::Bool(const UntypedValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return {*b, {}};
    if (const auto* i = std::get_if<int32_t>(&value))
        return {*i != 0, {}};
    if (const auto* l = std::get_if<int64_t>(&value))
        return {*l != 0, {}};
    // NaN differs from 0 and so counts as true, here and for double.
    if (const auto* f = std::get_if<float>(&value))
        return {*f != 0, {}};
    if (const auto* d = std::get_if<double>(&value))
        return {*d != 0, {}};
    // Only the two words are accepted, in any letter case and with white space around them;
    // numeric text such as "1" is an error.
    if (const auto* s = std::get_if<std::string>(&value)) {
        const std::string_view text = Trim(*s);
        if (EqualsIgnoringCase(text, "True"))
            return {true, {}};
        if (EqualsIgnoringCase(text, "False"))
            return {false, {}};
        return {std::nullopt, fmt::format("'{}' is neither True nor False", *s)};
    }
    return {std::nullopt, "no value"};
}

std::string ConvertValueExtensions::TextOf(const UntypedValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? "True" : "False";
    if (const auto* i = std::get_if<int32_t>(&value))
        return std::to_string(*i);
    if (const auto* l = std::get_if<int64_t>(&value))
        return std::to_string(*l);
    // The limit sets where exponent notation begins: 1e7 is "1E+07" as a float but "10000000" as a
    // double.
    if (const auto* f = std::get_if<float>(&value))
        return ShortestText(*f, 7);
    if (const auto* d = std::get_if<double>(&value))
        return ShortestText(*d, 15);
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    return {};
}

std::string_view ConvertValueExtensions::TypeNameOf(const UntypedValue& value) {
    // Indexed by the variant's alternative, so the names must stay in the order in which
    // UntypedValue lists its types.
    static constexpr std::string_view names[] = {"none", "bool", "int", "long", "float", "double", "string"};
    return names[value.index()];
}

std::string ConvertValueExtensions::ToString(const UntypedValue& value, std::string_view defaultText) {
    // Only a value that holds nothing takes the default; an empty string is returned empty.
    if (std::holds_alternative<std::monostate>(value))
        return std::string(defaultText);
    return TextOf(value);
}

void ConvertValueExtensions::LogFailure(const UntypedValue& value, std::string_view target,
                                        std::string_view error) {
    // A value that holds nothing appears as empty text with the type "none".
    engine::Console::LogError(fmt::format("Error converting value {} of type {} to {}: {}", TextOf(value),
                                          TypeNameOf(value), target, error));
}

}  // namespace game
