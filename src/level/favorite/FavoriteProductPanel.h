#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/factories/InjectingFactory.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class Template;
}

namespace game {

class ActiveSkillService;
class FavoriteProductWidget;
class WorkshopService;

// The favourite product's chooser: a card for every purchase spot of the scene, fastest production
// first, and empty places up to eight cards.
class FavoriteProductPanel : public WindowsWithContent {
public:
    static constexpr size_t kMinCards = 8;

    engine::Handle<engine::Transform> Container;
    // Owned by the resources, which outlive every scene.
    const engine::Template* WidgetTemplate = nullptr;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

    using WindowsWithContent::Init;
    void Init(ActiveSkillService& service, WorkshopService& workshopService);
    // The card showing the product; none when there is none.
    engine::Transform* GetWidget(WorkshopType type) const;
    const std::vector<engine::Handle<FavoriteProductWidget>>& Widgets() const { return widgets_; }

protected:
    void Start() override;

private:
    std::unique_ptr<InjectingFactory> factory_;
    std::vector<engine::Handle<FavoriteProductWidget>> widgets_;
};

}  // namespace game
