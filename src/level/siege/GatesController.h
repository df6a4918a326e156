#pragma once

#include "engine/async/Routine.h"
#include "level/siege/TransformationController.h"

namespace game {

// The gates builders raise: once complete they open, and close again 5 s later.
class GatesController : public TransformationController {
public:
    static constexpr float kOpenSeconds = 5;

protected:
    void OnTransformated() override;

private:
    engine::Routine OpenAndClose();
};

}  // namespace game
