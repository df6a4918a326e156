/*
 * Runs a forging from the spent ingot to the new item. StartForging marks the forge busy, settles
 * the ingot and starts a routine that waits for the anvil's clip; the routine then clears the mark
 * and calls Make, which adds a random item and opens its window. The making_ flag guards the whole
 * path: it blocks a second start and tells Dispose whether an item is still owed. Windows follow
 * the flag through MakingChanged.
 */
#include "meta/forge/MetaForgeService.h"

#include "engine/animation/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/data/Enum.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AnimatorExtensions.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "level/wallet/WalletService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/forge/MetaForgeMakePanel.h"
#include "meta/skills/MetaSkillsService.h"

namespace game {

MetaForgeService::MetaForgeService(MetaCharacterEquipService& equipService, MetaUIManager* uiManager,
                                   MetaSkillsService& skillsService, WalletService& walletService,
                                   RoutineRunner& routineRunner, engine::Engine& engine,
                                   engine::ResourceStore* resources)
    : _equipService(equipService),
      _uiManager(uiManager),
      _skillsService(skillsService),
      _walletService(walletService),
      routineRunner_(routineRunner),
      engine_(engine) {
    // A failed load isn't fatal: without tables the current container is empty, and DrawRarity
    // falls through to Common.
    if (!resources || !resources->LoadRecord(AssetPath::DataForge, _dataForge))
        engine::Console::LogWarning("MetaForgeService: no readable forge table; every forging makes a Common item");
}

void MetaForgeService::Dispose() {
    if (!making_)
        return;
    // The routine is stopped first so that it can't deliver a second item. The flag is then
    // cleared directly, without raising MakingChanged, and AddItem is used in place of Make so
    // that no window opens during shutdown.
    routineRunner_.Stop(forging_);
    making_ = false;
    AddItem();
}

bool MetaForgeService::StartForging(engine::Animator* anvil) {
    // At least one ingot is needed even when the free roll would then spare it.
    if (making_ || _walletService.CurrentIngots() <= 0)
        return false;
    // Set before the ingot is taken, so a window that refreshes on the wallet's change already
    // sees a forging running, even at 0 ingots.
    SetMaking(true);
    if (!IsFree(engine_.Random()))
        _walletService.SetCurrentIngots(_walletService.CurrentIngots() - 1);
    // The ingot-spent analytics join here with the game analytics.
    AudioExtensions::PlayMeta(engine_, SoundId::Meta_Anvil, kAnvilVolume);
    if (anvil)
        anvil->Play("Make");
    forging_ = routineRunner_.Run(Forging(engine::Handle<engine::Animator>(anvil)));
    return true;
}

// Takes a handle because the window that owns the anvil may close during the wait. The clip's
// length is read once, after the first frame has ended; if the anvil is null or gone by then, the
// wait is 0 seconds and the item is still made.
engine::Routine MetaForgeService::Forging(engine::Handle<engine::Animator> anvil) {
    co_await engine::WaitEndOfFrame{};
    const engine::Animator* animator = anvil.Get();
    co_await engine::WaitSeconds{animator ? AnimatorExtensions::GetClipDuration(*animator, 0) : 0.0};
    // Cleared before the item is made, so the forge is free again when the result window opens,
    // and a Dispose from here on doesn't add another item.
    SetMaking(false);
    Make();
}

void MetaForgeService::SetMaking(bool making) {
    making_ = making;
    makingChanged_.Raise(making);
}

DataEquipPtr MetaForgeService::AddItem() {
    MetaItemProgressData record;
    record.RarityType = GetRandomItemRarity();
    record.ItemType = GetRandomEquip();
    return _equipService.AddNewItem(record.ItemType, &record);
}

DataEquipPtr MetaForgeService::Make() {
    DataEquipPtr item = AddItem();
    // The slot is looked up from the new item's container, so the window compares it with what is
    // worn in that same slot; the result may be null.
    if (item)
        CreateMakeItemPanel(item, _equipService.GetEquippedItem(item->Container()));
    return item;
}

// Turns percentages into ranges by summing them in row order. With rows of 60, 30 and 10, a draw
// of 75 passes the first sum, 60, and stops at the second, 90, so the second row's rarity is
// returned. If the rows add up to less than the draw, the result is Common.
RarityType MetaForgeService::DrawRarity(const DataForgeContainer& container, float draw) {
    float sum = 0;
    for (const RarityInfo& row : container.RarityInfos) {
        sum += row.Value;
        if (draw <= sum)
            return row.RarityType;
    }
    return RarityType::Common;
}

bool MetaForgeService::IsFree(engine::IRandom& random) {
    const SkillPersistentData* saved =
        SaveLoadService::Storage().GeneralData->MetaData.Skills.Find(MetaSkillType::Free_Ingot);
    const float value = saved ? saved->Value : 0;
    return value >= static_cast<float>(random.Range(0, 100));
}

RarityType MetaForgeService::GetRandomItemRarity() {
    return DrawRarity(_dataForge.CurrentContainer(), engine_.Random().Range(0.0f, 100.0f));
}

EquipmentType MetaForgeService::GetRandomEquip() {
    const auto values = engine::EnumValues<EquipmentType>();
    // Starts at 1, so the enum's first value is never drawn. The upper bound is exclusive: with 7
    // values the index runs from 1 to 6, which keeps the access below in range.
    const int index = engine_.Random().Range(1, static_cast<int>(values.size()));
    return values[static_cast<size_t>(index)];
}

void MetaForgeService::CreateMakeItemPanel(const DataEquipPtr& item, const DataEquipPtr& worn) {
    // Without a UI manager only the window is lost; the item is already in the inventory.
    if (!_uiManager)
        return;
    if (auto* panel = _uiManager->CreateWindow<MetaForgeMakePanel>(WindowId::MetaMakeItemPanel, UIContainerId::None))
        panel->Init(_equipService, item, worn);
}

void MetaForgeService::Upgrade() {
    _skillsService.CreateUpgradeForgePanel();
}

}  // namespace game
