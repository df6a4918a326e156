#pragma once

namespace game {

// What a successful property does to a fighter. Value is the amount healed or dealt (1 unless the
// effect sets it); a held effect lasts until its holder's next clean-up unless IsOver says otherwise.
class BattleEffect {
public:
    virtual ~BattleEffect() = default;

    virtual double Value() const { return value_; }
    virtual void SetValue(double value) { value_ = value; }
    virtual void ApplyEffect() {}
    virtual bool IsOver() const { return true; }

private:
    double value_ = 1;
};

// Effects whose being held is the effect.
class StunEffect : public BattleEffect {};
class DodgeEffect : public BattleEffect {};
class ComboEffect : public BattleEffect {};
class CriticalDamageEffect : public BattleEffect {};
class BleedingEffect : public BattleEffect {};

}  // namespace game
