#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "infrastructure/enums/SpriteId.h"
#include "infrastructure/enums/UIContainerId.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/helpers/IUpgradeArrowFactory.h"

namespace engine {
class Transform;
}

namespace game {

class DataWorkshop;
class IBoostEffectWidget;
class IWorkshopBonusWidget;
class OrderMoneyWidget;
class StaticDataService;
class UIManager;
class WindowBase;
class WorkShopCreator;
class Workshop;
struct DataScene;

// The level's workshop service: opens the workshop cards and world widgets through the window
// manager, looks up workshop records, and walks the scene's purchase spots and built workshops.
// A card whose window is not made, or is not of the card's class, leaves the operation without it.
class WorkshopService : public IUpgradeArrowFactory {
public:
    WorkshopService(UIManager& uiManager, StaticDataService& staticData, const DataScene& dataScene);

    // The level analytics of workshop upgrades, stars and slots.
    void Upgrade(const DataWorkshop& data, double cost);
    void StarAchieved(const DataWorkshop& data, int previousSlotCount);
    void SlotActivated(const DataWorkshop& data);

    // The buy card of the spot at its position; buying builds the spot's workshop, not forced.
    void CreateWorkshopPanel(WorkShopCreator& creator);
    void CreateUpgradeWorkshopPanel(const DataWorkshop& data, engine::Vector3 position);
    // A money label drawn behind its siblings, following the target; none when not made.
    OrderMoneyWidget* CreateItemMoneyWidget(double money, engine::Transform& target,
                                            WindowId id = WindowId::OrderMoneyWidget);
    IBoostEffectWidget* CreateBoostEffectWidget(engine::Vector3 position, SpriteId sprite);
    IWorkshopBonusWidget* CreateWorkshopBonusWidget(const std::string& text, engine::Transform& parent);
    IUpgradeArrow* CreateUpgradeArrow(UIContainerId layer) override;
    IUpgradeArrow* CreateUpgradeArrow(engine::Transform& parent) override;

    // The type has a saved level: its workshop is built.
    bool CheckWorkshop(WorkshopType type) const;
    const DataWorkshop* GetDataWorkshop(WorkshopType type) const;
    // The record of the scene's first purchase spot of the type; none when there is none.
    const DataWorkshop* GetSceneDataWorkshop(WorkshopType type) const;
    // The records of every purchase spot, fastest production first, equal times in scene order.
    std::vector<const DataWorkshop*> GetSceneDataWorkshops() const;
    // Every other built workshop's and purchase spot's card is meant closed.
    void TryCloseWorkshopPanels(const Workshop& except);
    void TryCloseWorkshopCreationPanels(const WorkShopCreator& except);
    // The profit of every built workshop of the scene.
    double GetAllProfit() const;

private:
    std::vector<WorkShopCreator*> Spots() const;
    // Whether the window has a record; a missing one is reported once.
    bool HasWindow(WindowId id);
    // The window as T; one of another class is closed again.
    template <typename T>
    T* As(WindowBase* window);

    UIManager& _uiManager;
    StaticDataService& _staticDataService;
    const DataScene& _dataScene;
    std::set<WindowId> reportedMissing_;
};

}  // namespace game
