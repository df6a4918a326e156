#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Dictionary.h"
#include "engine/data/Enum.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonWriter.h"

// Saved and static records as JSON. A record lists its fields once, in a Visit member that serves
// writing and reading alike:
//
//   struct MoneyData {
//       double Money = 10;
//       template <class V> void Visit(V& v) { v("Money", Money); }
//   };
//
//   std::string text = engine::WriteJson(money);
//   engine::JsonReadResult result = engine::ReadJson(text, money, {.source = "MainStorage.so"});
//
// Reading fills the record from the members the JSON carries: a missing member keeps the field as
// it is, an unknown member is ignored, a nested record, list or dictionary is built anew and
// replaces the old one whole, and a member of the wrong type keeps its field and is reported by
// path ("MetaData.Skills.Health.Level"). A field kind of one's own gets a JsonCodec specialisation
// (Write and Read, as below).

namespace engine {

struct JsonMemberError {
    std::string path;
    std::string message;
};

struct JsonReadResult {
    // Set when the text is not JSON or not an object; nothing was read.
    std::string parseError;
    // Members that had the wrong type or shape, by path.
    std::vector<JsonMemberError> memberErrors;

    bool Ok() const { return parseError.empty() && memberErrors.empty(); }
    explicit operator bool() const { return Ok(); }
    // One line for logs and error values.
    std::string Describe() const;
};

struct JsonReadOptions {
    // Names the source in log lines ("GeneralData.so").
    std::string_view source = {};
    // Match member names without regard to case when no member has the exact name.
    bool caseInsensitive = false;
    // With member errors, keep what was read (the bad members keep their fields). Without it the
    // record is left exactly as it was, so a caller never holds a half-filled record.
    bool keepPartial = false;
    bool log = true;
};

// Where a reader is inside the document, and what went wrong so far.
class JsonReadContext {
public:
    explicit JsonReadContext(bool caseInsensitive = false) : caseInsensitive_(caseInsensitive) {}

    bool CaseInsensitive() const { return caseInsensitive_; }
    void PushName(std::string_view name) { path_.push_back({name, 0, false}); }
    void PushIndex(size_t index) { path_.push_back({{}, index, true}); }
    void Pop() { path_.pop_back(); }

    // Reports the current member; always returns false so codecs can `return ctx.Fail(...)`.
    bool Fail(std::string message);
    bool WrongType(const Json& found, std::string_view expected);

    const std::vector<JsonMemberError>& Errors() const { return errors_; }
    std::vector<JsonMemberError> TakeErrors() { return std::move(errors_); }

private:
    struct Segment {
        std::string_view name;
        size_t index;
        bool isIndex;
    };
    std::string Path() const;

    std::vector<Segment> path_;
    std::vector<JsonMemberError> errors_;
    bool caseInsensitive_;
};

// How one kind of field is written and read. Read leaves `out` untouched and reports through the
// context when the JSON has the wrong type; it returns whether it took the value.
template <typename T>
struct JsonCodec;

namespace jsondetail {

struct ProbeVisitor {
    template <typename F>
    void operator()(std::string_view, F&) {}
};

}  // namespace jsondetail

template <typename T>
concept JsonRecord = std::is_class_v<T> && requires(T& t, jsondetail::ProbeVisitor& v) {
    t.Visit(v);
};

namespace jsondetail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

class WriteVisitor {
public:
    explicit WriteVisitor(JsonWriter& w) : w_(w) {}
    template <typename F>
    void operator()(std::string_view name, const F& field) {
        w_.Key(name);
        JsonCodec<F>::Write(w_, field);
    }

private:
    JsonWriter& w_;
};

// Finds members by name. Members usually come in the order the record visits its fields, so the
// search starts just after the previous match.
class ReadVisitor {
public:
    ReadVisitor(const Json::object_t& object, JsonReadContext& ctx) : object_(object), ctx_(ctx) {}

