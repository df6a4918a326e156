/*
 * Breaks styled text into lines and works out where lines and blocks start inside a rectangle.
 * Tokens cuts the runs into words, spaces and breaks; Break feeds these one by one to a
 * LineBuilder, which measures and joins them into pieces. Widths come from the caller's measure
 * function, so the layout itself knows nothing of fonts. Tokens and pieces point into the caller's
 * runs, which must therefore outlive the returned lines.
 */
#include "frontend/TextLayout.h"

namespace frontend {

namespace {

enum class TokenKind { Word, Space, Break };

struct Token {
    TokenKind kind = TokenKind::Word;
    const engine::TextRun* run = nullptr;
    std::string chars;  // empty for a sprite
};

// Without wrapping only the line breaks cut a run; with it, spaces and words come apart too.
std::vector<Token> Tokens(const std::vector<engine::TextRun>& runs, bool wrap) {
    // With wrapping, "ab  cd" gives the word "ab", one token for both spaces and the word "cd".
    // Cutting at single bytes is fine for UTF-8, where a space or line break never occurs inside a
    // longer character.
    std::vector<Token> out;
    for (const engine::TextRun& run : runs) {
        if (run.kind == engine::TextRun::Kind::Sprite) {
            out.push_back({TokenKind::Word, &run, {}});
            continue;
        }
        std::string current;
        TokenKind currentKind = TokenKind::Word;
        auto flush = [&] {
            if (!current.empty())
                out.push_back({currentKind, &run, std::move(current)});
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // token collects in it.
            current.clear();
        };
        for (const char c : run.text) {
            if (c == '\n') {
                flush();
                out.push_back({TokenKind::Break, &run, {}});
                continue;
            }
            const TokenKind kind = wrap && c == ' ' ? TokenKind::Space : TokenKind::Word;
            // The collected characters must go out under their old kind, before currentKind
            // changes.
            if (kind != currentKind)
                flush();
            currentKind = kind;
            current += c;
        }
        flush();
    }
    return out;
}

// Holds the lines under construction. There is always at least one, so lines.back() is valid, and
// a line's width stays the sum of its pieces' widths. A piece with empty chars stands for a
// sprite.
class LineBuilder {
public:
    LineBuilder(const TextLayout::Measure& measure, int spriteSize)
        : measure_(measure), spriteSize_(spriteSize) {}

    std::vector<TextLayout::Line> lines{1};

    // The line's width with the token added at its end.
    int WidthWith(const Token& t) {
        const TextLayout::Line& line = lines.back();
        // Joined text is measured as a whole, since kerning can make it differ from the sum of its
        // parts. If the line is 100 wide, its last piece "ab " 30 and "ab cd" 48, the result is
        // 118.
        if (const TextLayout::Piece* last = Mergeable(t))
            return line.width - last->width + measure_(*t.run, last->chars + t.chars);
        return line.width + Width(t);
    }

    void Append(const Token& t) {
        TextLayout::Line& line = lines.back();
        if (TextLayout::Piece* last = Mergeable(t)) {
            last->chars += t.chars;
            Remeasure(line, *last);
            return;
        }
        line.pieces.push_back({t.run, t.chars, Width(t)});
        line.width += line.pieces.back().width;
    }

    void NewLine() { lines.emplace_back(); }

    void TrimTrailingSpaces() {
        TextLayout::Line& line = lines.back();
        while (!line.pieces.empty()) {
            TextLayout::Piece& last = line.pieces.back();
            if (last.chars.empty())
                return;  // a sprite
            const size_t end = last.chars.find_last_not_of(' ');
            // A piece of nothing but spaces goes entirely, and the loop looks at the one before
            // it, which may end in spaces of another run.
            if (end == std::string::npos) {
                line.width -= last.width;
                line.pieces.pop_back();
                continue;
            }
            if (end + 1 < last.chars.size()) {
                last.chars.erase(end + 1);
                Remeasure(line, last);
            }
            return;
        }
    }

private:
    int Width(const Token& t) const { return t.chars.empty() ? spriteSize_ : measure_(*t.run, t.chars); }

    TextLayout::Piece* Mergeable(const Token& t) {
        TextLayout::Line& line = lines.back();
        // Text joins only text of the same run, so every piece has one style; sprites stay on
        // their own.
        if (line.pieces.empty() || t.chars.empty())
            return nullptr;
        TextLayout::Piece& last = line.pieces.back();
        return last.run == t.run && !last.chars.empty() ? &last : nullptr;
    }

    void Remeasure(TextLayout::Line& line, TextLayout::Piece& piece) const {
        line.width -= piece.width;
        piece.width = measure_(*piece.run, piece.chars);
        line.width += piece.width;
    }

    const TextLayout::Measure& measure_;
    int spriteSize_;
};

}  // namespace

std::vector<TextLayout::Line> TextLayout::Break(const std::vector<engine::TextRun>& runs,
                                                const Measure& measure, int spriteSize, bool wrap,
                                                float maxWidth) {
    // Empty input gives one empty line, and a text ending in a line break gets an empty last line.
    LineBuilder b(measure, spriteSize);
    bool wrapped = false;  // the current line began where a long one was cut
    for (const Token& t : Tokens(runs, wrap)) {
        switch (t.kind) {
            case TokenKind::Break:
                b.NewLine();
                wrapped = false;
                break;
            case TokenKind::Space:
                // Spaces that would open a wrapped line are dropped, but those after a real line
                // break stay as indentation.
                if (!(wrapped && b.lines.back().pieces.empty()))
                    b.Append(t);
                break;
            case TokenKind::Word:
                // A word too wide for any line is placed whole on an empty one instead of being
                // split. With maxWidth 100, "hello " 65 wide and "hello world" 125, the first line
                // is trimmed to "hello" and "world" starts the next.
                if (wrap && !b.lines.back().pieces.empty() && static_cast<float>(b.WidthWith(t)) > maxWidth) {
                    b.TrimTrailingSpaces();
                    b.NewLine();
                    wrapped = true;
                }
                b.Append(t);
                break;
        }
    }
    // A member isn't moved implicitly on return, so without std::move all lines would be copied.
    return std::move(b.lines);
}

float TextLayout::LineLeft(const engine::Rect& rect, engine::TextAnchor alignment, float width) {
    // The remainder picks the column and BlockTop's quotient the row, so both depend on the
    // numeric order of TextAnchor. Value 5 means right here and the middle row there.
    switch (static_cast<int>(alignment) % 3) {
        case 0:
            return rect.x;
        case 2:
            return rect.XMax() - width;
        default:
            return rect.Center().x - width / 2;
    }
}

float TextLayout::BlockTop(const engine::Rect& rect, engine::TextAnchor alignment, float height) {
    switch (static_cast<int>(alignment) / 3) {
        case 0:
            return rect.YMax();
        case 2:
            // y grows upward, so a block resting on the bottom edge has its top at y + height. In
            // a rectangle from 0 to 100, a block 40 high starts at 100, 70 or 40 for the three
            // rows.
            return rect.y + height;
        default:
            return rect.Center().y + height / 2;
    }
}

}  // namespace frontend
