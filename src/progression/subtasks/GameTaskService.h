#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace game {

// A holder of event tasks with their check event; nothing fills it yet.
class GameTaskService {
public:
    void Init(std::vector<int> tasks) { tasks_ = std::move(tasks); }
    engine::Event<>& TaskChecked() { return taskChecked_; }

private:
    std::vector<int> tasks_;
    engine::Event<> taskChecked_;
};

}  // namespace game
