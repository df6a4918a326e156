#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace frontend {

// What one frame drew, in screen pixels from the lower-left corner (the engine's screen space).
class DrawRecord {
public:
    enum class Layer { World, Ui };
    struct Shape {
        Layer layer = Layer::Ui;
        engine::Rect rect;  // after clipping by masks
        engine::Color color;
        std::string sprite;  // empty for a plain colour
        std::string object;  // the name of the object drawn
    };
    struct TextRun {
        Layer layer = Layer::Ui;
        engine::Rect rect;
        std::string text;
        engine::Color color;
        bool bold = false;
    };

    void Clear() {
        shapes_.clear();
        texts_.clear();
    }
    void Add(Shape s) { shapes_.push_back(std::move(s)); }
    void Add(TextRun t) { texts_.push_back(std::move(t)); }
    const std::vector<Shape>& Shapes() const { return shapes_; }
    const std::vector<TextRun>& Texts() const { return texts_; }
    // The runs of one text joined, or whether any run holds the string.
    bool DrewText(std::string_view text) const;

private:
    std::vector<Shape> shapes_;
    std::vector<TextRun> texts_;
};

}  // namespace frontend
