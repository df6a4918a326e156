#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextSpriteSheet.h"

namespace engine {

// A text in a UI tree. It keeps the string as set; with rich text on (the default) its runs come
// from the tags in it, with rich text off the string shows as written, which is what texts showing
// player-supplied names need. Its lines sit in its rectangle by its alignment; with wrapping on, a
// line that would run past the rectangle's width breaks at the last space before it.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool RichText() const { return richText_; }
    void SetRichText(bool on);

    // Parsed on first use after a change.
    const std::vector<TextRun>& Runs() const;
    // The characters shown, without tags and sprites.
    std::string VisibleText() const;
    // The picture of a sprite run with this text's sheet; none without a sheet or for an unknown entry.
    const Sprite* SpriteOf(const TextRun& run) const;

    const std::shared_ptr<TextSpriteSheet>& SpriteSheet() const { return sheet_; }
    void SetSpriteSheet(std::shared_ptr<TextSpriteSheet> sheet) { sheet_ = std::move(sheet); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : fontSize_; }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    float OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w) { outlineWidth_ = w < 0 ? 0 : w; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool on) { wordWrapping_ = on; }

private:
    std::string text_;
    bool richText_ = true;
    mutable bool parsed_ = true;
    mutable std::vector<TextRun> runs_;
    std::shared_ptr<TextSpriteSheet> sheet_;
    float fontSize_ = 36;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wordWrapping_ = false;
};

}  // namespace engine
