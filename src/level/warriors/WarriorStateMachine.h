#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "level/battle/TemplateSpawner.h"
#include "level/customers/CustomerStateMachine.h"

namespace engine {
class ResourceStore;
class Template;
}  // namespace engine

namespace game {

class BattleService;
class DataBattleWorkshop;
class DataWorkshop;
class Enemy;
class Warrior;

// A warrior's machine: a customer that, once served, shows its weapon and fights the nearest live
// enemy until the enemy's strike kills it, re-targeting when its enemy dies and leaving when none
// lives. The kinds after it put their own states under the same keys.
class WarriorStateMachine : public CustomerStateMachine {
public:
    // Spawned where the warrior dies.
    const engine::Template* WarriorDieFX = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    BattleService* Service() const { return _service; }
    // The unit's warrior, taken at start.
    game::Warrior* Warrior() const;

    void SearchEnemy();
    void GoToEnemy();
    void ShowWeapon();
    void Attack();
    // A warrior dies once: a second call is ignored.
    void Die();
    void Interact();
    void GoToTarget();
    void SearchTarget();

    bool IsDying() const { return dying_; }
    // Re-applies the warrior's speed: its place in the equipped list may have changed.
    void EquippedWarrior(const engine::Handle<game::Warrior>& changed);
    virtual void OnEnemyKilled(Enemy& enemy);

    // The scene's record of the warrior's current product, and the same when it is a battle record.
    const DataWorkshop* CurrentRecord() const;
    const DataBattleWorkshop* CurrentBattleRecord() const;
    // What the current order point has been paid for this warrior's orders.
    double MoneySumm() const;
    void SetAgentStopped(bool stopped);
    // Closes the warrior's money label, if it shows one.
    void CloseLabel();

    // The battle target's Action with this warrior, counted for the run.
    void ActOnTarget();
    // Removes what the warrior carries in its hand, if anything.
    void DestroyHandItem();
    // A template of the resources by path; none for an empty or unknown path.
    const engine::Template* FindTemplate(const std::string& path) const;
    const TemplateSpawner& Spawner() const { return spawner_; }

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BattleService* _service = nullptr;
    engine::Handle<game::Warrior> _warrior;
    TemplateSpawner spawner_;
    engine::ResourceStore* store_ = nullptr;
    engine::SubscriptionBag subscriptions_;
    bool dying_ = false;
};

}  // namespace game
