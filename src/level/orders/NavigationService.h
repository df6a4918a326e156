#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace game {

class CreationPoint;
class GameData;
class Order;

// Pairs accepted orders with free production slots.
class NavigationService {
public:
    explicit NavigationService(GameData& gameData) : _gameData(gameData) {}

    // The first accepted order, oldest first, that some free slot makes as its next step, and the
    // first such slot; none and none when no pair matches.
    CreationPoint* FindCreationPoint(std::shared_ptr<Order>& order);
    // The first free slot that makes the order's next step.
    CreationPoint* FindCreationPoint(const Order& order);
    void TryGoToTarget(engine::Transform& target) { targetClicked_.Raise(target); }

    engine::Event<engine::Transform&>& TargetClicked() { return targetClicked_; }

private:
    GameData& _gameData;
    engine::Event<engine::Transform&> targetClicked_;
};

}  // namespace game
