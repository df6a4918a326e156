#pragma once

namespace game {

// What a counter reads of the staff member who delivers an item.
class ICashier {
public:
    virtual ~ICashier() = default;
    // The money of the carried item, with the member's own profit boost.
    virtual double CurrentMoney() const = 0;
};

}  // namespace game
