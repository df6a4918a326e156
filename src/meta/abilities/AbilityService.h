#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/AbilityType.h"

namespace engine {
class Engine;
}

namespace game {

class AbilityManager;

// Carries an ability tap to the current hero. The keys J, K and L fire the three abilities
// directly, past the buttons, their reloads and the skill check.
class AbilityService : public engine::ITickable {
public:
    explicit AbilityService(engine::Engine& engine) : engine_(engine) {}

    // The current hero's; none before one started.
    AbilityManager* Manager() const;
    void SetManager(AbilityManager* manager);

    void UseAbility(AbilityType type) { abilityUsed_.Raise(type); }
    // The ability's arena skill is above level 0.
    static bool HasAbility(AbilityType type);
    engine::Event<AbilityType>& AbilityUsed() { return abilityUsed_; }

    void Tick() override;

private:
    engine::Engine& engine_;
    engine::Handle<AbilityManager> manager_;
    engine::Event<AbilityType> abilityUsed_;
};

}  // namespace game
