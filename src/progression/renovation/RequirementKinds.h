#pragma once

#include <string>

#include "infrastructure/enums/WorkshopType.h"
#include "progression/renovation/MainTask.h"

namespace game {

// Requirements of event worlds: they read the event world's save whichever world is current.

// At least that many bosses among the event world's killed enemies.
class KillBossTask : public MainTask {
public:
    int _num = 0;
    std::string _value() const override { return std::to_string(_num); }
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("num", _num);
    }
};

// At least that many killed enemies in the event world.
class KillEnemiesTask : public MainTask {
public:
    int _count = 0;
    std::string _value() const override { return std::to_string(_count); }
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("count", _count);
    }
};

// The workshop built in the event world and at least at that level.
class WorkshopLevelTask : public MainTask {
public:
    WorkshopType _workshopType = WorkshopType::Dagger;
    int _level = 1;
    std::string _value() const override;
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("workshopType", _workshopType);
        v("level", _level);
    }
};

// The workshop built in the event world.
class WorkshopOpenTask : public MainTask {
public:
    WorkshopType _workshopType = WorkshopType::Dagger;
    std::string _value() const override;
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("workshopType", _workshopType);
    }
};

// Requirements that look at the loaded scenes.

// No boss, or the first boss found is dead; a boss without a saved record is alive.
class KillLevelBossTask : public MainTask {
public:
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
    }
};

// Every enemy dead (met without enemies); one without a saved record is alive.
class KillLevelEnemiesTask : public MainTask {
public:
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
    }
};

// The first warrior target found is completed; without one it is not met.
class TransformationCompleteTask : public MainTask {
public:
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
    }
};

// Every workshop purchase spot's workshop at its final star level (1 counts for one not built).
class WorkshopsUpgradeTask : public MainTask {
public:
    std::string _value() const override;
    bool Condition() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
    }
};

}  // namespace game
