#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavAgent.h"
#include "infrastructure/helpers/Point.h"
#include "infrastructure/ticks/ITick.h"
#include "level/units/Unit.h"
#include "level/units/UnitAnimator.h"
#include "level/units/UnitBaseStateMachine.h"

namespace game {

struct DataScene;
class GameFactory;

// The machine of level units: ticked every frame while enabled, it runs the current state's
// update. Its states walk the unit with MovementPos and CurrentPoint.
class UnitStateMachine : public UnitBaseStateMachine, public ITick {
public:
    void Inject(const engine::Resolver& resolver) override;

    // From the unit's template.
    game::Unit* Unit() const { return _unit.Get(); }
    game::UnitAnimator* UnitAnimator() const { return _unitAnimator.Get(); }
    engine::NavAgent* MeshAgent() const { return _agent.Get(); }
    void SetUnit(game::Unit* unit) { _unit = unit; }
    void SetUnitAnimator(game::UnitAnimator* animator) { _unitAnimator = animator; }
    void SetMeshAgent(engine::NavAgent* agent) { _agent = agent; }

    // From the level's container; none where it binds none.
    const DataScene* SceneData() const { return _sceneData; }
    game::GameFactory* GameFactory() const { return _gameFactory; }

    // The point the unit walks to or stands at.
    engine::Handle<Point> CurrentPoint;
    // Where the next walk goes.
    engine::Vector3 MovementPos;

    void Idle();
    void SearchPoint();
    void GoToPoint();

    void Tick() override;

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
    void SetStartState() override;
    void Start() override;

private:
    engine::Handle<game::Unit> _unit;
    engine::Handle<game::UnitAnimator> _unitAnimator;
    engine::Handle<engine::NavAgent> _agent;
    const DataScene* _sceneData = nullptr;
    game::GameFactory* _gameFactory = nullptr;
};

}  // namespace game
