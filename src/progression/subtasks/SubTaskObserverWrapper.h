#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class LevelSubTaskService;
class SubTaskData;

// Beside a scene observer (a counter, a tip jar, a purchase spot): while enabled, each of the
// observer's moments goes to the level's sub-tasks with this spot's record.
class SubTaskObserverWrapper : public engine::Component {
public:
    // The record, by path.
    std::string SubTaskDataPath;

    void Inject(const engine::Resolver& resolver) override;
    const std::shared_ptr<const SubTaskData>& Data() const { return _subTaskData; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const SubTaskData> _subTaskData;
    LevelSubTaskService* _subTaskService = nullptr;
    engine::Subscription subscription_;
};

}  // namespace game
