#include "infrastructure/factories/GameFactory.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/scene/Transform.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/workshops/CreationPoint.h"
#include "level/workshops/Workshop.h"
#include "level/workshops/WorkshopPresenter.h"

namespace game {

GameFactory::GameFactory(StaticDataService& staticData, DataScene& dataScene, engine::Context& context,
                         engine::TemplateInstantiator& instantiator)
    : factory_(staticData, context, instantiator), dataScene_(dataScene) {}

Workshop* GameFactory::CreateWorkshop(const engine::Template& t, engine::Vector3 position,
                                      engine::Quaternion rotation, engine::Transform* parent) {
    return factory_.CreateFromTemplate<Workshop>(t, position, rotation, parent);
}

CreationPoint* GameFactory::CreateWorkshopPoint(const engine::Template& t, engine::Vector3 position,
                                                engine::Quaternion rotation, engine::Transform* parent) {
    return factory_.CreateFromTemplate<CreationPoint>(t, position, rotation, parent);
}

WorkshopPresenter* GameFactory::CreatePresenter(const engine::Template& t, engine::Vector3 position,
                                                engine::Quaternion rotation, engine::Transform* parent) {
    return factory_.CreateFromTemplate<WorkshopPresenter>(t, position, rotation, parent);
}

engine::Vector3 GameFactory::PlayerPosition(engine::Vector2 offset) const {
    engine::Vector3 origin;
    if (const engine::Transform* spawn = dataScene_.CashierSpawnPoint.Get()) {
        origin = spawn->Position();
    } else {
        engine::Console::LogError("GameFactory: the scene has no cashier spawn point");
    }
    return origin + engine::Vector3(offset.x, 0, offset.y);
}

GameFactory::Pose GameFactory::NextCashierPose() {
    const auto& points = dataScene_.OrderPoint;
    const int count = static_cast<int>(points.size());
    const int number = cashierPointNumber_++;
    int index = count - number;
    if (count == 0) {
        engine::Console::LogError(
            fmt::format("GameFactory: cashier {} has no order point; the scene has none", number));
        return {};
    }
    if (index < 0) {
        engine::Console::LogWarning(
            fmt::format("GameFactory: cashier {} has no order point of its own ({} in the scene); it stands "
                        "at the last one",
                        number, count));
        index = count - 1;
    }
    const Point* point = points[static_cast<size_t>(index)].Get();
    if (!point) {
        engine::Console::LogError(fmt::format("GameFactory: order point {} of the scene is gone", index + 1));
        return {};
    }
    return {point->GetTransform().Position(), point->GetTransform().Rotation()};
}

}  // namespace game
