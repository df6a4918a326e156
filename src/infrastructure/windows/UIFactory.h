#pragma once

#include <string_view>

#include "engine/data/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/staticdata/AssetProvider.h"
#include "infrastructure/staticdata/StaticDataService.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
class Transform;
}  // namespace engine

namespace game {

// Turns a window or HUD record into a live object through the container, so that its components
// receive their services before they wake. Each returns none, with an error line, when the key has
// no record, the record no template, or the new root lacks the wanted component (the object then
// stays).
class UIFactory {
public:
    UIFactory(StaticDataService& staticData, engine::Context& context,
              engine::TemplateInstantiator& instantiator)
        : staticData_(staticData),
          context_(context),
          instantiator_(instantiator),
          assets_(context, instantiator) {}

    // The template of the TRecord keyed by `key`, instantiated under the parent (the scene root
    // without one); the new root's TComponent.
    template <typename TRecord, typename TComponent, typename TKey>
    TComponent* CreateUIElement(TKey key, engine::Transform* parent) {
        const TRecord* record = staticData_.GetData<TRecord>(key);
        if (!record) {
            ReportNoRecord(engine::EnumTypeName<TKey>(), engine::EnumToString(key));
            return nullptr;
        }
        return CreateUIElement<TComponent>(record->Template, parent);
    }
    template <typename TComponent>
    TComponent* CreateUIElement(std::string_view templatePath, engine::Transform* parent) {
        engine::GameObject* made = Make(templatePath, parent);
        if (!made)
            return nullptr;
        auto* found = made->GetComponent<TComponent>();
        if (!found)
            ReportMissingComponent(*made);
        return found;
    }

    engine::RectTransform* CreateUIFromAssetPath(std::string_view path);
    // Under the parent at its local origin.
    engine::RectTransform* CreateUIFromAssetPath(std::string_view path, engine::Transform& parent);

private:
    engine::GameObject* Make(std::string_view templatePath, engine::Transform* parent);
    static void ReportNoRecord(std::string_view keyType, const std::string& key);
    static void ReportMissingComponent(const engine::GameObject& object);

    StaticDataService& staticData_;
    engine::Context& context_;
    engine::TemplateInstantiator& instantiator_;
    AssetProvider assets_;
};

}  // namespace game
