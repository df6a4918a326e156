#pragma once

#include "infrastructure/states/IState.h"

namespace game {

class DailyRewardService;
class GameStateMachine;
class MetaBattleService;
class MetaBossService;
class MetaCharacterEquipService;
class MetaGameService;
class MetaSkillsService;
class MetaUIManager;

// The arena's set-up, registered with the level's machine by the arena scene's starter. It lives
// in the arena's context, a child of the level's, so it goes first and takes itself off the machine.
class LoadMetaState : public IState {
public:
    static constexpr std::string_view kName = "LoadMetaState";

    explicit LoadMetaState(MetaUIManager* metaUIManager = nullptr,
                           MetaCharacterEquipService* equipService = nullptr,
                           MetaBattleService* battleService = nullptr, MetaGameService* gameService = nullptr,
                           DailyRewardService* dailyRewardService = nullptr,
                           MetaSkillsService* skillsService = nullptr, MetaBossService* bossService = nullptr)
        : metaUIManager_(metaUIManager),
          equipService_(equipService),
          battleService_(battleService),
          gameService_(gameService),
          dailyRewardService_(dailyRewardService),
          skillsService_(skillsService),
          bossService_(bossService) {}
    LoadMetaState(const LoadMetaState&) = delete;
    LoadMetaState& operator=(const LoadMetaState&) = delete;
    ~LoadMetaState() override;

    void Enter() override;
    void Exit() override {}
    std::string_view Name() const override { return kName; }

    void RegisteredWith(GameStateMachine& machine) { machine_ = &machine; }

private:
    GameStateMachine* machine_ = nullptr;
    MetaUIManager* metaUIManager_;
    MetaCharacterEquipService* equipService_;
    MetaBattleService* battleService_;
    MetaGameService* gameService_;
    DailyRewardService* dailyRewardService_;
    MetaSkillsService* skillsService_;
    MetaBossService* bossService_;
};

}  // namespace game
