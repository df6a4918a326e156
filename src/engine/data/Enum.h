#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Declares an enumeration with a generated table of its members. The member list is an X-macro;
// a member without a number takes the previous one plus one, as in C++:
//
//   #define ANVIL_CHEST_TYPE(X) X(Small_Box, 0) X(Big_Box) X(Event_Box) X(Middle_Box)
//   ANVIL_ENUM(ChestType, ANVIL_CHEST_TYPE)
//
// Names are kept exactly as written. Use at namespace scope; the table is found by argument-dependent
// lookup, so engine::EnumName(ChestType::Big_Box) works from anywhere.
#define ANVIL_ENUM_TYPED(Name, Underlying, LIST)                                     \
    enum class Name : Underlying { LIST(ANVIL_ENUM_DETAIL_MEMBER) };                 \
    struct AnvilEnumInfo_##Name {                                                    \
        using Enum = Name;                                                           \
        static constexpr std::string_view kTypeName = #Name;                         \
        static constexpr Name kValues[] = {LIST(ANVIL_ENUM_DETAIL_VALUE)};           \
        static constexpr std::string_view kNames[] = {LIST(ANVIL_ENUM_DETAIL_NAME)}; \
    };                                                                               \
    [[maybe_unused]] constexpr AnvilEnumInfo_##Name AnvilEnumInfo(Name) {            \
        return {};                                                                   \
    }

#define ANVIL_ENUM(Name, LIST) ANVIL_ENUM_TYPED(Name, int32_t, LIST)

#define ANVIL_ENUM_DETAIL_MEMBER(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define ANVIL_ENUM_DETAIL_VALUE(name, ...) Enum::name,
#define ANVIL_ENUM_DETAIL_NAME(name, ...) std::string_view(#name),

namespace engine {

template <typename E>
concept TabledEnum = std::is_enum_v<E> && requires(E e) {
    AnvilEnumInfo(e);
};

namespace enumdetail {

inline char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

inline std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// Lookups built once per enumeration on first use: value to member by a dense table when the
// numbers are close together (every enumeration of the game), by binary search otherwise.
template <typename E>
struct EnumIndex {
    using Info = decltype(AnvilEnumInfo(E{}));
    using U = std::underlying_type_t<E>;

    static const EnumIndex& Get() {
        static const EnumIndex index;
        return index;
    }

    // Position of the first member with that number, or -1.
    int Find(E value) const {
        const auto v = static_cast<int64_t>(static_cast<U>(value));
        if (!dense.empty()) {
            if (v < min || v - min >= static_cast<int64_t>(dense.size()))
                return -1;
            return dense[static_cast<size_t>(v - min)];
        }
        auto it = std::lower_bound(sorted.begin(), sorted.end(), v,
                                   [](const std::pair<int64_t, int>& p, int64_t x) { return p.first < x; });
        return (it != sorted.end() && it->first == v) ? it->second : -1;
    }

    int64_t min = 0;
    std::vector<int> dense;
    std::vector<std::pair<int64_t, int>> sorted;

private:
    EnumIndex() {
        const int count = static_cast<int>(std::size(Info::kValues));
        for (int i = 0; i < count; ++i) {
            sorted.emplace_back(static_cast<int64_t>(static_cast<U>(Info::kValues[i])), i);
        }
        // Stable: among equal numbers the first declared wins.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (sorted.empty())
            return;
        min = sorted.front().first;
        const int64_t span = sorted.back().first - min + 1;
        if (span <= 4 * static_cast<int64_t>(sorted.size()) + 64) {
            dense.assign(static_cast<size_t>(span), -1);
            for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
                dense[static_cast<size_t>(it->first - min)] = it->second;
            }
            sorted.clear();
        } else {
            sorted.erase(std::unique(sorted.begin(), sorted.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; }),
                         sorted.end());
        }
    }
};

template <typename U>
std::optional<U> ParseInteger(std::string_view s) {
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    U value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}

}  // namespace enumdetail

// Every member in declaration order.
template <TabledEnum E>
constexpr std::span<const E> EnumValues() {
    return decltype(AnvilEnumInfo(E{}))::kValues;
}

// Member names in declaration order, spelled as declared.
template <TabledEnum E>
constexpr std::span<const std::string_view> EnumNames() {
    return decltype(AnvilEnumInfo(E{}))::kNames;
}

template <TabledEnum E>
constexpr std::string_view EnumTypeName() {
    return decltype(AnvilEnumInfo(E{}))::kTypeName;
}

template <TabledEnum E>
bool EnumIsDefined(E value) {
    return enumdetail::EnumIndex<E>::Get().Find(value) >= 0;
}

// The member's name; empty for a number that names no member.
template <TabledEnum E>
std::string_view EnumName(E value) {
    const int i = enumdetail::EnumIndex<E>::Get().Find(value);
    return i < 0 ? std::string_view() : EnumNames<E>()[static_cast<size_t>(i)];
}

// The member's name, or its number for a value that names no member.
template <TabledEnum E>
std::string EnumToString(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The name as shown to the player: "Middle_Ages" reads "Middle Ages".
template <TabledEnum E>
std::string EnumDisplayName(E value) {
    std::string text = EnumToString(value);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// A member name (any case), a number, or names joined by commas (their numbers or-ed together).
// Surrounding white space is ignored. A number need not name a member.
template <TabledEnum E>
std::optional<E> EnumParse(std::string_view text) {
    using U = std::underlying_type_t<E>;
    text = enumdetail::Trim(text);
    if (text.empty())
        return std::nullopt;
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const auto number = enumdetail::ParseInteger<U>(text);
        if (!number)
            return std::nullopt;
        return static_cast<E>(*number);
    }
    const auto names = EnumNames<E>();
    const auto values = EnumValues<E>();
    U combined = 0;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view part = enumdetail::Trim(text.substr(0, comma));
        size_t found = names.size();
        for (size_t i = 0; i < names.size() && found == names.size(); ++i) {
            if (names[i] == part)
                found = i;
        }
        for (size_t i = 0; i < names.size() && found == names.size(); ++i) {
            if (enumdetail::EqualsIgnoreCase(names[i], part))
                found = i;
        }
        if (found == names.size())
            return std::nullopt;
        combined = static_cast<U>(combined | static_cast<U>(values[found]));
        if (comma == std::string_view::npos)
            break;
        text = text.substr(comma + 1);
    }
    return static_cast<E>(combined);
}

}  // namespace engine
