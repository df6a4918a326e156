/*
 * Stores a string with its display settings and derives the runs lazily: the setters that affect
 * parsing clear parsed_, and the next call of Runs rebuilds the cached list.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::SetText(std::string text) {
    text_ = std::move(text);
    parsed_ = false;
}

void Text::SetRichText(bool on) {
    if (on == richText_)
        return;
    richText_ = on;
    parsed_ = false;
}

const std::vector<TextRun>& Text::Runs() const {
    if (!parsed_) {
        runs_ = richText_ ? ParseRichText(text_) : PlainRuns(text_);
        parsed_ = true;
    }
    return runs_;
}

std::string Text::VisibleText() const {
    std::string out;
    for (const TextRun& r : Runs()) {
        if (r.kind == TextRun::Kind::Characters)
            out += r.text;
    }
    return out;
}

const Sprite* Text::SpriteOf(const TextRun& run) const {
    if (!sheet_ || run.kind != TextRun::Kind::Sprite)
        return nullptr;
    // A run given by name is looked up at each call, so it follows the sheet's current names; a
    // miss gives -1, which SpriteFor turns into null.
    const int entry = run.sprite >= 0 ? run.sprite : sheet_->FindEntry(run.spriteName);
    return sheet_->SpriteFor(entry);
}

}  // namespace engine
