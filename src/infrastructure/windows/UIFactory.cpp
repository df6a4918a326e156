/*
 * Instantiates UI templates and hands back the part of the new object the caller asked for. Make
 * serves the record-driven methods and the parented asset path, while the path without a parent
 * goes through the asset provider. Null passes through each step, so a caller needs only one check
 * at the end.
 */
#include "infrastructure/windows/UIFactory.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/Transform.h"

namespace game {

engine::GameObject* UIFactory::Make(std::string_view templatePath, engine::Transform* parent) {
    const engine::Template* t = instantiator_.Store().FindTemplate(templatePath);
    if (!t)
        return nullptr;  // the store names the missing file
    return instantiator_.Instantiate(*t, context_, parent ? &parent->GetGameObject() : nullptr);
}

engine::RectTransform* UIFactory::CreateUIFromAssetPath(std::string_view path) {
    engine::GameObject* made = assets_.Instantiate(path);
    // Null can also mean that the object was made but its root has no RectTransform; that object
    // is not destroyed here.
    return made ? dynamic_cast<engine::RectTransform*>(&made->GetTransform()) : nullptr;
}

engine::RectTransform* UIFactory::CreateUIFromAssetPath(std::string_view path, engine::Transform& parent) {
    engine::GameObject* made = Make(path, &parent);
    if (!made)
        return nullptr;
    // Set after instantiation, so it replaces whatever local position the new root came with.
    made->GetTransform().SetLocalPosition({0, 0, 0});
    return dynamic_cast<engine::RectTransform*>(&made->GetTransform());
}

void UIFactory::ReportNoRecord(std::string_view keyType, const std::string& key) {
    engine::Console::LogError(
        fmt::format("UIFactory: no record for {} {}; nothing is created", keyType, key));
}

void UIFactory::ReportMissingComponent(const engine::GameObject& object) {
    engine::Console::LogError(
        fmt::format("UIFactory: '{}' has no component of the asked type at its root", object.Name()));
}

}  // namespace game
