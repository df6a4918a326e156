#include "level/clothes/CashierHeaddress.h"

#include <algorithm>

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
    engine::GameObject* made =
        instantiator_->Instantiate(*headdress, *context_, body ? &body->GetGameObject() : &GetGameObject());
    if (made)
        made->SetLayer(GetGameObject().Layer());
}

void CashierHeaddress::Start() {
    if (!_dataScene || _dataScene->EventType != GameEventType::None)
        return;
    const LocationType location = SaveLoadService::Storage().GeneralData->CurrentLocation;
    const auto found = std::find_if(Headdresses.begin(), Headdresses.end(),
                                    [&](const DataHeaddress& h) { return h.LocationType == location; });
    if (found != Headdresses.end())
        Put(found->Headdress);
}

void CashierEventHeaddress::Start() {
    if (!_dataScene || _dataScene->EventType == GameEventType::None)
        return;
    const GameEventType event = SaveLoadService::Storage().GeneralData->CurrentEvent;
    const auto found = std::find_if(Headdresses.begin(), Headdresses.end(),
                                    [&](const DataHeaddress& h) { return h.EventType == event; });
    if (found != Headdresses.end())
        Put(found->Headdress);
}

}  // namespace game
