/*
 * Puts one fixed headdress on a staff model at start. The two components split the work by the
 * scene's event type: the location kind acts when it is None, the event kind otherwise. Whichever
 * acts searches its list for the key held in the save and hands the found template to the shared
 * base.
 */
#include "level/clothes/CashierHeaddress.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"

namespace game {

void HeaddressBase::Inject(const engine::Resolver& resolver) {
    _dataScene = resolver.TryResolve<DataScene>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void HeaddressBase::Put(const engine::Template* headdress) {
    if (!headdress || !instantiator_ || !context_)
        return;
    engine::Transform* body = Body.Get();
    // Without a body the headdress becomes a child of this object instead.
    engine::GameObject* made =
        instantiator_->Instantiate(*headdress, *context_, body ? &body->GetGameObject() : &GetGameObject());
    if (made)
        made->SetLayer(GetGameObject().Layer());
}

void CashierHeaddress::Start() {
    // Without scene data neither kind puts anything on.
    if (!_dataScene || _dataScene->EventType != GameEventType::None)
        return;
    PutFirst(Headdresses, &DataHeaddress::LocationType,
             SaveLoadService::Storage().GeneralData->CurrentLocation);
}

void CashierEventHeaddress::Start() {
    if (!_dataScene || _dataScene->EventType == GameEventType::None)
        return;
    PutFirst(Headdresses, &DataHeaddress::EventType, SaveLoadService::Storage().GeneralData->CurrentEvent);
}

}  // namespace game
