#pragma once

#include "engine/core/Object.h"
#include "level/workshops/Presenter.h"

namespace game {

class Workshop;

// The crate of a workshop's production slot.
class WorkshopPresenter : public Presenter {
public:
    // The style of the slot's table.
    bool IsDark = false;

    void SetWorkshop(Workshop* workshop);
    Workshop* GetWorkshop() const;

    std::string InsideType() const override { return "workshop_slot"; }
    // The workshop's slot where the crate stands, under the crate's parent, then the crate goes.
    void Create() override;

private:
    engine::Handle<Workshop> _workshop;
};

}  // namespace game