    template <typename F>
    void operator()(std::string_view name, F& field) {
        const Json* member = Find(name);
        if (!member)
            return;
        ctx_.PushName(name);
        JsonCodec<F>::Read(*member, field, ctx_);
        ctx_.Pop();
    }

private:
    const Json* Find(std::string_view name);

    const Json::object_t& object_;
    JsonReadContext& ctx_;
    size_t cursor_ = 0;
};

template <typename T>
void WriteRecord(JsonWriter& w, const T& record) {
    w.BeginObject();
    WriteVisitor visitor(w);
    // Visit is one member for reading and writing; the write visitor only reads the fields.
    const_cast<T&>(record).Visit(visitor);
    w.EndObject();
}

template <typename T>
bool FillRecord(const Json& j, T& record, JsonReadContext& ctx) {
    if (!j.is_object())
        return ctx.WrongType(j, "an object");
    ReadVisitor visitor(j.get_ref<const Json::object_t&>(), ctx);
    record.Visit(visitor);
    return true;
}

template <typename T>
constexpr std::string_view IntegerName() {
    return std::is_signed_v<T> ? "an integer" : "a non-negative integer";
}

template <typename T>
bool ReadInteger(const Json& j, T& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return false;
        } else {
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
        }
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 reads as 3; 3.5 does not.
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v)
            return false;
        if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
            v >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

bool ReadDouble(const Json& j, double& out);

// Beyond the float range the cast is undefined; such a number reads as an infinity.
inline float NarrowToFloat(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax || v < -kMax)
        return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

JsonReadResult ParseObject(std::string_view text, Json& out, std::string_view source);
void Report(const JsonReadResult& result, const JsonReadOptions& options);

// Dictionary keys are texts in JSON.
template <typename K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static std::string Write(const std::string& key) { return key; }
    static bool Read(std::string_view text, std::string& out) {
        out.assign(text);
        return true;
    }
    static std::string_view Expected() { return "a text"; }
};

template <typename K>
requires std::is_integral_v<K> &&(!std::is_same_v<K, bool>)struct KeyCodec<K> {
    static std::string Write(K key) { return std::to_string(key); }
    static bool Read(std::string_view text, K& out) {
        auto v = enumdetail::ParseInteger<K>(text);
        if (!v)
            return false;
        out = *v;
        return true;
    }
    static std::string_view Expected() { return "a number"; }
};

// Enumeration keys are written as member names and read from a name or a number.
template <typename K>
requires std::is_enum_v<K>
struct KeyCodec<K> {
    using U = std::underlying_type_t<K>;
    static std::string Write(K key) {
        if constexpr (TabledEnum<K>) {
            return EnumToString(key);
        } else {
            return std::to_string(static_cast<U>(key));
        }
    }
    static bool Read(std::string_view text, K& out) {
        if constexpr (TabledEnum<K>) {
            auto v = EnumParse<K>(text);
            if (!v)
                return false;
            out = *v;
        } else {
            auto v = enumdetail::ParseInteger<U>(text);
            if (!v)
                return false;
            out = static_cast<K>(*v);
        }
        return true;
    }
    static std::string Expected() {
        if constexpr (TabledEnum<K>) {
            return "a " + std::string(EnumTypeName<K>()) + " name or number";
        } else {
            return "a number";
        }
    }
};

}  // namespace jsondetail

template <>
struct JsonCodec<bool> {
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
    static bool Read(const Json& j, bool& out, JsonReadContext& ctx) {
        if (!j.is_boolean())
            return ctx.WrongType(j, "true or false");
        out = j.get<bool>();
        return true;
    }
};

template <typename T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)struct JsonCodec<T> {
    static void Write(JsonWriter& w, T v) {
        if constexpr (std::is_signed_v<T>) {
            w.Int(v);
        } else {
            w.UInt(v);
        }
    }
    static bool Read(const Json& j, T& out, JsonReadContext& ctx) {
        if (!jsondetail::ReadInteger(j, out))
            return ctx.WrongType(j, jsondetail::IntegerName<T>());
        return true;
    }
};

