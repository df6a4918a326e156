/*
 * Keeps the list of fighters and applies the turn rules to it. The list holds handles, and Live
 * turns them into plain pointers for the rules, which keep no state of their own: targets and
 * turns live on the fighters.
 */
#include "meta/battle/MetaFightRules.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "meta/units/MetaWarrior.h"
#include "meta/units/states/MetaWarriorStateMachine.h"
#include "meta/units/states/MetaWarriorTurnStates.h"

namespace game {

void MetaFighters::Add(MetaWarrior& warrior) {
    list_.emplace_back(warrior);
}

void MetaFighters::Remove(MetaWarrior& warrior) {
    const engine::Handle<MetaWarrior> handle(warrior);
    // Takes out each entry for this fighter, so one added twice is gone after a single call.
    list_.erase(std::remove(list_.begin(), list_.end(), handle), list_.end());
}

std::vector<MetaWarrior*> MetaFighters::Live() const {
    std::vector<MetaWarrior*> live;
    for (const auto& fighter : list_) {
        // A destroyed fighter's handle gives null and is skipped, though its entry stays in the
        // list.
        if (MetaWarrior* warrior = fighter.Get())
            live.push_back(warrior);
    }
    return live;
}

namespace MetaFightRules {

void AssignTargets(const std::vector<MetaWarrior*>& fighters) {
    if (fighters.size() < 2)
        return;
    // The modulo closes the circle: two fighters aim at each other, and three aim 0 to 1, 1 to 2
    // and 2 to 0.
    for (size_t i = 0; i < fighters.size(); ++i)
        fighters[i]->Target = fighters[(i + 1) % fighters.size()]->GetTransform();
}

void CalculateFirstAttack(const std::vector<MetaWarrior*>& fighters) {
    if (fighters.empty())
        return;
    // Sorting a copy leaves the caller's order alone. The stable sort keeps equals in that order:
    // with Dexterity 5, 8 and 8 the second fighter begins.
    std::vector<MetaWarrior*> sorted = fighters;
    std::stable_sort(sorted.begin(), sorted.end(), [](const MetaWarrior* a, const MetaWarrior* b) {
        return a->Stats.GetStatValue(StatType::Dexterity) > b->Stats.GetStatValue(StatType::Dexterity);
    });
    sorted.front()->CanAttack = true;
}

void ChangeTurn(engine::Transform* target, std::size_t fighterCount) {
    // With fewer than two fighters the fight is over, so a turn passed on after a death is
    // ignored.
    if (!target || fighterCount < 2)
        return;
    if (auto* machine = target->GetGameObject().GetComponent<MetaWarriorStateMachine>())
        machine->SwitchState<MetaWarriorStartTurnState>();
}

bool HasDodgeEffect(const std::vector<MetaWarrior*>& fighters) {
    for (const MetaWarrior* fighter : fighters) {
        if (fighter->EffectManager() && fighter->EffectManager()->HasEffect(EquipPropertyType::Dodge))
            return true;
    }
    return false;
}

void Die(const std::vector<MetaWarrior*>& fighters, MetaWarrior& warrior) {
    // One death stops everybody: no listed fighter keeps a target or a turn, but only the dying
    // one leaves combat here.
    for (MetaWarrior* fighter : fighters) {
        fighter->Target = nullptr;
        fighter->CanAttack = false;
    }
    warrior.SetInCombat(false);
}

}  // namespace MetaFightRules

}  // namespace game
