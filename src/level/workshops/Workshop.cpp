/*
 * Sets up a built workshop and links it to its record. Init must follow Inject, since it registers
 * the product's order with the game data, and it also saves the first level. From then on a tap
 * toggles the upgrade panel, and each level-up of the record plays an effect at the sign.
 */
#include "level/workshops/Workshop.h"

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/orders/GameData.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/TableCreator.h"
#include "level/workshops/WorkshopService.h"

namespace game {

void Workshop::Inject(const engine::Resolver& resolver) {
    _gameData = &resolver.Resolve<GameData>();
    _workshopService = &resolver.Resolve<WorkshopService>();
    _inputService = &resolver.Resolve<InputService>();
    context_ = &resolver.Resolve<engine::Context>();
    instantiator_ = &resolver.Resolve<engine::TemplateInstantiator>();
}

void Workshop::OnEnable() {
    if (_inputService)
        emptyClick_ = _inputService->EmptyClick().Subscribe([this] { OnEmptyClick(); });
}

void Workshop::OnDisable() {
    emptyClick_.Reset();
    // The record outlives this object, so a handler left subscribed would be called on a destroyed
    // workshop.
    upgraded_.Reset();
}

void Workshop::Init(const DataWorkshop& data) {
    _data = &data;
    if (engine::WorldVisual* sign = Icon.Get())
        sign->SetSpriteName(data.Icon());
    upgraded_ = data.Upgraded().Subscribe([this](WorkshopType type) { OnUpgraded(type); });
    if (_gameData)
        _gameData->OrderList.TryAdd(data.Type, data.DataOrder());
    // TryAdd leaves a saved level alone, so a workshop restored at level 7 stays at 7 and a new
    // one gets 1.
    SaveLoadService::Storage().WorkshopData.WorkshopsLevels.TryAdd(data.Type, 1);
    if (game::TableCreator* table = TableCreator.Get())
        table->Init(IsDark);
    if (game::BuyInfo* hint = BuyInfo.Get())
        hint->Init([record = &data] { return record->CanByu(); });
}

void Workshop::OnClick() {
    // The flag decides between opening and only closing, and a click on empty space resets it.
    _useWorkshop = !_useWorkshop;
    AudioExtensions::Play(GetEngine(), SoundId::Tap, 0.5f);
    if (!_workshopService || !_data)
        return;
    _workshopService->TryCloseWorkshopPanels(*this);
    if (_useWorkshop) {
        // Without a panel point the card opens at the workshop's own position.
        const engine::Transform* point = PanelPosPoint.Get();
        _workshopService->CreateUpgradeWorkshopPanel(*_data,
                                                     point ? point->Position() : GetTransform().Position());
    }
}

void Workshop::OnUpgraded(WorkshopType) {
    if (!ParticleTemplate || !instantiator_ || !context_)
        return;
    const engine::WorldVisual* sign = Icon.Get();
    const engine::Vector3 at = sign ? sign->GetTransform().Position() : GetTransform().Position();
    // Without a parent the effect is independent of the workshop and the sign; it only takes the
    // position.
    instantiator_->Instantiate(*ParticleTemplate, *context_, nullptr, at, engine::Quaternion::Identity());
}

}  // namespace game
