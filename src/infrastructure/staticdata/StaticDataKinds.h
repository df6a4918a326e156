#pragma once

#include "infrastructure/enums/EquipmentType.h"
#include "infrastructure/enums/GameEventType.h"
#include "infrastructure/enums/HUDElementId.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/enums/MetaBossType.h"
#include "infrastructure/enums/MetaSkillType.h"
#include "infrastructure/enums/SkillType.h"
#include "infrastructure/enums/UnitType.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/staticdata/AssetPath.h"

namespace game {

// The kinds of keyed records the static data service loads, in load order: the key enumeration
// and its folder. The service and the resource check both walk this list.
template <typename F>
void ForEachStaticDataKind(F&& kind) {
    kind.template operator()<WindowId>(AssetPath::DataWindows);
    kind.template operator()<UnitType>(AssetPath::DataUnits);
    kind.template operator()<WorkshopType>(AssetPath::DataWorkshops);
    kind.template operator()<ItemType>(AssetPath::DataItems);
    kind.template operator()<SkillType>(AssetPath::DataSkills);
    kind.template operator()<GameEventType>(AssetPath::DataEvents);
    kind.template operator()<HUDElementId>(AssetPath::DataHUD);
    kind.template operator()<EquipmentType>(AssetPath::DataEquips);
    kind.template operator()<MetaSkillType>(AssetPath::DataMetaSkills);
    kind.template operator()<MetaBossType>(AssetPath::DataMetaBoss);
}

}  // namespace game
