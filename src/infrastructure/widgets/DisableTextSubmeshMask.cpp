/*
 * Makes a single pass in Start, so sub-meshes created later are not touched.
 */
#include "infrastructure/widgets/DisableTextSubmeshMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextSubMesh.h"

namespace game {

void DisableTextSubmeshMask::Start() {
    // The `true` is what takes in the inactive ones.
    for (engine::TextSubMesh* mesh : GetGameObject().GetComponentsInChildren<engine::TextSubMesh>(true))
        mesh->SetMaskable(false);
}

}  // namespace game
