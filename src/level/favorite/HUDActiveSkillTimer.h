#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/ticks/MonoCache.h"
#include "level/skills/IUpdateInfo.h"

namespace engine {
class ResourceStore;
}

namespace game {

class ActiveSkillService;

// The HUD's favourite-product timer: how much of the running phase is left, the product favoured,
// and a tap opens the active skills window.
class HUDActiveSkillTimer : public MonoCache, public IFixedTick, public IUpdateInfo {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Image> Fill;
    engine::Handle<engine::Image> Icon;

    void Inject(const engine::Resolver& resolver) override;
    void UpdateInfo() override;
    void FixedTick() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ActiveSkillService* _activeSkillService = nullptr;  // the scene's, which outlives the HUD
    // What the display's end may still reach: the level's context can be gone by then.
    std::weak_ptr<ActiveSkillService> service_;
    engine::ResourceStore* store_ = nullptr;
};

}  // namespace game
