#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class DataChest;
struct DataChestProperties;

// One rarity row of the chest information window: the rarity's frame colour, name and chance.
class BoxRareWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Text> RarityText;
    engine::Handle<engine::Text> ChanceText;

    virtual void Init(const DataChestProperties& row);
};

// A blueprint row: its label and the rarity's name take the rarity's colour too.
class BoxRareBlueprintWidget : public BoxRareWidget {
public:
    engine::Handle<engine::Text> Text;

    void Init(const DataChestProperties& row) override;
};

// The chest information window: a chest's name and its rarity chances.
class BoxRarePanel : public WindowsWithContent {
public:
    engine::Handle<engine::Text> NameText;
    const engine::Template* RowTemplate = nullptr;
    const engine::Template* BlueprintRowTemplate = nullptr;
    engine::Handle<engine::Transform> RowsParent;

    void Inject(const engine::Resolver& resolver) override;
    using WindowBase::Init;
    void Init(const DataChest& chest, bool arena);

private:
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
};

}  // namespace game
