/*
 * Takes one production slot from free to busy and back, with the shared CreationPoints list
 * holding the free slots. Init adds the slot; Create starts a routine that plays the model, waits,
 * announces the product and puts the slot back. Create itself does not take the slot off the list,
 * so the caller must have done so, or the slot would end up listed twice.
 */
#include "level/workshops/CreationPoint.h"

#include <cmath>

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "level/boosts/BoostEffect.h"
#include "level/orders/GameData.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/Workshop.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

namespace {

constexpr const char* kLoop = "Loop";
constexpr const char* kIdle = "Idle";

// The result of fmod keeps the sign of its input: -90 stays -90 and becomes 270 here, while 450
// gives 90.
float NonNegativeDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void CreationPoint::Inject(const engine::Resolver& resolver) {
    _gameData = &resolver.Resolve<GameData>();
}

void CreationPoint::Init(Workshop& workshop) {
    _workshop = engine::Handle<Workshop>(&workshop);
    if (_gameData)
        _gameData->CreationPoints.emplace_back(this);
    GetTransform().SetLocalScale(engine::Vector3::One());
    engine::Animator* model = Animatior.Get();
    const DataWorkshop* data = workshop.Data();
    if (model && data) {
        engine::Transform& t = model->GetTransform();
        const engine::Vector3 e = t.LocalEulerAngles();
        // Only y takes the record's offset, and the sum is not wrapped again: -90 with an offset
        // of 100 is set as 370.
        t.SetLocalEulerAngles({NonNegativeDegrees(e.x), NonNegativeDegrees(e.y) + data->RotationYOffset(),
                               NonNegativeDegrees(e.z)});
    }
}

void CreationPoint::InitEffects(Booster& booster) {
    if (game::BoostEffect* effect = BoostEffect.Get())
        effect->Init(booster, CashierTarget.Get());
}

Workshop* CreationPoint::GetWorkshop() const {
    return _workshop.Get();
}

WorkshopType CreationPoint::OrderType() const {
    const Workshop* workshop = _workshop.Get();
    const DataWorkshop* data = workshop ? workshop->Data() : nullptr;
    return data ? data->Type : WorkshopType::None;
}

void CreationPoint::Create(float seconds) {
    StartRoutine(Produce(seconds));
}

engine::Routine CreationPoint::Produce(float seconds) {
    Play();
    co_await engine::WaitSeconds{seconds};
    Stop();
    // Looked up after the wait, since the workshop may be gone by then. In that case no event is
    // raised, but the slot is still freed.
    const Workshop* workshop = _workshop.Get();
    if (const DataWorkshop* data = workshop ? workshop->Data() : nullptr)
        created_.Raise(*data);
    if (game::BoostEffect* effect = BoostEffect.Get())
        effect->Show();
    LeaderboardTaskEvents::UpdateTask(SubTaskId::CraftingItems, 1);
    // The slot is listed again last, so the Created handlers run while it still counts as busy.
    if (_gameData)
        _gameData->CreationPoints.emplace_back(this);
}

void CreationPoint::Play() {
    if (engine::Animator* model = Animatior.Get())
        model->Play(kLoop);
}

void CreationPoint::Stop() {
    engine::Animator* model = Animatior.Get();
    if (!model)
        return;
    // The reset and the zero-length advance come before Play, so the resting animation does not
    // start from the pose in which the loop stopped.
    model->Rebind();
    model->Advance(0);
    model->Play(kIdle);
}

void CreationPoint::OnClick() {
    if (Workshop* workshop = _workshop.Get())
        workshop->OnClick();
}

}  // namespace game
