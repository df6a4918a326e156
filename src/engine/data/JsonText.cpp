#include "engine/data/JsonText.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

namespace engine {

namespace {

// The library's messages start with "[json.exception.parse_error.101] "; the rest is what a reader
// needs. Bytes outside ASCII come from the text itself ("last read: ...") and are shown as '?'.
std::string CleanMessage(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        if (const size_t close = what.find("] "); close != std::string_view::npos)
            what.remove_prefix(close + 2);
    }
    std::string out(what);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, '?');
    return out;
}

// Builds the tree as the library's own parser would, and knows at each event which member it is in.
class TreeBuilder {
public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit TreeBuilder(const JsonParseOptions& options) : options_(options) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Json::number_integer_t v) { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
    bool number_float(Json::number_float_t v, const string_t&) { return Put(v); }
    bool string(string_t& v) { return Put(std::move(v)); }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        if (skipping_ > 0)
            return true;
        keys_.back() = name;
        if (stack_.size() == 1 && std::find(options_.skipTopMembers.begin(), options_.skipTopMembers.end(),
                                            std::string_view(name)) != options_.skipTopMembers.end()) {
            skipNext_ = true;
            return true;
        }
        member_ = &(*stack_.back())[std::move(name)];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
        return Fail(CleanMessage(e.what()));
    }

    bool Fail(std::string message) {
        error_ = std::move(message);
        path_ = Path();
        return false;
    }

    Json root;
    std::string error_;
    std::string path_;

private:
    template <typename V>
    bool Put(V&& v) {
        if (skipping_ > 0)
            return true;
        if (skipNext_) {
            skipNext_ = false;
            return true;
        }
        Place(Json(std::forward<V>(v)));
        return true;
    }

    Json* Place(Json&& v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        *member_ = std::move(v);
        return member_;
    }

    bool Open(Json&& container) {
        if (skipping_ > 0 || skipNext_) {
            skipNext_ = false;
            ++skipping_;
            return true;
        }
        if (stack_.size() >= options_.maxDepth)
            return Fail(fmt::format("nested deeper than {} levels", options_.maxDepth));
        stack_.push_back(Place(std::move(container)));
        keys_.emplace_back();
        return true;
    }

    bool Close() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        stack_.pop_back();
        keys_.pop_back();
        return true;
    }

    std::string Path() const {
        std::string path;
        for (size_t i = 0; i < stack_.size(); ++i) {
            const Json& container = *stack_[i];
            if (container.is_array()) {
                // An open child is the array's last element; otherwise the next one is being read.
                const bool childOpen = i + 1 < stack_.size();
                path += fmt::format("[{}]", container.size() - (childOpen && !container.empty() ? 1 : 0));
            } else if (!keys_[i].empty()) {
                if (!path.empty())
                    path.push_back('.');
                path += keys_[i];
            }
        }
        return path.empty() ? "(root)" : path;
    }

    const JsonParseOptions& options_;
    std::vector<Json*> stack_;
    std::vector<std::string> keys_;  // per open container: the member being read (objects)
    Json* member_ = nullptr;
    bool skipNext_ = false;
    size_t skipping_ = 0;  // open containers inside a skipped member
};

}  // namespace

std::string JsonParseResult::Describe() const {
    if (error.empty())
        return {};
    return fmt::format("{} at member {}", error, path);
}

JsonParseResult ParseJson(std::string_view text, const JsonParseOptions& options) {
    JsonParseResult result;
    TreeBuilder builder(options);
    try {
        if (Json::sax_parse(text.begin(), text.end(), &builder)) {
            result.value = std::move(builder.root);
            return result;
        }
        result.error = builder.error_.empty() ? std::string("the text is not JSON") : builder.error_;
        result.path = builder.path_.empty() ? std::string("(root)") : builder.path_;
    } catch (const std::exception& e) {
        result.error = CleanMessage(e.what());
        result.path = "(root)";
    }
    return result;
}

}  // namespace engine
