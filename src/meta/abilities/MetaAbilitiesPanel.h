#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/AbilityType.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class AbilityService;

// One ability's button in a fight: locked without its skill, else it fires the ability and shows
// the reload that follows.
class MetaBattleSkillWidget : public engine::Component {
public:
    static constexpr float kReloadTint = 0.7f;

    AbilityType Type = AbilityType::Fireball;
    engine::Handle<engine::Button> Button;
    // By the ability type's number.
    std::vector<const engine::Sprite*> ActiveSprites;
    std::vector<const engine::Sprite*> LockedSprites;
    const engine::Sprite* LockSprite = nullptr;
    engine::Handle<engine::Image> ReloadImage;
    engine::Handle<engine::Text> ReloadText;
    engine::Handle<engine::Image> Icon;

    void Inject(const engine::Resolver& resolver) override;
    // The seconds left as the text shows them: "1.25".
    static std::string SecondsText(float seconds);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ShowState();
    void StartReloaded(float seconds);
    void ShowReload(bool shown);

    AbilityService* service_ = nullptr;
    engine::Subscription reloaded_;
    engine::Tween reload_;
};

// The fight's ability buttons, opened when a fight starts and destroyed when it ends.
class MetaAbilitiesPanel : public WindowsWithContent {};

}  // namespace game
