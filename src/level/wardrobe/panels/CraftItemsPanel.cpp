/*
 * Builds a blueprint's ingredient cards under the content transform and marks the owned ones. The
 * panel looks up each ingredient's record in the service, instantiates a card from the template
 * and hands it the record with an owned flag. The flag comes from comparing two lists position by
 * position, so their order matters.
 */
#include "level/wardrobe/panels/CraftItemsPanel.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "infrastructure/shared/GameExtensions.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/DataItem.h"

namespace game {

void CraftItemWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void CraftItemWidget::Init(const DataItem& ingredient, bool owned) {
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(ingredient.Icon()));
    if (engine::Image* frame = Frame.Get())
        frame->SetColor(GameExtensions::GetItemColor(ingredient.RarityType(), false));
    // An owned ingredient is faded to 0.7 and one still missing stays at full opacity, so the
    // missing ones stand out.
    if (engine::CanvasGroup* group = CanvasGroup.Get())
        group->SetAlpha(owned ? kOwnedAlpha : 1.0f);
    if (engine::GameObject* check = CheckMark.Get())
        check->SetActive(owned);
}

void CraftItemsPanel::Inject(const engine::Resolver& resolver) {
    _customizeService = resolver.TryResolve<CustomizeService>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

// Builds nothing unless the content, the template and all three injected objects are present, so
// Inject must come first.
void CraftItemsPanel::Init(const std::vector<ItemType>& ingredients, const std::vector<ItemType>& needed) {
    engine::Transform* content = Content.Get();
    if (!content || !IngredientTemplate || !instantiator_ || !context_ || !_customizeService)
        return;
    for (size_t i = 0; i < ingredients.size(); ++i) {
        const DataItem* record = _customizeService->GetItem(ingredients[i]);
        // An ingredient without a record gets no card, but i still advances, so later ingredients
        // keep their own entry in needed. Cards() can therefore be shorter than the ingredient
        // list.
        if (!record)
            continue;
        engine::GameObject* made =
            instantiator_->Instantiate(*IngredientTemplate, *context_, &content->GetGameObject());
        CraftItemWidget* card = made ? made->GetComponent<CraftItemWidget>() : nullptr;
        if (!card)
            continue;
        // For ingredients {hat, crown, hat} and needed {hat, shoes}, only card 0 is owned: entry 1
        // differs and entry 2 does not exist.
        card->Init(*record, i < needed.size() && needed[i] == ingredients[i]);
        cards_.emplace_back(card);
    }
}

}  // namespace game
