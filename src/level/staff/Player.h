#pragma once

#include "engine/core/Object.h"
#include "level/clothes/Clothes.h"
#include "level/staff/Cashier.h"

namespace game {

class CustomizeService;

// The player's own character: the first staff member, who shows the worn wardrobe items.
class Player : public Cashier {
public:
    void Inject(const engine::Resolver& resolver) override;

    game::Clothes* Clothes() const { return _clothes.Get(); }
    void SetClothes(game::Clothes* clothes) { _clothes = clothes; }

protected:
    // The clothes first, then the staff start.
    void Start() override;

private:
    engine::Handle<game::Clothes> _clothes;
    CustomizeService* _customizeService = nullptr;
};

}  // namespace game
