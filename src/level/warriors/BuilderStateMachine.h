#pragma once

#include "level/warriors/BreadWinnerStateMachine.h"

namespace game {

// A builder: carries its product to its target (the gates) and builds there.
class BuilderStateMachine : public BreadWinnerStateMachine {
protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
};

}  // namespace game
