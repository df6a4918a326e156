#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

struct JsonParseOptions {
    // Names the text in reports ("GeneralData.so").
    std::string_view source = {};
    // Members of the top object that are skipped while parsing, never built.
    std::vector<std::string_view> skipTopMembers = {};
    // Deeper nesting is refused: nothing that reads a tree has to recurse without bound.
    size_t maxDepth = 256;
};

struct JsonParseResult {
    Json value;
    // Empty when the text parsed. Otherwise what went wrong, without the source.
    std::string error;
    // The member being read when it went wrong ("MoneyData.Money", "Items[2]", "(root)").
    std::string path;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    // "<error> at member <path>", or "" when it parsed.
    std::string Describe() const;
};

// The one way JSON text is parsed: never throws. Malformed text, numbers out of a double's range,
// ill-formed UTF-8, binary bytes and too deep nesting all come back as a report with the member path.
JsonParseResult ParseJson(std::string_view text, const JsonParseOptions& options = {});

}  // namespace engine
