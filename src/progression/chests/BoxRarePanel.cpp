/*
 * Fills the chest information window: the chest's name, then a spawned row for each entry of its
 * Properties, in their order. Inject has to run before Init, since the instantiator and context it
 * stores are needed to make rows; without them the window shows just the name. Missing widgets and
 * templates are skipped without a log line.
 */
#include "progression/chests/BoxRarePanel.h"

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "progression/chests/DataChest.h"

namespace game {

void BoxRareWidget::Init(const DataChestProperties& row) {
    if (engine::Image* frame = Frame.Get())
        frame->SetColor(GameExtensions::GetItemColor(row.Type, false));
    if (engine::Text* rarity = RarityText.Get())
        rarity->SetText(std::string(engine::EnumToString(row.Type)));
    // Chance is a weight printed as it stands: 25 shows as "25%", which is the real share only
    // when the chest's weights add up to 100.
    if (engine::Text* chance = ChanceText.Get())
        chance->SetText(fmt::format("{}%", row.Chance));
}

void BoxRareBlueprintWidget::Init(const DataChestProperties& row) {
    const engine::Color color = GameExtensions::GetItemColor(row.Type, false);
    if (engine::Text* text = Text.Get())
        text->SetColor(color);
    if (engine::Text* rarity = RarityText.Get())
        rarity->SetColor(color);
    BoxRareWidget::Init(row);
}

void BoxRarePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void BoxRarePanel::Init(const DataChest& chest, bool arena) {
    if (engine::Text* name = NameText.Get()) {
        const std::string* shown = GameProperties::ChestNames().Find(chest.ChestType);
        name->SetText(arena || !shown ? std::string(engine::EnumDisplayName(chest.ChestType)) : *shown);
    }
    engine::Transform* parent = RowsParent.Get();
    if (!parent || !instantiator_ || !context_)
        return;
    for (const DataChestProperties& row : chest.Properties) {
        const engine::Template* t = row.isBlueprint ? BlueprintRowTemplate : RowTemplate;
        if (!t)
            continue;
        engine::GameObject* made = instantiator_->Instantiate(*t, *context_, &parent->GetGameObject());
        // Init is virtual, so a blueprint row found through the base type colours its texts as
        // well.
        if (auto* widget = made ? made->GetComponent<BoxRareWidget>() : nullptr)
            widget->Init(row);
    }
}

}  // namespace game
