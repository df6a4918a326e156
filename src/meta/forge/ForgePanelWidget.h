#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/wardrobe/RarityInfo.h"

namespace game {

// One rarity row of a forge table: the rarity's name and chance, on its colour when asked.
class ForgePanelWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Bg;
    engine::Handle<engine::Text> Rarity;
    engine::Handle<engine::Text> Value;
    bool UseColor = false;

    virtual void Init(const RarityInfo& row);

    // The chance as the rows show it: "12.5%".
    static std::string Percent(float value);
};

// A row of the Forge skill's upgrade window: the chance now and at the next level.
class UpgradeForgeSkillWidget : public ForgePanelWidget {
public:
    engine::Handle<engine::Text> NewValue;

    void SetNext(const RarityInfo& row);
};

}  // namespace game
