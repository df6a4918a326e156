#pragma once

#include <vector>

#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/WorkshopType.h"
#include "level/workshops/DataOrder.h"

namespace engine {
class Engine;
class IRandom;
}  // namespace engine

namespace game {

class GameData;
class WorkShopCreator;
struct DataScene;

// Decides what the level's customers may order and how many items.
class OrderService : public engine::IInitializable {
public:
    // Redraws that can never succeed stop after this many draws.
    static constexpr int kMaxDraws = 64;

    // Draws from the engine's random source, whichever it holds at the time.
    OrderService(GameData& gameData, const DataScene& dataScene, engine::Engine& engine)
        : _gameData(gameData), _dataScene(dataScene), engine_(&engine) {}
    OrderService(GameData& gameData, const DataScene& dataScene, engine::IRandom& random)
        : _gameData(gameData), _dataScene(dataScene), random_(&random) {}

    // Sorts the scene's purchase spots by production time once.
    void Initialize() override;

    // The weighted draw: the k-th fastest orderable product weighs 1/(k+1). None when nothing is
    // orderable.
    WorkshopType GetOrder();
    // The product of a new order; none when nothing is orderable, or when a weapon is asked for and
    // none is orderable. While a favourite product runs, the favourite dominates.
    const DataOrder* GetDataOrder(bool useOnlyWeapons);
    // Items of a new shop order: 1, 2 or 3.
    int GetOrderCount();
    // Some orderable product is not armour.
    bool HasWeapons() const;

    // Makes the record's product orderable, unless it is already.
    void AddOrder(const DataOrder& order);

    // The favourite product; None while none runs.
    WorkshopType ActiveWorkshopType = WorkshopType::None;

private:
    bool IsWeapon(const DataOrder& order) const;
    engine::IRandom& Random() const;

    GameData& _gameData;
    const DataScene& _dataScene;
    engine::Engine* engine_ = nullptr;
    engine::IRandom* random_ = nullptr;
    std::vector<const WorkShopCreator*> _workShopCreators;
    bool sorted_ = false;
};

}  // namespace game
