#pragma once

#include <vector>

#include "meta/effects/EquipProperty.h"
#include "meta/units/MetaWarrior.h"

namespace game {

class IMetaBattleService;
class MetaBossService;

// A boss scene's boss: it joins the fight by itself and grows with the boss's saved difficulty. It
// stands on the layer "Enemy" and is not pushed.
class MetaBoss : public MetaWarrior {
public:
    std::vector<EquipProperty> EquipProperties;
    game::Stats BaseStats;

    static constexpr float kHealthMultiplier = 0.8f;
    static constexpr float kOtherMultiplier = 0.4f;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Awake() override;
    void Start() override;

private:
    IMetaBattleService* battleService_ = nullptr;
    MetaBossService* bossService_ = nullptr;
};

}  // namespace game
