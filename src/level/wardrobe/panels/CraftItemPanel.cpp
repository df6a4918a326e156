/*
 * Fills a blueprint's window and wires its close, info and forge taps. Init asks the service's
 * CheckCraft once, and that single answer marks the ingredient cards, decides the forge button's
 * state and is passed on by the forge tap. Inject has to run before Init, or the icon is not set.
 */
#include "level/wardrobe/panels/CraftItemPanel.h"

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "level/wardrobe/panels/CraftItemsPanel.h"

namespace game {

void CraftItemPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void CraftItemPanel::Init(CustomizeService& customizeService, const DataItemPtr& blueprint) {
    _customizeService = &customizeService;
    _dataItem = blueprint;
    // Hooked before the null check, so a window given no blueprint still gets its close tap.
    CloseOnTap(CloseButton, *this);
    if (!blueprint)
        return;
    if (engine::Text* name = Name.Get())
        name->SetText(engine::EnumDisplayName(blueprint->Type));
    if (engine::Text* rarity = Rarity.Get()) {
        rarity->SetText(fmt::format("{0} blueprint", engine::EnumName(blueprint->RarityType())));
        rarity->SetColor(GameExtensions::GetItemColor(blueprint->RarityType(), false));
    }
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(blueprint->Icon()));
    const std::vector<ItemType>& ingredients = blueprint->BlueprintItems();
    const std::vector<ItemType> needed = customizeService.CheckCraft(ingredients);
    if (engine::Button* info = InfoButton.Get())
        AudioExtensions::ClickWithSound(*info, [service = &customizeService, blueprint] {
            service->CreateItemInfoPanel(blueprint, true);
        });
    // The tap keeps its own copy of the needed list, so it passes what CheckCraft gave when Init
    // ran. The service is held as a plain pointer and must outlive the button's taps.
    if (engine::Button* forge = ForgeButton.Get())
        AudioExtensions::ClickWithSound(*forge, [service = &customizeService, needed, blueprint] {
            service->CraftItem(needed, blueprint);
        });
    if (game::CraftItemsPanel* list = CraftItemsPanel.Get())
        list->Init(ingredients, needed);
    // Ingredients {hat, crown} with needed {hat, crown} give Active; a missing or different entry
    // gives Inactive. The field is set even without a switcher, so ForgeState() still answers.
    forgeState_ = needed == ingredients ? ButtonStateType::Active : ButtonStateType::Inactive;
    if (game::ButtonStateSwitcher* state = ButtonStateSwitcher.Get())
        state->Switch(forgeState_);
}

}  // namespace game
