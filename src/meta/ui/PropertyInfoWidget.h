#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/EquipPropertyType.h"

namespace game {

// One property line: the property's short name and its chance followed by "%".
class PropertyInfoWidget : public engine::Component {
public:
    EquipPropertyType Type = EquipPropertyType::Stun;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Value;

    // The line's own property.
    virtual void Init(float chance) { Init(Type, chance); }
    // The given property; the line's own type stays.
    virtual void Init(EquipPropertyType type, float chance);

    // The chance as the invariant culture writes the number, then "%".
    static std::string ChanceText(float chance);
};

}  // namespace game
