#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "progression/guides/ITutorialHUDItem.h"

namespace game {

class MetaBattleService;

// The arena's bottom bar: the fight button opens the enemy's card; the forge and boss buttons come
// with their panels.
class MetaBottomPanel : public engine::Component, public ITutorialHUDItem {
public:
    engine::Handle<engine::Button> FightButton;
    engine::Handle<engine::Button> ForgeButton;
    engine::Handle<engine::Button> BossButton;

    void Inject(const engine::Resolver& resolver) override;
    // Points the guide at the step's button; other steps leave the position.
    void Show(TutorialType step) override;
    engine::Vector3 Position() const override { return position_; }
    // The enemy's card for the enemy of the arena; nothing without one.
    void Fight();

protected:
    void Start() override;

private:
    MetaBattleService* battleService_ = nullptr;
    engine::Vector3 position_;
};

}  // namespace game
