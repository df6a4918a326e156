#pragma once

#include "infrastructure/starters/SavingStarter.h"

namespace game {

class IMetaBattleService;
class MetaBossService;
class MetaCharacterEquipService;
class MetaSkillsService;
class UIManager;

// A boss scene's entry: builds the scene's UI root and layers, sets up the arena skills, the
// equipment and the current boss, brings the hero in, and saves like the level starter, without the
// income offer.
class MetaBossStarter : public SavingStarter {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    // The creation steps run when the starter is created, so that the scene's other components
    // find the UI root and its layers from their first callbacks on.
    void Awake() override;

private:
    UIManager* uiManager_ = nullptr;
    IMetaBattleService* battleService_ = nullptr;
    MetaCharacterEquipService* equipService_ = nullptr;
    MetaSkillsService* skillsService_ = nullptr;
    MetaBossService* bossService_ = nullptr;
};

}  // namespace game
