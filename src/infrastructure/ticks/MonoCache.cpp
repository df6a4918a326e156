/*
 * Ties a component's registration with the TicksService to its enabled state. Inject has to run
 * before OnEnable, because enabling without a held service registers nothing.
 */
#include "infrastructure/ticks/MonoCache.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/ticks/TicksService.h"

namespace game {

void MonoCache::Inject(const engine::Resolver& resolver) {
    TicksService* service = resolver.TryResolve<TicksService>();
    // Held weakly, so once the service is gone lock gives null and OnDisable skips the removal
    // instead of using a dead service.
    ticksService_ = service ? service->WeakSelf() : std::weak_ptr<TicksService>();
    if (!service) {
        engine::Console::LogWarning(
            fmt::format("MonoCache on '{}': no TicksService in context '{}'; it takes no ticks",
                        GetGameObject().Name(), resolver.GetContext().Name()));
    }
}

void MonoCache::OnEnable() {
    if (auto service = ticksService_.lock())
        service->Add(*this);
}

void MonoCache::OnDisable() {
    if (auto service = ticksService_.lock())
        service->Remove(*this);
}

}  // namespace game
