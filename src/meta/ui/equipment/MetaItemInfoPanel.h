#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "meta/equipment/DataEquip.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class MetaCharacterEquipService;
class MetaItemWidget;
class StatBoxWidget;
class SwitchSpritesWithIcon;

// One arena item's window: its rarity and stars, its stats against the worn item of its slot, its
// properties, the wear or remove button and the upgrade button.
class MetaItemInfoPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<ButtonWithText> WearButton;
    engine::Handle<engine::Button> UpgradeButton;
    engine::Handle<engine::Text> ItemName;
    engine::Handle<engine::Text> RarityType;
    engine::Handle<engine::Text> RarityTypeSymbol;
    engine::Handle<MetaItemWidget> ItemWidget;
    engine::Handle<engine::Image> Frame;
    engine::Handle<SwitchSpritesWithIcon> SwitchSprite;
    engine::Handle<engine::Text> Level;
    // Star i stands for rarity i.
    std::vector<engine::Handle<engine::GameObject>> Stars;
    std::vector<engine::Handle<StatBoxWidget>> StatBoxWidgets;
    engine::Handle<engine::Transform> PropertyWidgetContent;
    // A PropertyInfoPanelWidget at its root; owned by the resources.
    const engine::Template* PropertyTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;
    using WindowsWithContent::Init;
    void Init(MetaCharacterEquipService& service, const DataEquipPtr& item);
    const DataEquipPtr& DataItem() const { return _dataItem; }

protected:
    void OnDisable() override;

private:
    void ShowStars();
    void UpdateStatBoxes();
    void CreateProperties();

    MetaCharacterEquipService* _customizeService = nullptr;
    DataEquipPtr _dataItem;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::Subscription upgraded_;
};

}  // namespace game
