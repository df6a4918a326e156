/*
 * Turns a value whose type is known only at run time into the type the caller asks for. ConvertTo
 * answers the easy cases itself: an empty value gives the default, and a value already of the
 * target type is returned as it is. Otherwise Convert picks the converter for the target at
 * compile time and hands back a Result. ConvertTo then either unwraps it or logs the reason and
 * falls back to the default. The class has no data members, so calls share nothing through it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/data/Enum.h"

namespace game {

// A value whose type is known only at run time.
using UntypedValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

// Tolerant conversion of an untyped value: what does not convert is logged
// ("Error converting value {0} of type {1} to {2}: {3}") and gives the target's default. Texts are
// read and written in the invariant culture.
class ConvertValueExtensions {
public:
    // A returned T{} can mean a real zero, an empty value or a failed conversion; the result alone
    // does not tell them apart.
    template <typename T>
    static T ConvertTo(const UntypedValue& value);

    static double ToDouble(const UntypedValue& value) { return ConvertTo<double>(value); }
    static float ToFloat(const UntypedValue& value) { return ConvertTo<float>(value); }
    static int32_t ToInt(const UntypedValue& value) { return ConvertTo<int32_t>(value); }
    static int64_t ToLong(const UntypedValue& value) { return ConvertTo<int64_t>(value); }
    static bool ToBool(const UntypedValue& value) { return ConvertTo<bool>(value); }
    // The value's own text; the default text for none.
    static std::string ToString(const UntypedValue& value, std::string_view defaultText);

    // The value's own text ("True", "42", "1.5", "1E+20"); empty for none.
    static std::string TextOf(const UntypedValue& value);
    static std::string_view TypeNameOf(const UntypedValue& value);

private:
    // The value for the target, or the reason it has none.
    template <typename T>
    struct Result {
        // Set on success. When it is empty, `error` holds the reason that ConvertTo passes on to
        // the log.
        std::optional<T> value;
        std::string error;
    };

    static Result<double> Double(const UntypedValue& value);
    static Result<float> Float(const UntypedValue& value);
    static Result<int32_t> Int(const UntypedValue& value);
    static Result<int64_t> Long(const UntypedValue& value);
    static Result<bool> Bool(const UntypedValue& value);

    template <typename T>
    static constexpr std::string_view TargetName();
    template <typename T>
    static Result<T> Convert(const UntypedValue& value);
    static void LogFailure(const UntypedValue& value, std::string_view target, std::string_view error);
};

template <typename T>
constexpr std::string_view ConvertValueExtensions::TargetName() {
    // The last branch names every remaining type "string"; the static_assert in Convert is what
    // rejects a type that has no conversion.
    if constexpr (engine::TabledEnum<T>)
        return engine::EnumTypeName<T>();
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else
        return "string";
}

template <typename T>
ConvertValueExtensions::Result<T> ConvertValueExtensions::Convert(const UntypedValue& value) {
    if constexpr (engine::TabledEnum<T>) {
        using U = std::underlying_type_t<T>;
        // Text goes to EnumParse alone. If that finds nothing, the conversion fails with the text
        // quoted in the reason, and Int and Long are not tried.
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (auto parsed = engine::EnumParse<T>(*text))
                return {*parsed, {}};
            return {std::nullopt, "'" + *text + "' is not a member of " + std::string(TargetName<T>())};
        }
        static_assert(sizeof(U) <= sizeof(int64_t));
        // An underlying type of up to four bytes is read through Int and a wider one through Long,
        // so a 64-bit enum is not limited to the int range.
        if constexpr (sizeof(U) <= sizeof(int32_t)) {
            auto number = Int(value);
            if (!number.value)
                return {std::nullopt, number.error};
            // Unlike the text path, a number is not looked up among the enum's members; it is cast
            // to the underlying type and then to the enum.
            return {static_cast<T>(static_cast<U>(*number.value)), {}};
        } else {
            auto number = Long(value);
            if (!number.value)
                return {std::nullopt, number.error};
            return {static_cast<T>(static_cast<U>(*number.value)), {}};
        }
    } else if constexpr (std::is_same_v<T, double>) {
        return Double(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Float(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return Int(value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return Long(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Bool(value);
    } else {
        static_assert(std::is_same_v<T, std::string>, "ConvertTo: no conversion to this type");
        // A string target has no failure path: the error stays empty and ConvertTo logs nothing.
        return {TextOf(value), {}};
    }
}

template <typename T>
T ConvertValueExtensions::ConvertTo(const UntypedValue& value) {
    // Tested before any conversion, so a missing value gives the default without a log line: ToInt
    // of an empty value is a silent 0.
    if (std::holds_alternative<std::monostate>(value))
        return T{};
    // std::get_if compiles only for a type that is one of the variant's alternatives, which an
    // enum is not, so enums skip this shortcut. An int32_t 42 read by ToInt returns here and never
    // reaches Convert.
    if constexpr (!engine::TabledEnum<T>) {
        if (const T* same = std::get_if<T>(&value))
            return *same;
    }
    Result<T> result = Convert<T>(value);
    if (result.value)
        return *result.value;
    LogFailure(value, TargetName<T>(), result.error);
    // For an enum this is the value 0, whether or not a member has that number.
    return T{};
}

}  // namespace game
