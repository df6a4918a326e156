#pragma once

#include "level/workshops/DataOrder.h"

namespace game {

class GameData;

// Decides what the level's customers may order.
class OrderService {
public:
    explicit OrderService(GameData& gameData) : _gameData(gameData) {}

    // Makes the record's product orderable, unless it is already.
    void AddOrder(const DataOrder& order);

private:
    GameData& _gameData;
};

}  // namespace game
