/*
 * Turns a crate into a production slot: the crate is given its workshop through SetWorkshop, and
 * Create then builds the slot from the template that the workshop's record names. SetWorkshop must
 * come first, or Create logs an error and builds nothing.
 */
#include "level/workshops/WorkshopPresenter.h"

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/factories/GameFactory.h"
#include "level/workshops/CreationPoint.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/TableCreator.h"
#include "level/workshops/Workshop.h"

namespace game {

void WorkshopPresenter::SetWorkshop(Workshop* workshop) {
    _workshop = engine::Handle<Workshop>(workshop);
}

Workshop* WorkshopPresenter::GetWorkshop() const {
    return _workshop.Get();
}

void WorkshopPresenter::Create() {
    Workshop* workshop = _workshop.Get();
    const DataWorkshop* data = workshop ? workshop->Data() : nullptr;
    const engine::Template* slotTemplate = data ? FindTemplate(data->CreationPoint()) : nullptr;
    if (!slotTemplate || !_gameFactory) {
        engine::Console::LogError("WorkshopPresenter: '" + GetGameObject().Name() +
                                  "' has no workshop with a slot template; the slot stays closed");
    } else {
        engine::Transform& t = GetTransform();
        if (CreationPoint* slot =
                _gameFactory->CreateWorkshopPoint(*slotTemplate, t.Position(), t.Rotation(), t.Parent())) {
            slot->Init(*workshop);
            if (auto* table = slot->GetGameObject().GetComponentInChildren<TableCreator>(true))
                table->Init(IsDark);
        }
    }
    // Runs on both paths, so the crate goes even when no slot was made. It stays last because the
    // slot takes its position, rotation and parent from the crate.
    GetGameObject().Destroy();
}

}  // namespace game
