#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/EquipmentType.h"
#include "infrastructure/enums/RarityType.h"
#include "meta/equipment/DataEquip.h"
#include "meta/forge/DataForge.h"

namespace engine {
class Animator;
class Engine;
class IRandom;
class ResourceStore;
}  // namespace engine

namespace game {

class MetaCharacterEquipService;
class MetaSkillsService;
class MetaUIManager;
class RoutineRunner;
class WalletService;

// The forge: one ingot (or none, by the Free_Ingot skill) makes an item of a random type at a rarity
// drawn from the Forge skill's table. A forging runs here, not in its window, so that it ends with
// its item whether the window stays open or not.
class MetaForgeService : public engine::IDisposable {
public:
    static constexpr float kAnvilVolume = 0.5f;

    MetaForgeService(MetaCharacterEquipService& equipService, MetaUIManager* uiManager, MetaSkillsService& skillsService,
                     WalletService& walletService, RoutineRunner& routineRunner, engine::Engine& engine,
                     engine::ResourceStore* resources);

    // A forging still running makes its item without a window.
    void Dispose() override;

    const DataForge& Data() const { return _dataForge; }

    // Refused (false) while one runs or without an ingot. Takes the ingot unless the free roll hits,
    // plays the anvil's "Make" and makes the item when its clip ends.
    bool StartForging(engine::Animator* anvil);
    bool IsMaking() const { return making_; }
    // With whether a forging runs.
    engine::Event<bool>& MakingChanged() { return makingChanged_; }

    // A new item into the inventory, then its result window.
    DataEquipPtr Make();
    RarityType GetRandomItemRarity();
    EquipmentType GetRandomEquip();
    void CreateMakeItemPanel(const DataEquipPtr& item, const DataEquipPtr& worn);
    // The Forge skill's upgrade window.
    void Upgrade();

    // Expires with the service, for windows that may outlive the arena's context.
    std::weak_ptr<MetaForgeService> WeakSelf() { return std::shared_ptr<MetaForgeService>(lifetime_, this); }

    // The first row whose running sum reaches the draw; Common when none does.
    static RarityType DrawRarity(const DataForgeContainer& container, float draw);
    // Free when the Free_Ingot value reaches a draw of 0 to 99.
    static bool IsFree(engine::IRandom& random);

private:
    engine::Routine Forging(engine::Handle<engine::Animator> anvil);
    DataEquipPtr AddItem();
    void SetMaking(bool making);

    DataForge _dataForge;
    MetaCharacterEquipService& _equipService;
    MetaUIManager* _uiManager;
    MetaSkillsService& _skillsService;
    WalletService& _walletService;
    RoutineRunner& routineRunner_;
    engine::Engine& engine_;
    bool making_ = false;
    engine::RoutineHandle forging_;
    engine::Event<bool> makingChanged_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
