#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/helpers/Point.h"
#include "infrastructure/input/IClickable.h"

namespace game {

class BoostEffect;
class Booster;
class DataWorkshop;
class GameData;
class Workshop;

// One production slot of a workshop, where one staff member at a time makes one product. Free
// slots wait on the order board; a staff member takes one off before walking there.
class CreationPoint : public Point, public IClickable {
public:
    // Where the producing staff member stands.
    engine::Handle<engine::Transform> CashierTarget;
    // The slot's animated model.
    engine::Handle<engine::Animator> Animatior;
    // Shows the producing member's fired boosts when a product is done.
    engine::Handle<game::BoostEffect> BoostEffect;

    void Inject(const engine::Resolver& resolver) override;

    // Joins the workshop and the free slots of the board; turns the model by the record's offset.
    void Init(Workshop& workshop);
    // The producing member's boost holder and its place, for the boost icons.
    void InitEffects(Booster& booster);
    // Makes one product in that many seconds of game time (a wait of 0 lasts one frame), raises
    // Created, shows the fired boosts, reports the crafted item to the league and frees the slot.
    void Create(float seconds);
    // The working animation.
    void Play();
    // Back to the resting animation.
    void Stop();
    // Taps on a slot are taps on its workshop.
    void OnClick() override;

    Workshop* GetWorkshop() const;
    // The type of its workshop's record; None before Init.
    WorkshopType OrderType() const;

    // One product is finished; the slot is still off the free list.
    engine::Event<const DataWorkshop&>& Created() { return created_; }

private:
    engine::Routine Produce(float seconds);

    GameData* _gameData = nullptr;
    engine::Handle<Workshop> _workshop;
    engine::Event<const DataWorkshop&> created_;
};

}  // namespace game
