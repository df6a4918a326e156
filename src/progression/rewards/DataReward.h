#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/RecordTypes.h"
#include "infrastructure/enums/CurrencyType.h"

namespace engine {
class IRandom;
class TextSpriteSheet;
}  // namespace engine

namespace game {

// The base of the reward records: the amount and the kind of what a reward pays, and the glyph
// sheet whose entries show the kind inline in a reward text ("<sprite=N>" of the kind's glyph text).
// The file lists the sheet's sprites by name, entry 0 first; the loader builds the sheet. A record
// may roll its amount in Init.
class DataReward : public engine::TaggedRecord {
public:
    std::vector<std::string> TextSpriteNames;
    std::shared_ptr<engine::TextSpriteSheet> TextSpriteAsset;

    virtual double Count() const { return 0; }
    virtual CurrencyType Type() const { return CurrencyType::Gold; }
    virtual void Init(engine::IRandom& /*random*/) {}
};

}  // namespace game
