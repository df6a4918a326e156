#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "infrastructure/enums/MetaBossType.h"
#include "infrastructure/save/records/MetaBossPersistentData.h"
#include "progression/subtasks/SubTaskData.h"

namespace engine {
class Context;
class Engine;
class ResourceStore;
}  // namespace engine

namespace game {

class AdInterstitialManager;
class DataMetaBoss;
class DataReward;
class MetaUIManager;
class RewardService;
class SceneLoader;
class StaticDataService;

// The bosses' rules: which are open, their daily tickets, their difficulty, the rewards of a win or
// a sweep, and the scene switches around a boss fight. Lives in the arena and in every boss scene.
class MetaBossService {
public:
    static constexpr const char* kPlacement = "meta_boss_ticket";
    static constexpr float kPanelDelay = 0.3f;
    static constexpr double kKillScore = 500;
    static constexpr int kMaxTickets = 2;

    MetaBossService(StaticDataService& staticData, SceneLoader& sceneLoader, engine::Engine& engine,
                    engine::Context& context, MetaUIManager* uiManager, RewardService* rewardService,
                    AdInterstitialManager* ads, engine::ResourceStore* resources);

    // The arena's start: opens the bosses whose level is passed, then the midnight ticket reset.
    void Init();
    void OpenBoss();
    // The saved current boss becomes the current one.
    void ApplyBossData();
    void SelectBoss(const DataMetaBoss& boss);
    // In a boss scene.
    bool HasBoss() const;
    void OpenLevelPanel(const DataMetaBoss& boss);
    // A rewarded ad for one ticket; nothing once today's ad tickets are used.
    void GetTickets();
    // To the current boss's scene; only for an open boss with a ticket.
    void LoadScene();
    void BackToMeta();
    void GoToSkills();
    void GoToForge();
    void Win();
    void Lose();
    // The sweep: the previous difficulty's reward for a ticket; only above difficulty 1.
    void GetPreviousRewards();
    void OpenVictoryPanel(int difficulty);
    void OpenDefeatPanel();

    // None before ApplyBossData.
    const DataMetaBoss* Data() const { return data_; }
    MetaBossPersistentData* PersistentData() const;
    // The boss's reward record, shared by every reader; none when it cannot be read.
    std::shared_ptr<DataReward> GetReward(const DataMetaBoss& boss) const;

    // For windows that may outlive the scene's services.
    std::weak_ptr<MetaBossService> WeakSelf() { return std::shared_ptr<MetaBossService>(alive_, this); }

    // Tickets changed through an ad or a sweep.
    engine::Event<>& Updated() { return updated_; }

    static std::string SceneName(MetaBossType type);

private:
    void DailyReset();
    void LoadLevel(int action);
    void AfterDelay(std::function<void()> open);

    StaticDataService& staticData_;
    SceneLoader& sceneLoader_;
    engine::Engine& engine_;
    engine::Context& context_;
    MetaUIManager* uiManager_;
    RewardService* rewardService_;
    AdInterstitialManager* ads_;
    engine::ResourceStore* resources_;
    const DataMetaBoss* data_ = nullptr;
    engine::Event<> updated_;
    // Delayed panels and ad callbacks run only while the service lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
