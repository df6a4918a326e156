/*
 * Splits text with inline tags into runs of characters or sprites that carry their bold state and
 * colour. The parser walks the text once: a recognised tag changes the current style or adds a
 * sprite or line break, and everything else is added as characters in that style. A tag that
 * cannot be read stays visible as plain text. PlainRuns bypasses the parser and keeps tags as
 * written.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <utility>

#include "engine/data/MathCodecs.h"

namespace engine {

namespace {

// Changes ASCII letters only and keeps the length, so UTF-8 bytes survive and offsets found in the
// result also fit the original.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

// Drops outer spaces first and then one matching pair of quotes; spaces inside the quotes stay. A
// lone quote is kept.
std::string_view Unquote(std::string_view v) {
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return v;
}

bool ParseColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#')
        return JsonCodec<Color>::ReadHex(std::string(value), out);
    static const std::pair<std::string_view, Color> kNames[] = {
        {"black", {0, 0, 0}},
        {"blue", {0, 0, 1}},
        {"green", {0, 1, 0}},
        {"orange", {1, 0.5f, 0}},
        {"purple", {0.63f, 0.13f, 0.94f}},
        {"red", {1, 0, 0}},
        {"white", {1, 1, 1}},
        {"yellow", {1, 1, 0}},
        {"grey", {0.5f, 0.5f, 0.5f}},
        {"gray", {0.5f, 0.5f, 0.5f}},
    };
    const std::string name = Lower(value);
    for (const auto& [n, c] : kNames) {
        if (n == name) {
            out = c;
            return true;
        }
    }
    return false;
}

// The whole value has to be a number: "3x", "-1" and numbers too large for int are refused. The
// output may already be overwritten when this returns false.
bool ParseIndex(std::string_view v, int& out) {
    v = Unquote(v);
    if (v.empty())
        return false;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc{} && r.ptr == v.data() + v.size() && out >= 0;
}

// Serves one text only: the style state starts empty and Run moves the collected runs out.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '<') {
                const size_t close = text.find('>', i + 1);
                const size_t nextOpen = text.find('<', i + 1);
                // A tag may not contain another '<', so in "a < b <b>" the first one is plain
                // text. Tag comes last because it changes state and should see only a complete
                // candidate.
                if (close != std::string_view::npos &&
                    (nextOpen == std::string_view::npos || nextOpen > close) &&
                    Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Goes one byte at a time. Characters appends equal styles to the same run, so
            // multi-byte characters come out whole again.
            Characters(std::string_view(&text[i], 1));
            ++i;
        }
        // A member is not moved implicitly on return; without the move the runs would be copied.
        return std::move(runs_);
    }

private:
    // Returning false makes the caller print the tag as text, so those paths leave the style and
    // the runs unchanged. Keywords are matched in lower case, while values are cut from the
    // original so that sprite names keep their case.
    bool Tag(std::string_view tag) {
        const std::string lower = Lower(tag);
        if (lower == "b") {
            // A depth rather than a flag: in "<b><b>x</b>y</b>" the y is still bold. A stray
            // closing tag is swallowed without taking the depth below zero.
            ++bold_;
        } else if (lower == "/b") {
            bold_ = bold_ > 0 ? bold_ - 1 : 0;
        } else if (lower.starts_with("color=")) {
            Color c;
            if (!ParseColor(tag.substr(6), c))
                return false;
            colors_.push_back(c);
        } else if (lower == "/color") {
            if (!colors_.empty())
                colors_.pop_back();
        } else if (lower.starts_with("sprite")) {
            return Sprite(tag.substr(6));
        } else if (lower == "br") {
            // Goes through Characters, so the line break joins the current run.
            Characters("\n");
        } else if (lower == "i" || lower == "/i" || lower == "u" || lower == "/u" || lower == "s" ||
                   lower == "/s" || lower.starts_with("size=") || lower == "/size") {
            // accepted; no effect headless
        } else {
            return false;
        }
        return true;
    }

    bool Sprite(std::string_view rest) {
        TextRun run = Styled(TextRun::Kind::Sprite);
        const std::string lower = Lower(rest);
        int index = 0;
        if (lower.starts_with("=")) {
            std::string_view v = rest.substr(1);
            while (!v.empty() && v.front() == ' ')
                v.remove_prefix(1);
            // Quotes decide the meaning: a quoted value is a name even if it consists of digits,
            // and an unquoted one has to be an index.
            if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
                run.spriteName = std::string(Unquote(v));  // <sprite="name">
                if (run.spriteName.empty())
                    return false;
            } else if (ParseIndex(v, index)) {
                run.sprite = index;
            } else {
                return false;
            }
        } else if (lower.starts_with(" index=")) {
            if (!ParseIndex(rest.substr(7), index))
                return false;
            run.sprite = index;
        } else if (lower.starts_with(" name=")) {
            run.spriteName = std::string(Unquote(rest.substr(6)));
            if (run.spriteName.empty())
                return false;
        } else {
            return false;
        }
        // Added only after the value was read, so a refused tag leaves no half-filled run.
        runs_.push_back(std::move(run));
        return true;
    }

    TextRun Styled(TextRun::Kind kind) const {
        TextRun r;
        r.kind = kind;
        r.bold = bold_ > 0;
        // The innermost open colour wins; closing it brings back the one around it.
        if (!colors_.empty()) {
            r.hasColor = true;
            r.color = colors_.back();
        }
        return r;
    }

    void Characters(std::string_view s) {
        TextRun style = Styled(TextRun::Kind::Characters);
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            // Compares styles rather than tags, so "a<b></b>b" stays one run. A sprite in between
            // always starts a new one.
            if (last.kind == TextRun::Kind::Characters && last.bold == style.bold &&
                last.hasColor == style.hasColor && (!style.hasColor || last.color == style.color)) {
                last.text.append(s);
                return;
            }
        }
        style.text = std::string(s);
        runs_.push_back(std::move(style));
    }

    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    int bold_ = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    return Parser().Run(text);
}

std::vector<TextRun> PlainRuns(std::string_view text) {
    if (text.empty())
        return {};
    TextRun r;
    r.text = std::string(text);
    return {r};
}

}  // namespace engine
