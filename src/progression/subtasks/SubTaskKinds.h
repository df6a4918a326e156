#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "progression/subtasks/SubTask.h"

namespace game {

class Enemy;
class KillMetaBossSubTaskData;
class LevelSubTaskService;
class SubTasksConcreteService;
class WorkshopSubTaskData;
struct BattleEventDataScene;
struct DataScene;

namespace subtasks {

// The value is the configured workshop's level, 0 while it is not built.
class UpgradeForgeSubTask : public SubTask {
public:
    explicit UpgradeForgeSubTask(DataScene& scene) : scene_(scene) {}
    void Init(std::shared_ptr<const SubTaskData> data) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    DataScene& scene_;
    const WorkshopSubTaskData* workshop_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

// The value is the number of the battle's listed enemies that are dead; with bosses only, of its
// dead bosses.
class KillEnemiesSubTask : public SubTask {
public:
    KillEnemiesSubTask(BattleEventDataScene* battle, bool bossesOnly) : battle_(battle), bossesOnly_(bossesOnly) {}
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Recount();

    BattleEventDataScene* battle_;
    bool bossesOnly_;
    engine::SubscriptionBag subscriptions_;
};

// One for every build while the configured workshop stands, and one at subscribe when it does.
class OpenForgeSubTask : public SubTask {
public:
    explicit OpenForgeSubTask(DataScene& scene) : scene_(scene) {}
    void Init(std::shared_ptr<const SubTaskData> data) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Check();

    DataScene& scene_;
    const WorkshopSubTaskData* workshop_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

// Relayed scene callbacks of its own kind, while current (anywhere in an event world).
class TipJarSubTask : public SubTask {
public:
    explicit TipJarSubTask(SubTasksConcreteService& factory) : factory_(factory) {}
    void Subscribe() override;
    void Unsubscribe() override { subscription_.Reset(); }

private:
    SubTasksConcreteService& factory_;
    engine::Subscription subscription_;
};

// Completed orders at every counter: of the configured product only, or all of them.
class OrdersSubTask : public SubTask {
public:
    OrdersSubTask(DataScene& scene, bool sameProductOnly) : scene_(scene), sameProductOnly_(sameProductOnly) {}
    void Init(std::shared_ptr<const SubTaskData> data) override;
    void Subscribe() override;
    void Unsubscribe() override { subscriptions_.Clear(); }

private:
    DataScene& scene_;
    bool sameProductOnly_;
    const WorkshopSubTaskData* workshop_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

// The closing sub-task: it never counts.
class ChangeForgeSubTask : public SubTask {};

// The value is the number of completed warrior targets.
class CompleteTargetTask : public SubTask {
public:
    explicit CompleteTargetTask(BattleEventDataScene* battle) : battle_(battle) {}
    void Subscribe() override;
    void Unsubscribe() override { subscriptions_.Clear(); }

private:
    void Recount();

    BattleEventDataScene* battle_;
    engine::SubscriptionBag subscriptions_;
};

// Relayed arena kills: of the configured boss, or of any enemy.
class KillMetaTask : public SubTask {
public:
    KillMetaTask(SubTasksConcreteService& factory, bool boss) : factory_(factory), boss_(boss) {}
    void Init(std::shared_ptr<const SubTaskData> data) override;
    void Subscribe() override;
    void Unsubscribe() override { subscription_.Reset(); }

private:
    SubTasksConcreteService& factory_;
    bool boss_;
    const KillMetaBossSubTaskData* typed_ = nullptr;
    engine::Subscription subscription_;
};

// One for every claimed sub-task of the level.
class CompleteSubtaskTask : public SubTask {
public:
    explicit CompleteSubtaskTask(LevelSubTaskService& service) : service_(service) {}
    void Subscribe() override;
    void Unsubscribe() override { subscription_.Reset(); }

private:
    LevelSubTaskService& service_;
    engine::Subscription subscription_;
};

// The kinds by their own names.
class KillBossTask : public KillEnemiesSubTask {
public:
    explicit KillBossTask(BattleEventDataScene* battle) : KillEnemiesSubTask(battle, true) {}
};

class SellProductTask : public OrdersSubTask {
public:
    explicit SellProductTask(DataScene& scene) : OrdersSubTask(scene, true) {}
};

class ServiceCustomerSubTask : public OrdersSubTask {
public:
    explicit ServiceCustomerSubTask(DataScene& scene) : OrdersSubTask(scene, false) {}
};

class KillMetaBossTask : public KillMetaTask {
public:
    explicit KillMetaBossTask(SubTasksConcreteService& factory) : KillMetaTask(factory, true) {}
};

class KillMetaEnemyTask : public KillMetaTask {
public:
    explicit KillMetaEnemyTask(SubTasksConcreteService& factory) : KillMetaTask(factory, false) {}
};

}  // namespace subtasks
}  // namespace game
