#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "infrastructure/enums/WorkshopType.h"

namespace engine {
class ResourceStore;
}

namespace game {

class ActiveSkillService;
class DataWorkshop;

// A card of the favourite-product chooser: a product of the shop, chosen with a tap while it can be
// ordered; a card without a product is an empty place.
class FavoriteProductWidget : public engine::Component {
public:
    static constexpr float kDimmedAlpha = 0.6f;

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::CanvasGroup> CanvasGroup;

    void Inject(const engine::Resolver& resolver) override;

    // An empty card.
    void Init();
    void Init(ActiveSkillService& service, const DataWorkshop& data);
    WorkshopType Type() const { return type_; }

private:
    void SetInteractable(bool interactable);

    ActiveSkillService* _activeSkillService = nullptr;  // the scene's, which outlives the window
    engine::ResourceStore* store_ = nullptr;
    WorkshopType type_ = WorkshopType::None;
};

}  // namespace game
