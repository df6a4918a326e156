#pragma once

#include "engine/resources/RecordTypes.h"
#include "infrastructure/enums/CurrencyType.h"

namespace game {

// The base of the reward records: the amount and the kind of what a reward pays. A record may roll
// its amount in Init.
class DataReward : public engine::TaggedRecord {
public:
    virtual double Count() const { return 0; }
    virtual CurrencyType Type() const { return CurrencyType::Gold; }
    virtual void Init() {}
};

}  // namespace game
