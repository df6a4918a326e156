#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"
#include "level/boosts/Boost.h"

namespace engine {
class IRandom;
}

namespace game {

class DataItem;

// One boost of a wardrobe item, in percent. The item records hold the templates; every owned item
// holds copies of its own, whose amounts follow its own level.
class DataItemBoost {
public:
    virtual ~DataItemBoost() = default;

    // The kind's class name, as the records name it in "$type".
    virtual std::string_view Kind() const = 0;
    virtual std::shared_ptr<DataItemBoost> Clone() const = 0;

    virtual float Amount() const { return _value; }
    // Stores the owning item copy.
    virtual void Init(const DataItem& owner) { _dataItem = &owner; }
    // Adds the current amount to the kind's field of the record; UnBoost takes it off again.
    virtual void Boost(game::Boost& record) const;
    virtual void UnBoost(game::Boost& record) const;

    bool IsForAll() const { return _isForAll; }
    const std::string& RawDescription() const { return _description; }
    // Every "{value}" replaced by the current amount.
    std::string Description() const { return GetTotalDescription(Amount()); }
    // The same with the given total in place of the amount.
    std::string GetTotalDescription(float total) const;

    template <class V>
    void Visit(V& v) {
        v("description", _description);
        v("value", _value);
        v("isForAll", _isForAll);
    }

protected:
    // The field of the staff record this kind adds to.
    virtual float game::Boost::*Field() const = 0;

    // None until Init.
    const DataItem* _dataItem = nullptr;

private:
    std::string _description;
    float _value = 0;
    bool _isForAll = false;
};

using DataItemBoostPtr = std::shared_ptr<DataItemBoost>;

// Makes a boost of the kind named ("AllProfitBoost", ...); none for a name no kind has.
DataItemBoostPtr MakeItemBoost(std::string_view kind);

}  // namespace game

namespace engine {

// Boosts are written and read with their kind in "$type".
template <>
struct JsonCodec<game::DataItemBoostPtr> {
    static void Write(JsonWriter& w, const game::DataItemBoostPtr& v);
    static bool Read(const Json& j, game::DataItemBoostPtr& out, JsonReadContext& ctx);
};

}  // namespace engine
