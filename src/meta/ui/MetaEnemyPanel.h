#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "meta/ui/PropertyInfoWidget.h"
#include "meta/ui/StatBoxWidget.h"

namespace adapters {
class IHaptics;
}

namespace game {

class MetaBattleService;
class MetaCharacterEquipService;
class MetaEnemy;

// The enemy's card: its face, name, power and stats against the hero's, its properties, and the
// button that starts the fight.
class MetaEnemyPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Name;
    engine::Handle<StatBoxWidget> GeneralStatBox;
    std::vector<engine::Handle<StatBoxWidget>> StatBoxes;
    std::vector<engine::Handle<PropertyInfoWidget>> PropertyLines;
    // For the arena guide.
    engine::Handle<engine::Button> Button;

    void Inject(const engine::Resolver& resolver) override;
    void Init(const MetaEnemy& enemy);
    using WindowBase::Init;
    void Fight();

private:
    MetaCharacterEquipService* equipService_ = nullptr;
    MetaBattleService* battleService_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
    bool bound_ = false;
};

}  // namespace game
