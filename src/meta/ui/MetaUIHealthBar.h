#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/enums/EquipPropertyType.h"
#include "level/battle/UIHealthBar.h"

namespace engine {
class Context;
class Template;
}  // namespace engine

namespace game {

class BattleEffectManager;
class Health;

// A fighter's health bar: the value and maximum, a floating number for every heal or hit of 1 or
// more, and a floating icon for every effect applied with a value of 1 or more. Floating elements
// stack 0.45 apart while they rise.
class MetaUIHealthBar : public UIHealthBar {
public:
    static constexpr float kStep = 0.45f;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kStartAlpha = 0.3f;
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.3f;

    // By EquipPropertyType number.
    std::vector<const engine::Sprite*> EffectSprites;
    // Roots carrying a Text and an Image.
    const engine::Template* HealthTextTemplate = nullptr;
    const engine::Template* EffectImageTemplate = nullptr;
    engine::Color PlusColor{0.2f, 0.9f, 0.3f, 1};
    engine::Color MinusColor{0.95f, 0.25f, 0.2f, 1};
    engine::Color PlusOutline{0, 0.25f, 0, 1};
    engine::Color MinusOutline{0.3f, 0, 0, 1};

    void Inject(const engine::Resolver& resolver) override;
    void Init(std::shared_ptr<Health> health, std::shared_ptr<BattleEffectManager> effectManager);

    // The elements still rising, oldest first.
    std::vector<engine::Graphic*> Floating() const;

private:
    void OnHealthChanged(double amount, bool isPlus);
    void OnEffectApplied(EquipPropertyType type, double value);
    // Made from the template under the bar; none without one.
    engine::GameObject* Make(const engine::Template* from);
    void Float(engine::Graphic& element);

    engine::Context* context_ = nullptr;
    std::shared_ptr<Health> health_;
    std::shared_ptr<BattleEffectManager> effectManager_;
    std::vector<engine::Handle<engine::Graphic>> floating_;
    engine::Subscription healthChanged_;
    engine::Subscription effectApplied_;
};

}  // namespace game