template <>
struct JsonCodec<double> {
    static void Write(JsonWriter& w, double v) { w.Double(v); }
    static bool Read(const Json& j, double& out, JsonReadContext& ctx) {
        if (!jsondetail::ReadDouble(j, out))
            return ctx.WrongType(j, "a number");
        return true;
    }
};

template <>
struct JsonCodec<float> {
    static void Write(JsonWriter& w, float v) { w.Float(v); }
    static bool Read(const Json& j, float& out, JsonReadContext& ctx) {
        double v = 0;
        if (!jsondetail::ReadDouble(j, v))
            return ctx.WrongType(j, "a number");
        out = jsondetail::NarrowToFloat(v);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
    static bool Read(const Json& j, std::string& out, JsonReadContext& ctx) {
        if (!j.is_string())
            return ctx.WrongType(j, "a text");
        out = j.get_ref<const std::string&>();
        return true;
    }
};

// Enumeration values are numbers; a member name is read too.
template <typename E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    using U = std::underlying_type_t<E>;
    static void Write(JsonWriter& w, E v) { JsonCodec<U>::Write(w, static_cast<U>(v)); }
    static bool Read(const Json& j, E& out, JsonReadContext& ctx) {
        U number{};
        if (jsondetail::ReadInteger(j, number)) {
            out = static_cast<E>(number);
            return true;
        }
        if constexpr (TabledEnum<E>) {
            if (j.is_string()) {
                if (auto v = EnumParse<E>(j.get_ref<const std::string&>())) {
                    out = *v;
                    return true;
                }
                // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "x" + string.
                std::string message = "\"";
                message += j.get_ref<const std::string&>();
                message += "\" is not a member of ";
                message += EnumTypeName<E>();
                return ctx.Fail(std::move(message));
            }
            std::string expected = "a ";
            expected += EnumTypeName<E>();
            expected += " number";
            return ctx.WrongType(j, expected);
        } else {
            return ctx.WrongType(j, "an enumeration number");
        }
    }
};

// Null or a value: a nullable text, or a record that may be missing.
template <typename T>
struct JsonCodec<std::optional<T>> {
    static void Write(JsonWriter& w, const std::optional<T>& v) {
        if (v) {
            JsonCodec<T>::Write(w, *v);
        } else {
            w.Null();
        }
    }
    static bool Read(const Json& j, std::optional<T>& out, JsonReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!JsonCodec<T>::Read(j, value, ctx))
            return false;
        out = std::move(value);
        return true;
    }
};

template <typename T>
struct JsonCodec<std::vector<T>> {
    static void Write(JsonWriter& w, const std::vector<T>& v) {
        w.BeginArray();
        for (const T& item : v)
            JsonCodec<T>::Write(w, item);
        w.EndArray();
    }
    // A bad element keeps its place with a default value, so positions stay meaningful.
    static bool Read(const Json& j, std::vector<T>& out, JsonReadContext& ctx) {
        if (!j.is_array())
            return ctx.WrongType(j, "an array");
        std::vector<T> fresh;
        fresh.reserve(j.size());
        size_t i = 0;
        for (const Json& item : j) {
            ctx.PushIndex(i++);
            T& element = fresh.emplace_back();
            JsonCodec<T>::Read(item, element, ctx);
            ctx.Pop();
        }
        out = std::move(fresh);
        return true;
    }
};

template <typename T, size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Write(JsonWriter& w, const std::array<T, N>& v) {
        w.BeginArray();
        for (const T& item : v)
            JsonCodec<T>::Write(w, item);
        w.EndArray();
    }
    static bool Read(const Json& j, std::array<T, N>& out, JsonReadContext& ctx) {
        if (!j.is_array())
            return ctx.WrongType(j, "an array");
        std::array<T, N> fresh{};
        for (size_t i = 0; i < N && i < j.size(); ++i) {
            ctx.PushIndex(i);
            JsonCodec<T>::Read(j[i], fresh[i], ctx);
            ctx.Pop();
        }
        if (j.size() != N) {
            ctx.Fail("has " + std::to_string(j.size()) + " elements where " + std::to_string(N) + " belong");
        }
        out = std::move(fresh);
        return true;
    }
};

