#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/AbilityType.h"
#include "meta/abilities/Abilities.h"

namespace engine {
class Context;
class ResourceStore;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class AbilityService;
class MetaPlayer;

// The hero's abilities and their queue: taps enqueue, the hero fires one per visit to its move state.
class AbilityManager : public engine::Component {
public:
    engine::Handle<engine::Transform> Hand;
    // Paths of the three ability records.
    std::string FireballData;
    std::string HealingData;
    std::string ElectricShockData;

    void Inject(const engine::Resolver& resolver) override;
    // Called by the hero at its start.
    void Init(MetaPlayer& hero);

    void AddInQueue(AbilityType type) { queue_.push_back(type); }
    bool AbilityInQueue() const { return !queue_.empty(); }
    bool AbilityInQueue(AbilityType type) const;
    AbilityBase* GetAbility(AbilityType type) const;
    // Fires the oldest queued ability at the hero's target; a type without an ability is dropped.
    void UseAbility();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AbilityContext ContextFor(MetaPlayer& hero, const DataAbility& data) const;
    DataAbility Load(const std::string& path, AbilityType type) const;

    AbilityService* service_ = nullptr;
    engine::ResourceStore* store_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::Handle<MetaPlayer> hero_;
    engine::Dictionary<AbilityType, std::shared_ptr<AbilityBase>> abilities_;
    std::deque<AbilityType> queue_;
    engine::Subscription used_;
};

}  // namespace game
