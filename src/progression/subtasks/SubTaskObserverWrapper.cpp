/*
 * Forwards a scene observer's events to the level's sub-task service, together with the record
 * loaded from this component's path. Inject has to come before OnEnable, which subscribes only
 * when the observer, the service and the record are all there.
 */
#include "progression/subtasks/SubTaskObserverWrapper.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "level/workshops/ISubTaskObserver.h"
#include "progression/ProgressionRecords.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTaskData.h"

namespace game {

void SubTaskObserverWrapper::Inject(const engine::Resolver& resolver) {
    _subTaskService = resolver.TryResolve<LevelSubTaskService>();
    if (auto* resources = resolver.TryResolve<engine::ResourceStore>(); resources && !SubTaskDataPath.empty())
        _subTaskData = ProgressionRecords::LoadSubTask(*resources, SubTaskDataPath, nullptr);
}

void SubTaskObserverWrapper::OnEnable() {
    auto* observer = GetGameObject().GetComponent<ISubTaskObserver>();
    if (!observer || !_subTaskService || !_subTaskData)
        return;
    // The handler captures this component, so OnDisable has to drop it; enabling again makes a new
    // subscription.
    subscription_ = observer->Increased().Subscribe([this] { _subTaskService->SubTaskCallbackHandler(*_subTaskData); });
}

void SubTaskObserverWrapper::OnDisable() {
    subscription_.Reset();
}

}  // namespace game
