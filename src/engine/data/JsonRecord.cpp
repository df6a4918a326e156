#include "engine/data/JsonRecord.h"

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

namespace {

constexpr size_t kLoggedErrors = 10;

std::string Clip(std::string_view text, size_t max = 60) {
    if (text.size() <= max)
        return std::string(text);
    return std::string(text.substr(0, max)) + "...";
}

std::string Describe(const Json& j) {
    if (j.is_string())
        return "the text \"" + Clip(j.get_ref<const std::string&>()) + "\"";
    if (j.is_number_float())
        return "the number " + Clip(j.dump());
    if (j.is_number())
        return "the integer " + j.dump();
    return j.type_name();
}

}  // namespace

std::string JsonReadResult::Describe() const {
    if (!parseError.empty())
        return parseError;
    if (memberErrors.empty())
        return "read";
    std::string text = fmt::format("{} member{} could not be read:", memberErrors.size(),
                                   memberErrors.size() == 1 ? "" : "s");
    for (size_t i = 0; i < memberErrors.size() && i < 3; ++i) {
        text += fmt::format(" {}{} {}", i == 0 ? "" : "; ", memberErrors[i].path, memberErrors[i].message);
    }
    if (memberErrors.size() > 3)
        text += "; ...";
    return text;
}

std::string JsonReadContext::Path() const {
    std::string path;
    for (const Segment& s : path_) {
        if (s.isIndex) {
            path += fmt::format("[{}]", s.index);
        } else {
            if (!path.empty())
                path.push_back('.');
            path.append(s.name);
        }
    }
    return path.empty() ? "(root)" : path;
}

bool JsonReadContext::Fail(std::string message) {
    errors_.push_back({Path(), std::move(message)});
    return false;
}

bool JsonReadContext::WrongType(const Json& found, std::string_view expected) {
    return Fail(fmt::format("holds {} where {} belongs", Describe(found), expected));
}

namespace jsondetail {

const Json* ReadVisitor::Find(std::string_view name) {
    const size_t n = object_.size();
    auto members = object_.begin();
    for (size_t k = 0; k < n; ++k) {
        size_t i = cursor_ + k;
        if (i >= n)
            i -= n;
        if (members[static_cast<std::ptrdiff_t>(i)].first == name) {
            cursor_ = i + 1;
            return &members[static_cast<std::ptrdiff_t>(i)].second;
        }
    }
    if (ctx_.CaseInsensitive()) {
        for (const auto& [key, value] : object_) {
            if (enumdetail::EqualsIgnoreCase(key, name))
                return &value;
        }
    }
    return nullptr;
}

bool ReadDouble(const Json& j, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") {
            out = std::numeric_limits<double>::quiet_NaN();
        } else if (s == "Infinity") {
            out = std::numeric_limits<double>::infinity();
        } else if (s == "-Infinity") {
            out = -std::numeric_limits<double>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

JsonReadResult ParseObject(std::string_view text, Json& out, std::string_view source) {
    JsonReadResult result;
    JsonParseResult parsed = ParseJson(text, {.source = source});
    if (!parsed) {
        result.parseError = "malformed JSON: " + parsed.Describe();
        return result;
    }
    out = std::move(parsed.value);
    if (!out.is_object())
        result.parseError = std::string("expected a JSON object, found ") + out.type_name();
    return result;
}

void Report(const JsonReadResult& result, const JsonReadOptions& options) {
    if (!options.log || result.Ok())
        return;
    const std::string_view source = options.source.empty() ? std::string_view("JSON text") : options.source;
    if (!result.parseError.empty()) {
        Console::LogWarning(fmt::format("{}: {}; nothing was read", source, result.parseError));
        return;
    }
    const auto& errors = result.memberErrors;
    for (size_t i = 0; i < errors.size() && i < kLoggedErrors; ++i) {
        Console::LogWarning(fmt::format("{}: member {} {}", source, errors[i].path, errors[i].message));
    }
    if (errors.size() > kLoggedErrors) {
        Console::LogWarning(
            fmt::format("{}: {} more members could not be read", source, errors.size() - kLoggedErrors));
    }
    Console::LogWarning(
        fmt::format("{}: {}", source,
                    options.keepPartial ? "the other members were read" : "the record was left unchanged"));
}

}  // namespace jsondetail

}  // namespace engine
