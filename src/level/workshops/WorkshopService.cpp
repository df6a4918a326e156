/*
 * Opens workshop cards and world widgets, and answers questions about the scene's workshops. The
 * window methods share one path: HasWindow tests for a record, the UI manager creates the window,
 * As casts it to the expected interface, and Init fills it where the interface has one. A failure
 * on the way ends in a null result or an early return. The scene queries and closing methods walk
 * the list that Spots builds afresh from the scene data.
 */
#include "level/workshops/WorkshopService.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/DataWindow.h"
#include "infrastructure/windows/UIManager.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkShopCreator.h"
#include "level/workshops/Workshop.h"
#include "level/workshops/WorkshopWindows.h"

namespace game {

WorkshopService::WorkshopService(UIManager& uiManager, StaticDataService& staticData,
                                 const DataScene& dataScene)
    : _uiManager(uiManager), _staticDataService(staticData), _dataScene(dataScene) {}

// The level analytics service sends these once it exists.
void WorkshopService::Upgrade(const DataWorkshop&, double) {}
void WorkshopService::StarAchieved(const DataWorkshop&, int) {}
void WorkshopService::SlotActivated(const DataWorkshop&) {}

bool WorkshopService::HasWindow(WindowId id) {
    if (_staticDataService.GetData<DataWindow>(id))
        return true;
    // insert reports true only the first time an id is added, so a window that is asked for again
    // and again logs one warning per service object.
    if (reportedMissing_.insert(id).second)
        engine::Console::LogWarning("WorkshopService: no window record for " + engine::EnumToString(id) +
                                    "; it is not shown");
    return false;
}

template <typename T>
T* WorkshopService::As(WindowBase* window) {
    if (!window)
        return nullptr;
    // The card interfaces don't derive from WindowBase, so this casts sideways and works only if
    // the window's class implements both. A null window was already turned away, so reaching the
    // error means a window is open and has to be closed.
    if (auto* typed = dynamic_cast<T*>(window))
        return typed;
    engine::Console::LogError("WorkshopService: the window " + engine::EnumToString(window->Id()) +
                              " is not of the class it stands for; it is closed");
    window->Close();
    return nullptr;
}

void WorkshopService::CreateWorkshopPanel(WorkShopCreator& creator) {
    const DataWorkshop* data = creator.DataWorkshop();
    if (!data || !HasWindow(WindowId::BuyWorkshopPanel))
        return;
    auto* card =
        As<IBuyWorkshopWidget>(_uiManager.CreateWindow(WindowId::BuyWorkshopPanel, UIContainerId::None));
    if (!card)
        return;
    // The action may run long after this call, so it holds a handle and asks it again on use. If
    // the spot is gone by then, buying does nothing here.
    engine::Handle<WorkShopCreator> spot(&creator);
    card->Init(
        *data,
        [spot] {
            if (WorkShopCreator* s = spot.Get())
                s->CreateWorkShop(false);
        },
        creator.GetTransform().Position());
}

void WorkshopService::CreateUpgradeWorkshopPanel(const DataWorkshop& data, engine::Vector3 position) {
    if (!HasWindow(WindowId::UpgradeWorkshopPanel))
        return;
    if (auto* card = As<IUpgradeWorkshopWidget>(
            _uiManager.CreateWindow(WindowId::UpgradeWorkshopPanel, UIContainerId::None)))
        card->Init(data, position, *this);
}

OrderMoneyWidget* WorkshopService::CreateItemMoneyWidget(double money, engine::Transform& target,
                                                         WindowId id) {
    if (!HasWindow(id))
        return nullptr;
    WindowBase* window = _uiManager.CreateWindow(id, UIContainerId::None);
    auto* label = As<OrderMoneyWidget>(window);
    if (!label)
        return nullptr;
    window->GetTransform().SetAsFirstSibling();
    label->Init(money, target);
    return label;
}

IBoostEffectWidget* WorkshopService::CreateBoostEffectWidget(engine::Vector3 position, SpriteId sprite) {
    if (!HasWindow(WindowId::BoostEffectWidget))
        return nullptr;
    // The window is kept beside the typed pointer because IBoostEffectWidget offers only Init, and
    // the sibling order is set through the window's transform.
    WindowBase* window = _uiManager.CreateWindow(WindowId::BoostEffectWidget, UIContainerId::None);
    auto* widget = As<IBoostEffectWidget>(window);
    if (!widget)
        return nullptr;
    window->GetTransform().SetAsFirstSibling();
    widget->Init(position, SpriteExtensions::Get(sprite));
    return widget;
}

IWorkshopBonusWidget* WorkshopService::CreateWorkshopBonusWidget(const std::string& text,
                                                                 engine::Transform& parent) {
    if (!HasWindow(WindowId::WorkshopBonusWidget))
        return nullptr;
    auto* widget = As<IWorkshopBonusWidget>(_uiManager.CreateWindow(WindowId::WorkshopBonusWidget, parent));
    if (widget)
        widget->Init(text);
    return widget;
}

IUpgradeArrow* WorkshopService::CreateUpgradeArrow(UIContainerId layer) {
    if (!HasWindow(WindowId::UpgradeArrowWidget))
        return nullptr;
    return As<IUpgradeArrow>(_uiManager.CreateWindow(WindowId::UpgradeArrowWidget, layer));
}

IUpgradeArrow* WorkshopService::CreateUpgradeArrow(engine::Transform& parent) {
    if (!HasWindow(WindowId::UpgradeArrowWidget))
        return nullptr;
    return As<IUpgradeArrow>(_uiManager.CreateWindow(WindowId::UpgradeArrowWidget, parent));
}

// Asks the save, not the scene, so the answer doesn't depend on a spot holding a live Workshop,
// unlike GetAllProfit and TryCloseWorkshopPanels.
bool WorkshopService::CheckWorkshop(WorkshopType type) const {
    return SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Contains(type);
}

const DataWorkshop* WorkshopService::GetDataWorkshop(WorkshopType type) const {
    return _staticDataService.GetData<DataWorkshop>(type);
}

// Leaves out handles that no longer give an object and keeps the scene's order, which decides the
// first match in GetSceneDataWorkshop and the order of ties in GetSceneDataWorkshops. The pointers
// are meant for use at once, not for storing.
std::vector<WorkShopCreator*> WorkshopService::Spots() const {
    std::vector<WorkShopCreator*> spots;
    for (const auto& handle : _dataScene.WorkShopBase) {
        if (WorkShopCreator* spot = handle.Get())
            spots.push_back(spot);
    }
    return spots;
}

const DataWorkshop* WorkshopService::GetSceneDataWorkshop(WorkshopType type) const {
    for (WorkShopCreator* spot : Spots()) {
        if (spot->DataWorkshop() && spot->DataWorkshop()->Type == type)
            return spot->DataWorkshop();
    }
    return nullptr;
}

// Spots without a record are left out, and two spots that share a record list it twice. Production
// times 5, 2, 5 come out as 2, 5, 5, with the two fives in scene order thanks to the stable sort.
std::vector<const DataWorkshop*> WorkshopService::GetSceneDataWorkshops() const {
    std::vector<const DataWorkshop*> records;
    for (WorkShopCreator* spot : Spots()) {
        if (spot->DataWorkshop())
            records.push_back(spot->DataWorkshop());
    }
    std::stable_sort(records.begin(), records.end(), [](const DataWorkshop* a, const DataWorkshop* b) {
        return a->ProductionTime() < b->ProductionTime();
    });
    return records;
}

void WorkshopService::TryCloseWorkshopPanels(const Workshop& except) {
    for (WorkShopCreator* spot : Spots()) {
        Workshop* workshop = spot->GetWorkshop();
        // Compared by address, so only this very workshop is spared. Spots with nothing built are
        // passed over.
        if (workshop && workshop != &except)
            workshop->OnEmptyClick();
    }
}

void WorkshopService::TryCloseWorkshopCreationPanels(const WorkShopCreator& except) {
    for (WorkShopCreator* spot : Spots()) {
        if (spot != &except)
            spot->OnEmptyClick();
    }
}

// Spots without a workshop or record add nothing, so profits of 10 and 25 with an unbuilt spot
// between them give 35, and a scene with nothing built gives 0.
double WorkshopService::GetAllProfit() const {
    double sum = 0;
    for (WorkShopCreator* spot : Spots()) {
        const Workshop* workshop = spot->GetWorkshop();
        if (workshop && workshop->Data())
            sum += workshop->Data()->Profit();
    }
    return sum;
}

}  // namespace game
