#pragma once

#include <string>

#include "engine/data/MathCodecs.h"
#include "engine/math/Vector.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/enums/UnitType.h"
#include "level/workshops/DataWorkshop.h"

namespace game {

// The workshop record of a battle level: how a warrior wears its product and what it becomes.
class DataBattleWorkshop : public DataWorkshop {
public:
    // The wear slot the product goes to on the warrior.
    ItemContainer Container() const { return _container; }
    engine::Vector3 ItemPosition() const { return _itemPosition; }
    // Euler angles in degrees.
    engine::Vector3 ItemRotation() const { return _itemRotation; }
    // Template paths; empty for none.
    const std::string& ExtraItemModel() const { return _extraItemModel; }
    const std::string& Skin() const { return _skin; }
    UnitType WarriorType() const { return _warriorType; }
    // The product hides the warrior's own body element in its slot.
    bool DisableBodyElement() const { return _disableBodyElement; }

    template <class V>
    void Visit(V& v) {
        DataWorkshop::Visit(v);
        v("container", _container);
        v("itemPosition", _itemPosition);
        v("itemRotation", _itemRotation);
        v("extraItemModel", _extraItemModel);
        v("skin", _skin);
        v("warriorType", _warriorType);
        v("disableBodyElement", _disableBodyElement);
    }

private:
    ItemContainer _container = ItemContainer::Hand;
    engine::Vector3 _itemPosition{};
    engine::Vector3 _itemRotation{};
    std::string _extraItemModel;
    std::string _skin;
    UnitType _warriorType = UnitType::Warrior;
    bool _disableBodyElement = true;
};

}  // namespace game
