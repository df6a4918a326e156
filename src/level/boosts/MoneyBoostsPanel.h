#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/factories/InjectingFactory.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class Template;
}

namespace game {

class MoneyBoostService;

// The boosts window: every running boost with its countdown, the last saved first, and the
// combined multiplier.
class MoneyBoostsPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Transform> Container;
    // Owned by the resources, which outlive every scene.
    const engine::Template* WidgetTemplate = nullptr;
    engine::Handle<engine::Text> Summ;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    MoneyBoostService* _moneyBoostService = nullptr;
    std::unique_ptr<InjectingFactory> factory_;
};

}  // namespace game
