#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/world/WorldVisual.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/input/IClickable.h"

namespace engine {
class Context;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class BuyInfo;
class DataWorkshop;
class GameData;
class InputService;
class TableCreator;
class WorkshopService;

// A built workshop: its sign, its table, the can-afford hint of its next level, and the upgrade
// card a tap opens.
class Workshop : public engine::Component, public IClickable {
public:
    // The sign that shows the record's icon.
    engine::Handle<engine::WorldVisual> Icon;
    // Where the upgrade card stands.
    engine::Handle<engine::Transform> PanelPosPoint;
    engine::Handle<game::BuyInfo> BuyInfo;
    // Played at the sign after each level-up; a resource template.
    const engine::Template* ParticleTemplate = nullptr;
    engine::Handle<game::TableCreator> TableCreator;
    bool IsDark = false;

    void Inject(const engine::Resolver& resolver) override;

    // Makes the product orderable and the workshop built (level 1 unless saved), sets up the sign,
    // the table and the hint.
    void Init(const DataWorkshop& data);
    // Toggles the upgrade card.
    void OnClick() override;
    void OnEmptyClick() { _useWorkshop = false; }
    // The level-up effect.
    void OnUpgraded(WorkshopType type);

    const DataWorkshop* Data() const { return _data; }
    bool UseWorkshop() const { return _useWorkshop; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GameData* _gameData = nullptr;
    WorkshopService* _workshopService = nullptr;
    InputService* _inputService = nullptr;
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    // Static records outlive every scene.
    const DataWorkshop* _data = nullptr;
    bool _useWorkshop = false;
    engine::Subscription emptyClick_;
    engine::Subscription upgraded_;
};

}  // namespace game
