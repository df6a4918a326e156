/*
 * Resolves inline pictures in steps: a name gives an entry, an entry gives a glyph index, and that
 * index gives a sprite. Callers hold entry numbers, so repointing one entry changes the picture
 * everywhere it is used. Glyphs and entries are appended and not removed, so an index handed out
 * earlier stays valid.
 */
#include "engine/ui/TextSpriteSheet.h"

#include "engine/core/Console.h"

namespace engine {

uint32_t TextSpriteSheet::AddGlyph(const Sprite* sprite) {
    glyphs_.push_back(sprite);
    return static_cast<uint32_t>(glyphs_.size() - 1);
}

uint32_t TextSpriteSheet::AddEntry(std::string name, uint32_t glyph) {
    const auto index = static_cast<uint32_t>(entries_.size());
    // emplace leaves an existing key alone, so of two entries with the same name the first is the
    // one found. The name is copied into the map here, before it is moved away below.
    if (!name.empty())
        byName_.emplace(name, index);
    entries_.push_back({std::move(name), glyph});
    return index;
}

bool TextSpriteSheet::SetEntryGlyph(uint32_t entry, uint32_t glyph) {
    if (entry >= entries_.size() || glyph >= glyphs_.size()) {
        Console::LogError("Sprite sheet '" + name_ + "': cannot point entry " + std::to_string(entry) +
                          " at glyph " + std::to_string(glyph) + " (" + std::to_string(entries_.size()) +
                          " entries, " + std::to_string(glyphs_.size()) + " glyphs)");
        return false;
    }
    entries_[entry].glyph = glyph;
    return true;
}

void TextSpriteSheet::RebuildLookup() {
    byName_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].name.empty())
            byName_.emplace(entries_[i].name, i);
    }
}

int TextSpriteSheet::FindEntry(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : static_cast<int>(it->second);
}

const Sprite* TextSpriteSheet::SpriteFor(int entry) const {
    if (entry < 0 || static_cast<size_t>(entry) >= entries_.size())
        return nullptr;
    const uint32_t glyph = entries_[static_cast<size_t>(entry)].glyph;
    // AddEntry stores its glyph index unchecked, so the range is tested here.
    return glyph < glyphs_.size() ? glyphs_[glyph] : nullptr;
}

}  // namespace engine
