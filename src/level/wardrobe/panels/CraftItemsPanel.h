#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "infrastructure/enums/ItemType.h"

namespace engine {
class Context;
class ResourceStore;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class CustomizeService;
class DataItem;

// One ingredient of a blueprint: its icon and rarity frame, checked and faded when it is owned.
class CraftItemWidget : public engine::Component {
public:
    static constexpr float kOwnedAlpha = 0.7f;

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::GameObject> CheckMark;
    engine::Handle<engine::CanvasGroup> CanvasGroup;

    void Inject(const engine::Resolver& resolver) override;
    void Init(const DataItem& ingredient, bool owned);

private:
    engine::ResourceStore* store_ = nullptr;
};

// The ingredient cards of a blueprint, in order.
class CraftItemsPanel : public engine::Component {
public:
    engine::Handle<engine::Transform> Content;
    const engine::Template* IngredientTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;
    // Ingredient i counts as owned when entry i of the needed list is it.
    void Init(const std::vector<ItemType>& ingredients, const std::vector<ItemType>& needed);

    const std::vector<engine::Handle<CraftItemWidget>>& Cards() const { return cards_; }

private:
    CustomizeService* _customizeService = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    std::vector<engine::Handle<CraftItemWidget>> cards_;
};

}  // namespace game
