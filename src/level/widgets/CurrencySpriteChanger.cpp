/*
 * Sets the gold icon's sprite once, at Start, from the scene data taken in Inject; a later change
 * of the event type is not followed.
 */
#include "level/widgets/CurrencySpriteChanger.h"

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/scenes/DataScene.h"

namespace game {

void CurrencySpriteChanger::Inject(const engine::Resolver& resolver) {
    _dataScene = resolver.TryResolve<DataScene>();
}

void CurrencySpriteChanger::Start() {
    engine::Image* image = Image.Get();
    if (!image)
        image = GetGameObject().GetComponent<engine::Image>();
    if (!image)
        return;
    // Without scene data the world counts as an ordinary one.
    const bool eventWorld = _dataScene && _dataScene->EventType != GameEventType::None;
    image->SetSprite(SpriteExtensions::Get(eventWorld ? SpriteId::EventGoldCrop : SpriteId::GoldCrop));
}

}  // namespace game
