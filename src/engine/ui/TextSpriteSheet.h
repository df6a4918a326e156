#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {

// The inline pictures of texts: `<sprite=N>` shows entry N, and each entry shows one glyph (a
// sprite) of the sheet. Entries can be pointed at other glyphs at run time, so every text using the
// sheet shows the new picture. Sprites belong to the resources.
class TextSpriteSheet {
public:
    explicit TextSpriteSheet(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    uint32_t AddGlyph(const Sprite* sprite);
    size_t GlyphCount() const { return glyphs_.size(); }
    // A new entry showing the glyph; its index is what `<sprite=N>` names.
    uint32_t AddEntry(std::string name, uint32_t glyph);
    size_t EntryCount() const { return entries_.size(); }
    // False, with an error, when either index is out of range.
    bool SetEntryGlyph(uint32_t entry, uint32_t glyph);
    uint32_t EntryGlyph(uint32_t entry) const { return entry < entries_.size() ? entries_[entry].glyph : 0; }
    // The name lookup; rebuild it after renaming or adding entries in bulk (AddEntry keeps it current).
    void RebuildLookup();
    // -1 when no entry has the name.
    int FindEntry(std::string_view name) const;
    // The picture entry N shows now; none for an unknown entry.
    const Sprite* SpriteFor(int entry) const;

private:
    struct Entry {
        std::string name;
        uint32_t glyph = 0;
    };
    std::string name_;
    std::vector<const Sprite*> glyphs_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, uint32_t> byName_;
};

}  // namespace engine