template <typename K, typename V>
struct JsonCodec<Dictionary<K, V>> {
    static void Write(JsonWriter& w, const Dictionary<K, V>& v) {
        w.BeginObject();
        for (const auto& [key, value] : v) {
            w.Key(jsondetail::KeyCodec<K>::Write(key));
            JsonCodec<V>::Write(w, value);
        }
        w.EndObject();
    }
    // A key that does not read is reported and its entry left out; a bad value keeps its entry with
    // a default value.
    static bool Read(const Json& j, Dictionary<K, V>& out, JsonReadContext& ctx) {
        if (!j.is_object())
            return ctx.WrongType(j, "an object");
        Dictionary<K, V> fresh;
        fresh.Reserve(j.size());
        for (const auto& [name, item] : j.get_ref<const Json::object_t&>()) {
            ctx.PushName(name);
            K key{};
            if (jsondetail::KeyCodec<K>::Read(name, key)) {
                V value{};
                JsonCodec<V>::Read(item, value, ctx);
                fresh.InsertOrAssign(key, std::move(value));
            } else {
                ctx.Fail("is not a valid key (expected " + std::string(jsondetail::KeyCodec<K>::Expected()) +
                         ")");
            }
            ctx.Pop();
        }
        out = std::move(fresh);
        return true;
    }
};

template <JsonRecord T>
struct JsonCodec<T> {
    static void Write(JsonWriter& w, const T& v) { jsondetail::WriteRecord(w, v); }
    static bool Read(const Json& j, T& out, JsonReadContext& ctx) {
        if (!j.is_object())
            return ctx.WrongType(j, "an object");
        T fresh{};
        jsondetail::FillRecord(j, fresh, ctx);
        out = std::move(fresh);
        return true;
    }
};

// A free-form tree kept as it is.
template <>
struct JsonCodec<Json> {
    static void Write(JsonWriter& w, const Json& v) { w.Tree(v); }
    static bool Read(const Json& j, Json& out, JsonReadContext&) {
        out = j;
        return true;
    }
};

// The JSON text of a record (of any value with a codec).
template <typename T>
std::string WriteJson(const T& value, bool indented = false) {
    JsonWriter w(indented);
    JsonCodec<T>::Write(w, value);
    return w.Take();
}

template <typename T>
Json ToJsonTree(const T& value) {
    return ParseJson(WriteJson(value)).value;
}

// Fills an existing record from a parsed object by the reading rules above.
template <JsonRecord T>
JsonReadResult ReadJsonTree(const Json& tree, T& record, const JsonReadOptions& options = {}) {
    JsonReadResult result;
    if (!tree.is_object()) {
        result.parseError = std::string("expected a JSON object, found ") + tree.type_name();
        jsondetail::Report(result, options);
        return result;
    }
    JsonReadContext ctx(options.caseInsensitive);
    if (options.keepPartial) {
        jsondetail::FillRecord(tree, record, ctx);
    } else {
        T copy = record;
        jsondetail::FillRecord(tree, copy, ctx);
        if (ctx.Errors().empty())
            record = std::move(copy);
    }
    result.memberErrors = ctx.TakeErrors();
    jsondetail::Report(result, options);
    return result;
}

// Parses the text and fills the record. Malformed text leaves the record unchanged.
template <JsonRecord T>
JsonReadResult ReadJson(std::string_view text, T& record, const JsonReadOptions& options = {}) {
    Json tree;
    JsonReadResult parsed = jsondetail::ParseObject(text, tree, options.source);
    if (!parsed.Ok()) {
        jsondetail::Report(parsed, options);
        return parsed;
    }
    return ReadJsonTree(tree, record, options);
}

}  // namespace engine
