#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"

namespace frontend {

// Where the lines of a text go in its rectangle: cut at line breaks and, when wrapping, before the
// word that would run past the rectangle's width; each line and the block placed by the alignment.
class TextLayout {
public:
    // Characters of one run on one line, or one inline sprite (no characters).
    struct Piece {
        const engine::TextRun* run = nullptr;
        std::string chars;
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
    };
    // The width in reference pixels of characters of a run.
    using Measure = std::function<int(const engine::TextRun& run, const std::string& chars)>;

    // A word wider than the whole line stands alone on its line and runs past it. Spaces where a
    // line was wrapped are dropped; empty runs make no piece. Always at least one line.
    static std::vector<Line> Break(const std::vector<engine::TextRun>& runs, const Measure& measure,
                                   int spriteSize, bool wrap, float maxWidth);

    // The left edge of a line of that width.
    static float LineLeft(const engine::Rect& rect, engine::TextAnchor alignment, float width);
    // The top edge of a block of that height (screen space: y grows upwards).
    static float BlockTop(const engine::Rect& rect, engine::TextAnchor alignment, float height);
};

}  // namespace frontend
