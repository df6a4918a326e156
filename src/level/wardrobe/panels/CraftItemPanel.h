/*
 * Declares the window that shows one blueprint and offers to forge it. The handles are the
 * window's parts, and Init skips a part whose handle is empty. Inject supplies the sprite store,
 * then Init fills the window and settles the forge state.
 */
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ButtonStateType.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/wardrobe/DataItem.h"

namespace engine {
class ResourceStore;
}

namespace game {

class ButtonStateSwitcher;
class CraftItemsPanel;
class CustomizeService;

// A blueprint's window: its ingredients, owned or not, and the forge button that crafts it once
// every ingredient is owned.
class CraftItemPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Rarity;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Button> InfoButton;
    engine::Handle<engine::Button> ForgeButton;
    // The field has the name of its type and hides it inside the class, hence the game:: prefix
    // here and in the source.
    engine::Handle<game::ButtonStateSwitcher> ButtonStateSwitcher;
    engine::Handle<game::CraftItemsPanel> CraftItemsPanel;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

    using WindowsWithContent::Init;
    void Init(CustomizeService& customizeService, const DataItemPtr& blueprint);

    // None until Init has run with a blueprint.
    ButtonStateType ForgeState() const { return forgeState_; }
    const DataItemPtr& DataItem() const { return _dataItem; }

private:
    CustomizeService* _customizeService = nullptr;
    DataItemPtr _dataItem;
    engine::ResourceStore* store_ = nullptr;
    ButtonStateType forgeState_ = ButtonStateType::None;
};

}  // namespace game
