#pragma once

#include "infrastructure/starters/SavingStarter.h"

namespace game {

class UIManager;

// A boss scene's entry: builds the scene's UI root and layers, and saves like the level starter,
// without the income offer.
class MetaBossStarter : public SavingStarter {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    UIManager* uiManager_ = nullptr;
};

}  // namespace game
