#include "level/boosts/Booster.h"

#include "engine/di/Context.h"
#include "level/staff/Player.h"
#include "level/wardrobe/CustomizeService.h"

namespace game {

void Booster::Inject(const engine::Resolver& resolver) {
    _customizeService = resolver.TryResolve<CustomizeService>();
}

void Booster::Init(const Cashier* member) {
    _boost.IsPlayerBoost = dynamic_cast<const Player*>(member) != nullptr;
    initialised_ = true;
    Rebuild();
}

// Built anew on every change rather than added to and taken from: an item upgraded while worn
// would otherwise be taken off at a larger amount than it was put on with.
void Booster::Rebuild() {
    if (initialised_ && _customizeService)
        _customizeService->RebuildBoost(_boost);
}

void Booster::OnEnable() {
    if (!_customizeService)
        return;
    auto rebuild = [this](const DataItemPtr&) { Rebuild(); };
    wardrobe_ += _customizeService->Weared().Subscribe(rebuild);
    wardrobe_ += _customizeService->Removed().Subscribe(rebuild);
    wardrobe_ += _customizeService->Upgraded().Subscribe(rebuild);
    // Changes while it was switched off.
    Rebuild();
}

void Booster::OnDisable() {
    wardrobe_.Clear();
}

}  // namespace game
