/*
 * Writes an item's type name, rarity and rarity colour into up to four title parts, each touched
 * only when its pointer is set.
 */
#include "meta/ui/equipment/ItemTitle.h"

#include <string>

#include "engine/data/Enum.h"
#include "infrastructure/shared/GameExtensions.h"
#include "meta/equipment/DataEquip.h"

namespace game {

void ShowItemTitle(const DataEquip& item, engine::Text* name, engine::Text* rarity, engine::Text* symbol,
                   engine::Image* frame) {
    if (name)
        name->SetText(engine::EnumDisplayName(item.ItemType()));
    // Rarity text and frame share this one colour, so the two match.
    const engine::Color colour = GameExtensions::GetItemColor(item.RarityType(), false);
    const std::string rarityName(engine::EnumName(item.RarityType()));
    if (rarity) {
        rarity->SetText(rarityName);
        rarity->SetColor(colour);
    }
    if (symbol)
        symbol->SetText(rarityName);
    if (frame)
        frame->SetColor(colour);
}

}  // namespace game
