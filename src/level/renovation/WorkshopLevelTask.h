#pragma once

#include "infrastructure/enums/WorkshopType.h"
#include "level/renovation/MainTask.h"

namespace game {

// Met once the workshop of the type is built and has reached the value as its level.
class WorkshopLevelTask : public MainTask {
public:
    WorkshopType Workshop = WorkshopType::Dagger;

    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        v("description", DescriptionText);
        v("value", Value);
        v("workshop", Workshop);
    }
};

}  // namespace game
