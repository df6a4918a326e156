#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Writes JSON text straight into a string, compact or indented by two spaces. Doubles and floats
// are written in their shortest form that reads back to the same bits; NaN and the infinities as
// the texts "NaN", "Infinity" and "-Infinity". Text that is not valid UTF-8 has each bad byte
// replaced by U+FFFD, so the output always parses.
class JsonWriter {
public:
    explicit JsonWriter(bool indented = false) : indented_(indented) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The member name of the value that follows.
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    void Double(double value);
    void Float(float value);
    void String(std::string_view value);
    // A whole tree, written compactly.
    void Tree(const nlohmann::ordered_json& value);

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    struct Level {
        bool first = true;
    };

    void BeforeValue();
    void NewLine(size_t depth);
    void Quoted(std::string_view text);
    void Number(const char* begin, const char* end);

    std::string out_;
    std::vector<Level> stack_;
    bool afterKey_ = false;
    bool indented_;
};

}  // namespace engine
