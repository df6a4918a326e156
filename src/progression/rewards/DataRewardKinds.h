#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "progression/rewards/DataReward.h"

namespace game {

class DataChest;

// Crystals; an arena reward rolls its amount in Init and pays 0 when the roll misses.
class DataRewardCrystal : public DataReward {
public:
    double _crystalCount = 0;
    bool _isMeta = false;
    int _rndValue = 0;

    double Count() const override { return _isMeta ? _rndValue : _crystalCount; }
    CurrencyType Type() const override { return CurrencyType::Crystal; }
    void Init(engine::IRandom& random) override { _rndValue = RndCrystalCount(random); }
    // 1 to 9 when the arena skill's chance holds against a draw of 0 to 99, else 0.
    static int RndCrystalCount(engine::IRandom& random);

    template <class V>
    void Visit(V& v) {
        v("textSpriteAsset", TextSpriteNames);
        v("crystalCount", _crystalCount);
        v("isMeta", _isMeta);
    }
};

// Gold: a fixed amount, or with a percent a share of the level's current profits.
class DataRewardMoney : public DataReward {
public:
    double _moneyCount = 0;
    float _percent = 0;
    // The profits per product of the workshops present; none reads as no workshop.
    std::function<double()> WorkshopProfits;

    double Count() const override { return _percent > 0 ? GetProfitPercentage() : _moneyCount; }
    CurrencyType Type() const override { return CurrencyType::Gold; }
    double GetProfitPercentage() const;

    template <class V>
    void Visit(V& v) {
        v("textSpriteAsset", TextSpriteNames);
        v("moneyCount", _moneyCount);
        v("percent", _percent);
    }
};

class DataRewardIngot : public DataReward {
public:
    double _ingotCount = 0;

    double Count() const override { return _ingotCount; }
    CurrencyType Type() const override { return CurrencyType::Ingot; }

    template <class V>
    void Visit(V& v) {
        v("textSpriteAsset", TextSpriteNames);
        v("ingotCount", _ingotCount);
    }
};

// Chests, each rolled and queued when granted; the kind shown is its own field.
class DataRewardChest : public DataReward {
public:
    std::vector<std::string> ChestPaths;
    // Filled by the loader.
    std::vector<std::shared_ptr<const DataChest>> _chests;
    CurrencyType _currencyType = CurrencyType::Small_Box;

    double Count() const override { return static_cast<double>(_chests.size()); }
    CurrencyType Type() const override { return _currencyType; }

    template <class V>
    void Visit(V& v) {
        v("textSpriteAsset", TextSpriteNames);
        v("chests", ChestPaths);
        v("currencyType", _currencyType);
    }
};

class DataRewardShield : public DataReward {
public:
    double _shieldCount = 0;

    double Count() const override { return _shieldCount; }
    CurrencyType Type() const override { return CurrencyType::Shield; }

    template <class V>
    void Visit(V& v) {
        v("textSpriteAsset", TextSpriteNames);
        v("shieldCount", _shieldCount);
    }
};

}  // namespace game
