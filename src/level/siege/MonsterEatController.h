#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "level/siege/TransformationController.h"

namespace game {

// The monster bread winners feed: every feeder stands at the current form's point, and while the
// monster eats the next one waits.
class MonsterEatController : public TransformationController {
public:
    std::string _eat = "Eat";

    engine::Transform* GetPoint(Customer& customer) override;
    void Action(Customer& customer) override;

protected:
    void OnTransformated() override;

private:
    engine::Routine Eat();
};

}  // namespace game
