#include "infrastructure/content/GameContent.h"

namespace game {

void RegisterGameContent(engine::ContentRegistry& registry) {
    engine::RegisterEngineComponents(registry.components);
}

}  // namespace game
