/*
 * Fills the content registry with this module's record type, static data check and components,
 * each under the name that content uses for it. A component with fields also gets a reader
 * callback that copies them from content into its public members or accessors.
 */
#include "infrastructure/helpers/InfrastructureComponents.h"

#include "infrastructure/factories/DataUnit.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "infrastructure/helpers/MoveToTargetPos.h"
#include "infrastructure/helpers/Point.h"
#include "infrastructure/helpers/SetLinkWrapper.h"
#include "infrastructure/helpers/SwipeRotate.h"
#include "infrastructure/helpers/TriggerComponent.h"
#include "infrastructure/helpers/TriggerStayComponent.h"
#include "infrastructure/helpers/UIBuyInfo.h"
#include "infrastructure/staticdata/StaticDataCheck.h"
#include "infrastructure/ticks/TimerInfo.h"

namespace game {

void RegisterInfrastructureComponents(engine::ContentRegistry& registry) {
    registry.records.Register<DataUnit>("DataUnit");
    // Only added to the list here; it is not run during registration.
    registry.checks.push_back(CheckStaticData);

    auto& c = registry.components;
    // The quoted names are the contract with content: a member can be renamed freely, but changing
    // a string breaks the content that uses it.
    c.Register<TimerInfo>("TimerInfo",
                          [](TimerInfo& t, engine::FieldReader& f) { f.ReadComponent("target", t.Target); });
    c.Register<BuyInfo>("BuyInfo", [](BuyInfo& b, engine::FieldReader& f) {
        f.ReadComponent("arrowWidgetPoint", b.ArrowWidgetPoint);
        f.Read("containerId", b.ContainerId);
        f.Read("isWorldPos", b.IsWorldPos);
        f.Read("timeInterval", b.TimeInterval);
    });
    c.Register<UIBuyInfo>("UIBuyInfo", [](UIBuyInfo& b, engine::FieldReader& f) {
        f.ReadComponent("arrowWidgetPoint", b.ArrowWidgetPoint);
        f.ReadTemplate("arrowTemplate", b.ArrowTemplate);
        f.Read("size", b.Size);
        f.Read("timeInterval", b.TimeInterval);
    });
    c.Register<TriggerComponent>("TriggerComponent");
    c.Register<TriggerStayComponent>("TriggerStayComponent");
    // The handle is private, so the reader fills it through the reference LinkObject returns.
    c.Register<SetLinkWrapper>("SetLinkWrapper", [](SetLinkWrapper& w, engine::FieldReader& f) {
        f.ReadObject("linkObj", w.LinkObject());
    });
    c.Register<SwipeRotate>("SwipeRotate", [](SwipeRotate& s, engine::FieldReader& f) {
        f.ReadComponent("target", s.Target);
        f.Read("rotateSpeed", s.RotateSpeed);
    });
    // Points carry no fields of their own, so they need no reader.
    c.Register<Point>("Point");
    c.Register<TargetPoint>("TargetPoint");
    c.Register<MoveToTargetPos>("MoveToTargetPos", [](MoveToTargetPos& m, engine::FieldReader& f) {
        f.ReadComponents("targets", m.Targets);
        // The content key is singular although it fills a list.
        f.ReadComponents("movementObject", m.MovementObjects);
    });
}

}  // namespace game
