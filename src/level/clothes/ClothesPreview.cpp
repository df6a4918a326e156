/*
 * Makes an item's model as Clothes does, then moves it and its children to the preview layer.
 */
#include "level/clothes/ClothesPreview.h"

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameLayers.h"

namespace game {

engine::GameObject* ClothesPreview::CreateItem(const DataItem& item) {
    engine::GameObject* model = Clothes::CreateItem(item);
    if (!model)
        return nullptr;
    const int layer = GetEngine().GetLayers().NameToLayer(GameLayers::Preview);
    if (layer < 0) {
        engine::Console::LogError("ClothesPreview: no layer is named \"Preview\"; the model keeps its layer");
        // The model is still returned: with null, Clothes::Show would not record it and Hide could
        // not remove it later.
        return model;
    }
    GameExtensions::SetLayerRecursively(*model, layer);
    return model;
}

}  // namespace game
