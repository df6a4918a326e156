#pragma once

#include "level/wardrobe/DataItemBoost.h"

namespace engine {
class IRandom;
}

namespace game {

// The boost kinds. Each adds its amount to one field of a staff member's boost record.

// Profit: grows with the owner's level by its rarity's profit increase.
class AllProfitBoost : public DataItemBoost {
public:
    std::string_view Kind() const override { return "AllProfitBoost"; }
    DataItemBoostPtr Clone() const override { return std::make_shared<AllProfitBoost>(*this); }
    float Amount() const override;

protected:
    float game::Boost::*Field() const override { return &game::Boost::AllProfit; }
};

class SpeedBoost : public DataItemBoost {
public:
    std::string_view Kind() const override { return "SpeedBoost"; }
    DataItemBoostPtr Clone() const override { return std::make_shared<SpeedBoost>(*this); }

protected:
    float game::Boost::*Field() const override { return &game::Boost::Speed; }
};

class ProductionTimeBoost : public DataItemBoost {
public:
    std::string_view Kind() const override { return "ProductionTimeBoost"; }
    DataItemBoostPtr Clone() const override { return std::make_shared<ProductionTimeBoost>(*this); }

protected:
    float game::Boost::*Field() const override { return &game::Boost::ProductionTime; }
};

class InstantlyBoost : public DataItemBoost {
public:
    std::string_view Kind() const override { return "InstantlyBoost"; }
    DataItemBoostPtr Clone() const override { return std::make_shared<InstantlyBoost>(*this); }

protected:
    float game::Boost::*Field() const override { return &game::Boost::InstanceValue; }
};

class PerfectBoost : public DataItemBoost {
public:
    std::string_view Kind() const override { return "PerfectBoost"; }
    DataItemBoostPtr Clone() const override { return std::make_shared<PerfectBoost>(*this); }
    // Never with an amount of 0 or less; otherwise when the amount is at least a roll of 0..100.
    bool IsPerfect(engine::IRandom& random) const;

protected:
    float game::Boost::*Field() const override { return &game::Boost::PerfectValue; }
};

}  // namespace game
