#pragma once

#include <string>

#include "engine/resources/Template.h"
#include "infrastructure/enums/WorkshopType.h"
#include "level/upgrades/DataUpgrade.h"

namespace game {

// The seven kinds of menu upgrade and what each does to the world's UpgradeData. Factors show in
// their shortest text (1.5 reads "x1.5").

// More staff: a crate per goblin, which the service places at the cashier spawn point.
class StaffUpgrade : public DataUpgrade {
public:
    int Count() const { return _count; }
    // The crate; owned by the resources, none until resolved.
    const engine::Template* StaffPresenter() const { return staffPresenterTemplate_; }
    const std::string& StaffPresenterPath() const { return _staffPresenter; }

    const engine::Sprite* SmallIcon() const override;
    std::string Name() const override;
    std::string Description() const override { return "Add new goblin"; }
    void Upgrade() override;
    float CurrentValue() const override;
    bool ResolveReferences(engine::ResourceStore& resources) override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("count", _count);
        v("staffPresenter", _staffPresenter);
    }

private:
    int _count = 1;
    std::string _staffPresenter;
    const engine::Template* staffPresenterTemplate_ = nullptr;
};

// More customers, spawned at once by the service.
class ClientsUpgrade : public DataUpgrade {
public:
    int Count() const { return _count; }

    const engine::Sprite* SmallIcon() const override;
    std::string Name() const override;
    std::string Description() const override { return "Add new customer"; }
    void Upgrade() override;
    float CurrentValue() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("count", _count);
    }

private:
    int _count = 1;
};

// A new walking speed of the staff, replacing the old one.
class StaffSpeed : public DataUpgrade {
public:
    std::string Name() const override { return "Speeds boots"; }
    std::string Description() const override { return "Goblins walk faster"; }
    void Upgrade() override;
    float CurrentValue() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("speed", _speed);
    }

private:
    float _speed = 0;
};

// A new tap-damage factor of battle levels, replacing the old one.
class TapDamageScaleUpgrade : public DataUpgrade {
public:
    std::string Name() const override { return "Tap damage"; }
    std::string Description() const override;
    void Upgrade() override;
    float CurrentValue() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("multipler", _multipler);
    }

private:
    float _multipler = 1;
};

// Adds to one product's production-time divisor; a type without an entry starts from 0.
class ProductionTimeUpgrade : public DataUpgrade {
public:
    WorkshopType Workshop() const { return _workshopType; }

    const engine::Sprite* SmallIcon() const override;
    std::string Name() const override;
    std::string Description() const override;
    void Upgrade() override;
    float CurrentValue() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("workshopType", _workshopType);
        v("time", _time);
    }

private:
    WorkshopType _workshopType{};
    float _time = 1;
};

// Multiplies one product's profit factor; a type without an entry starts from 1.
class ProfitUpgrade : public DataUpgrade {
public:
    WorkshopType Workshop() const { return _workshopType; }

    const engine::Sprite* SmallIcon() const override;
    std::string Name() const override;
    std::string Description() const override;
    void Upgrade() override;
    float CurrentValue() const override;

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("workshopType", _workshopType);
        v("profit", _profit);
    }

private:
    WorkshopType _workshopType{};
    float _profit = 1;
};

// Multiplies the profit factor of every product that has one in this world.
class AllProfitUpgrade : public DataUpgrade {
public:
    std::string Name() const override { return "More profit"; }
    std::string Description() const override;
    void Upgrade() override;
    float CurrentValue() const override { return _allProfit; }

    template <class V>
    void Visit(V& v) {
        VisitBase(v);
        v("allProfit", _allProfit);
    }

private:
    float _allProfit = 1;
};

}  // namespace game
