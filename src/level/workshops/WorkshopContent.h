#pragma once

#include <string>
#include <vector>

#include "engine/resources/ContentRegistry.h"

namespace game {

class DataWorkshop;

// One content error of a workshop record, at its place in the record ("dataStars[1].levelToStar").
struct WorkshopRecordProblem {
    std::string path;
    std::string message;
};

// What a workshop record needs to play: at least one star, every star at least one level long,
// and an order whose last step is the workshop's own type.
std::vector<WorkshopRecordProblem> ValidateWorkshop(const DataWorkshop& record);

// The resource check of the workshop folder: ValidateWorkshop for every record, and every sprite,
// template and order step a record names resolves.
void CheckWorkshopRecords(engine::ContentCheckContext& context);

// The workshop record classes and their check.
void RegisterWorkshopContent(engine::ContentRegistry& registry);

}  // namespace game
