#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

// One item of the forge's result window: name, rarity, its positive stats against the item worn in
// its slot, and its properties, locked above its rarity.
class MetaForgeItemInfoPanel : public engine::Component {
public:
    engine::Handle<engine::Text> ItemName;
    engine::Handle<engine::Text> RarityType;
    engine::Handle<engine::Text> RarityTypeSymbol;
    engine::Handle<MetaItemWidget> ItemWidget;
    engine::Handle<engine::Image> Frame;
    std::vector<engine::Handle<StatBoxWidget>> StatBoxWidgets;
    engine::Handle<engine::Transform> PropertyWidgetContent;
    const engine::Template* PropertyTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;
    void Init(MetaCharacterEquipService& service, const DataEquipPtr& item);

private:
    void ShowStats(MetaCharacterEquipService& service, const DataEquip& item);

    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    DataEquipPtr _dataItem;
};

// The forge's result window: the worn item (when there is one), an arrow and the new item; Wear
// wears the new one, Take keeps it in the inventory.
class MetaForgeMakePanel : public WindowsWithContent {
public:
    const engine::Template* ItemPanelTemplate = nullptr;
    engine::Handle<engine::GameObject> ArrowIcon;
    engine::Handle<engine::Button> Wear;
    engine::Handle<engine::Button> Take;
    engine::Handle<engine::Transform> Panels;

    void Inject(const engine::Resolver& resolver) override;
    engine::Button* WearButton() const { return Wear.Get(); }
    using WindowsWithContent::Init;
    void Init(MetaCharacterEquipService& service, const DataEquipPtr& item, const DataEquipPtr& worn);

private:
    void CreateItemPanel(MetaCharacterEquipService& service, const DataEquipPtr& item, const char* name);

    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
};

}  // namespace game
