/*
 * Holds one stat as a type and value pair, with a visitor hook that names both fields.
 */
#pragma once

#include "infrastructure/enums/StatType.h"

namespace game {

// One arena stat: its type and value.
class Stat {
public:
    Stat() = default;
    Stat(StatType type, double value) : _statType(type), _value(value) {}

    StatType Type() const { return _statType; }
    void SetType(StatType type) { _statType = type; }
    double Value() const { return _value; }
    void SetValue(double value) { _value = value; }

    // The visitor gets references to the fields, so it can write them as well as read them.
    template <class V>
    void Visit(V& v) {
        v("statType", _statType);
        v("value", _value);
    }

private:
    StatType _statType = StatType::Health;
    double _value = 0;
};

}  // namespace game
