/*
 * Fills the chooser with cards in two passes: first it creates them all as empty places, then it
 * gives the leading ones a product. Inject must come before Init, since Init needs the factory
 * made there. Choosing is left to the cards, and GetWidget finds the card of a given product.
 */
#include "level/favorite/FavoriteProductPanel.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/favorite/FavoriteProductWidget.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkshopService.h"

namespace game {

void FavoriteProductPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    factory_ = InjectingFactory::From(resolver);
}

void FavoriteProductPanel::Start() {
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<FavoriteProductPanel>(this)] {
            if (FavoriteProductPanel* p = self.Get())
                p->Close();
        });
}

void FavoriteProductPanel::Init(ActiveSkillService& service, WorkshopService& workshopService) {
    engine::Transform* container = Container.Get();
    if (!container || !WidgetTemplate || !factory_) {
        engine::Console::LogError("FavoriteProductPanel: the window lacks its card container or template");
        return;
    }
    const std::vector<const DataWorkshop*> records = workshopService.GetSceneDataWorkshops();
    // Five records give 8 cards, three of them empty; eleven records give 11.
    const size_t count = std::max(kMinCards, records.size());
    // Each card is named after its product, a repeat with "_2", "_3"...
    std::map<WorkshopType, int> named;
    for (size_t i = 0; i < count; ++i) {
        auto* card = factory_->CreateFromTemplate<FavoriteProductWidget>(*WidgetTemplate, container);
        if (!card)
            break;
        card->Init();
        const WorkshopType type = i < records.size() ? records[i]->Type : WorkshopType::None;
        // Empty places count under None, so with three of them the second and third get "_2" and
        // "_3".
        const int same = ++named[type];
        card->GetGameObject().SetName("FavoriteProduct_" + engine::EnumToString(type) +
                                      (same > 1 ? "_" + std::to_string(same) : std::string()));
        widgets_.emplace_back(card);
    }
    // Creation may have broken off early, so both lengths are checked. Cards were added in order,
    // so an index means the same place in both lists.
    for (size_t i = 0; i < records.size() && i < widgets_.size(); ++i) {
        if (FavoriteProductWidget* card = widgets_[i].Get())
            card->Init(service, *records[i]);
    }
}

engine::Transform* FavoriteProductPanel::GetWidget(WorkshopType type) const {
    for (const auto& handle : widgets_) {
        // Empty cards have the type None, so None is ruled out and finds no card; of repeated
        // products the first card is returned.
        if (FavoriteProductWidget* card = handle.Get();
            card && card->Type() == type && type != WorkshopType::None)
            return &card->GetTransform();
    }
    return nullptr;
}

}  // namespace game
