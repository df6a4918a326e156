/*
 * Takes a purchase spot from empty to built and keeps its slots filled with crates. Start restores
 * a workshop bought earlier, while a tap leads to the buy panel. Both ways of building go through
 * CreateWorkShop, which makes the workshop, announces it and calls CreatePresenter for the slots.
 * Later level-ups reach CreatePresenter through the record's event. Without a record the spot does
 * nothing, so the methods that need one check for it first.
 */
#include "level/workshops/WorkShopCreator.h"

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "level/orders/OrderService.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/Workshop.h"
#include "level/workshops/WorkshopPresenter.h"
#include "level/workshops/WorkshopService.h"

namespace game {

void WorkShopCreator::Inject(const engine::Resolver& resolver) {
    _workshopService = &resolver.Resolve<WorkshopService>();
    _gameFactory = &resolver.Resolve<GameFactory>();
    _orderService = &resolver.Resolve<OrderService>();
    _inputService = &resolver.Resolve<InputService>();
    _dataWorkshop = resolver.Resolve<StaticDataService>().GetData<game::DataWorkshop>(Type);
    if (!_dataWorkshop)
        engine::Console::LogError("WorkShopCreator: '" + GetGameObject().Name() + "' names the workshop " +
                                  engine::EnumToString(Type) + ", which has no record; the spot stays empty");
}

Workshop* WorkShopCreator::GetWorkshop() const {
    return _workshop.Get();
}

void WorkShopCreator::OnEnable() {
    if (!_dataWorkshop)
        return;
    if (IsFirstOrder && _orderService)
        _orderService->AddOrder(_dataWorkshop->DataOrder());
    // The record outlives the scene and the handler captures this object, so OnDisable has to drop
    // the subscription.
    upgraded_ = _dataWorkshop->Upgraded().Subscribe([this](WorkshopType type) { OnUpgraded(type); });
    if (_inputService)
        emptyClick_ = _inputService->EmptyClick().Subscribe([this] { OnEmptyClick(); });
}

void WorkShopCreator::OnDisable() {
    if (game::BuyInfo* hint = BuyInfo.Get())
        hint->Close();
    upgraded_.Reset();
    emptyClick_.Reset();
}

void WorkShopCreator::Start() {
    if (!_dataWorkshop)
        return;
    UpgradeData& upgrades = SaveLoadService::Storage().UpgradeData;
    // TryAdd keeps factors already saved. The starting values are neutral: GetProductionTime
    // ignores a 0, and a profit factor of 1 changes nothing.
    upgrades.ProductionTime.TryAdd(Type, 0);
    upgrades.Profit.TryAdd(Type, 1);
    const bool built = _workshopService && _workshopService->CheckWorkshop(Type);
    if (game::BuyInfo* hint = BuyInfo.Get())
        hint->Init([this] { return CanBuy(); });
    // Hiding comes before the rebuild, because CreateWorkShop shows these objects again.
    EnableObjects(false);
    if (built)
        CreateWorkShop(true);
}

bool WorkShopCreator::CanBuy() const {
    if (!_dataWorkshop)
        return false;
    // An entry in the saved levels is what marks a type as bought; Workshop::Init adds it.
    const bool built = SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Contains(Type);
    return SaveLoadService::Storage().MoneyData.Money >= _dataWorkshop->Price() && !built;
}

void WorkShopCreator::EnableObjects(bool enable) {
    for (const auto& handle : HidenObjects) {
        if (engine::GameObject* o = handle.Get())
            o->SetActive(enable);
    }
}

void WorkShopCreator::OnClick() {
    // The flag flips first, so the first tap opens the panel and the second only closes. A click
    // on empty space resets it, and the next tap opens again.
    _usePoint = !_usePoint;
    if (_workshopService)
        _workshopService->TryCloseWorkshopCreationPanels(*this);
    AudioExtensions::Play(GetEngine(), SoundId::Tap, 0.5f);
    if (_usePoint && _workshopService)
        _workshopService->CreateWorkshopPanel(*this);
}

void WorkShopCreator::CreateWorkShop(bool force) {
    // A second call while the workshop exists does nothing, so it is not built or announced twice.
    if (!_dataWorkshop || _workshop)
        return;
    engine::Transform& t = GetTransform();
    Workshop* workshop =
        WorkshopTemplate && _gameFactory
            ? _gameFactory->CreateWorkshop(*WorkshopTemplate, t.Position(), t.Rotation(), nullptr)
            : nullptr;
    if (!workshop) {
        engine::Console::LogError("WorkShopCreator: '" + GetGameObject().Name() +
                                  "' could not build its workshop; the spot stays empty");
        return;
    }
    _workshop = engine::Handle<Workshop>(workshop);
    EnableObjects(true);
    // Init runs before the events, so their handlers find the level entry and the product's order
    // in place.
    workshop->Init(*_dataWorkshop);
    created_.Raise(Type);
    increased_.Raise();
    CreatePresenter(force);
    // Only a successful build gets this far; after a failed one the spot stays visible and can
    // still be tapped.
    if (engine::Collider* tapArea = Collider.Get())
        tapArea->SetEnabled(false);
    if (engine::GameObject* square = Square.Get())
        square->SetActive(false);
}

void WorkShopCreator::CreatePresenter(bool force) {
    Workshop* workshop = _workshop.Get();
    if (!_dataWorkshop || !workshop)
        return;
    // With two slots allowed and three positions, only positions 0 and 1 are considered.
    const size_t slots = static_cast<size_t>(std::max(_dataWorkshop->GetBuildsCount(), 0));
    if (slots > Points.size())
        engine::Console::LogError("WorkShopCreator: '" + GetGameObject().Name() + "' has " +
                                  std::to_string(Points.size()) + " slot positions for " +
                                  std::to_string(slots) + " slots");
    bool made = false;
    for (size_t i = 0; i < slots && i < Points.size(); ++i) {
        engine::Transform* point = Points[i].Get();
        // A position with any child counts as taken, so calling this after each level-up does not
        // stack crates.
        if (!point || point->ChildCount() > 0 || !WorkshopPresenterTemplate || !_gameFactory)
            continue;
        WorkshopPresenter* crate = _gameFactory->CreatePresenter<WorkshopPresenter>(
            *WorkshopPresenterTemplate, point->Position(), point->Rotation(), point);
        if (!crate)
            continue;
        crate->SetWorkshop(workshop);
        // A forced crate opens at once without a tap, effect or sound, and does not count as newly
        // shown.
        if (force) {
            crate->Create();
        } else {
            crate->TrackCrateShown();
            made = true;
        }
    }
    // Reported once per call, however many crates were added.
    if (made && _workshopService)
        _workshopService->SlotActivated(*_dataWorkshop);
}

// The type can be ignored because the event comes from this spot's own record. Most level-ups add
// no star, and then the loop finds no new slot to fill.
void WorkShopCreator::OnUpgraded(WorkshopType) {
    CreatePresenter(false);
}

}  // namespace game
