#pragma once

#include <string>

#include "engine/core/Object.h"
#include "level/boosts/Boost.h"
#include "level/boosts/Booster.h"
#include "level/orders/ICashier.h"
#include "level/orders/ItemPoint.h"
#include "level/units/Unit.h"

namespace engine {
class ResourceStore;
}

namespace game {

class ISkillValues;

// A staff member: walks, produces and carries one item at a time.
class Cashier : public Unit, public ICashier {
public:
    void Inject(const engine::Resolver& resolver) override;

    // The carried money with the member's all-profit boost.
    double CurrentMoney() const override;
    void SetCurrentMoney(double money) { _currentMoney = money; }
    double BaseMoney() const { return _currentMoney; }

    // 1.5 when the perfect-product chance hits, else 1.
    float GetPerfectMultiplier();
    // The Run skill times the saved staff speed raised by the speed boost.
    float CurrentSpeed() const;
    // Less the production-time boost; 0 when the instant chance hits.
    float GetProductionTime(float seconds);

    ItemPoint* GetItemPoint() const { return _itemPoint.Get(); }
    void SetItemPoint(ItemPoint* point) { _itemPoint = point; }
    // The member's boost holder; none on a body without one.
    game::Booster* Booster() const { return _booster.Get(); }
    void SetBooster(game::Booster* booster) { _booster = booster; }
    // The holder's record, filled from the worn items; a zero record of its own without a holder.
    game::Boost& Boost();
    const game::Boost& Boost() const;
    const ISkillValues* Skills() const { return _skills; }
    // The template of a product model by its resource path; none when it is missing.
    const engine::Template* FindModel(const std::string& path) const;

protected:
    // Fills the holder's record.
    void Start() override;

private:
    void AddEffect(BoostType effect);

    engine::Handle<ItemPoint> _itemPoint;
    engine::Handle<game::Booster> _booster;
    game::Boost unboosted_;
    double _currentMoney = 0;
    const ISkillValues* _skills = nullptr;
    engine::ResourceStore* _store = nullptr;
};

}  // namespace game
