#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ChestType.h"

namespace adapters {
class IHaptics;
}

namespace game {

class ChestsService;

// The HUD chest button: the next queued chest with the queue's length, or the free chest.
class UIChestButton : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> SecondIcon;
    engine::Handle<engine::GameObject> CountLabel;
    engine::Handle<engine::Text> CountText;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Button> FreeButton;

    void Inject(const engine::Resolver& resolver) override;
    void Init(ChestType type, bool isFree);

protected:
    void OnEnable() override;

private:
    ChestsService* chestsService_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
};

}  // namespace game
