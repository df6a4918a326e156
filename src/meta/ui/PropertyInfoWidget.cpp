#include "meta/ui/PropertyInfoWidget.h"

#include <fmt/format.h>

#include "infrastructure/shared/GameProperties.h"

namespace game {

void PropertyInfoWidget::Init(EquipPropertyType type, float chance) {
    if (engine::Text* name = Name.Get()) {
        const std::string* text = GameProperties::EquipProperties().Find(type);
        name->SetText(text ? *text : std::string());
    }
    if (engine::Text* value = Value.Get())
        value->SetText(ChanceText(chance));
}

std::string PropertyInfoWidget::ChanceText(float chance) {
    // fmt writes the shortest text that reads back as the same float, with a point.
    return fmt::format("{}%", chance);
}

}  // namespace game
