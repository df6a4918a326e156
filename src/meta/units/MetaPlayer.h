#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "meta/battle/MetaStates.h"
#include "meta/equipment/DataEquip.h"
#include "meta/units/IPushable.h"
#include "meta/units/MetaWarrior.h"
#include "meta/units/MetaWarriorAnimator.h"

namespace game {

class AbilityManager;
class MetaCharacterEquipService;
class MetaClothes;

// The arena's hero: its stats and properties come from the worn equipment, and it follows the
// arena's steps from point to point.
class MetaPlayer : public MetaWarrior, public IPushable {
public:
    engine::Handle<engine::Rigidbody> Rigidbody;
    engine::Handle<MetaClothes> Clothes;
    engine::Handle<AbilityManager> Abilities;
    // The arena step it last handled.
    MetaStates LastState = MetaStates::Start;

    void Inject(const engine::Resolver& resolver) override;
    void ApplyPush(engine::Vector3 direction, float force, float angle) override;
    MetaWarriorAnimator* WarriorAnimator() const { return warriorAnimator_.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The worn equipment changed: its stats and properties anew.
    void OnEquipmentChanged(const DataEquipPtr& item);

    MetaCharacterEquipService* equipService_ = nullptr;
    engine::Handle<MetaWarriorAnimator> warriorAnimator_;
    engine::Subscription statsChanged_;
    engine::Subscription clothesChanged_;
};

}  // namespace game
