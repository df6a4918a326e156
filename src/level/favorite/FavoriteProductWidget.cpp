/*
 * Shows one place of the chooser, either empty or with a product that a tap passes to the
 * service's Choice. The panel calls the plain Init on every new card, then the other Init on those
 * that get a product, which undoes the empty state.
 */
#include "level/favorite/FavoriteProductWidget.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/workshops/DataWorkshop.h"

namespace game {

void FavoriteProductWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void FavoriteProductWidget::SetInteractable(bool interactable) {
    if (engine::Button* button = Button.Get())
        button->SetInteractable(interactable);
    if (engine::CanvasGroup* group = CanvasGroup.Get())
        group->SetAlpha(interactable ? 1.0f : kDimmedAlpha);
}

void FavoriteProductWidget::Init() {
    type_ = WorkshopType::None;
    if (engine::Image* icon = Icon.Get())
        icon->GetGameObject().SetActive(false);
    if (engine::Button* button = Button.Get())
        button->RemoveAllClickListeners();
    SetInteractable(false);
}

void FavoriteProductWidget::Init(ActiveSkillService& service, const DataWorkshop& data) {
    _activeSkillService = &service;
    type_ = data.Type;
    if (engine::Image* icon = Icon.Get()) {
        icon->GetGameObject().SetActive(true);
        icon->SetSprite(store_ ? store_->FindSprite(data.Icon()) : nullptr);
    }
    // Asked once, when the card is filled; a later change in the orders doesn't reach the card.
    SetInteractable(service.CheckWorkshop(type_));
    if (engine::Button* button = Button.Get()) {
        // Filling the card again must leave one listener, or a tap would call Choice twice.
        button->RemoveAllClickListeners();
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<FavoriteProductWidget>(this)] {
            if (FavoriteProductWidget* w = self.Get(); w && w->_activeSkillService)
                w->_activeSkillService->Choice(w->type_);
        });
    }
}

}  // namespace game
