/*
 * Registers the traffic components by name and reads their fields from content. Both spawners
 * share the readers for the route, the people and the times, then add their own fields. Doubtful
 * content is reported through the field reader while it is being read, and reading goes on, so the
 * spawners still do their own checks when they start.
 */
#include "level/traffic/TrafficComponents.h"

#include <algorithm>
#include <string>

#include "engine/animation/AnimationRecords.h"
#include "engine/resources/Template.h"
#include "level/traffic/Car.h"
#include "level/traffic/CarTraffic.h"
#include "level/traffic/CustomerTraffic.h"
#include "level/traffic/Spectators.h"

namespace game {

namespace {

void ReadTraffic(Traffic& t, engine::FieldReader& f) {
    f.Read("leftPoint", t.LeftPoint);
    f.Read("rightPoint", t.RightPoint);
    engine::AnimatorControllerRecord controller;
    if (f.Read("animator", controller))
        t._animator = engine::AnimatorController::FromRecord(controller);
    f.ReadTemplates("customers", t._customers);
    // Only a report: the list is kept as read. With a single person GetRandomCustomer returns that
    // one without drawing, and with none CanSpawn stops the spawner.
    if (t._customers.size() < 2)
        f.Report("customers",
                 "a spawner needs at least two people: the next one is drawn until it differs "
                 "from the last");
}

// The times come in by reference because each spawner declares its own, with its own defaults.
void ReadTimes(engine::FieldReader& f, float& minInterval, float& maxInterval, float& movementTime) {
    f.Read("minInterval", minInterval);
    f.Read("maxInterval", maxInterval);
    f.Read("movementTime", movementTime);
    // Equal bounds pass and give a fixed pause: 3 and 3 always wait 3 seconds. Reversed bounds are
    // reported but not swapped.
    if (minInterval > maxInterval)
        f.Report("maxInterval", "the longest pause is shorter than the shortest");
}

bool CarriesCar(const engine::Template& t) {
    const auto& components = t.Root().components;
    // A root that refers to another template passes without a look at its components, as the Car
    // may come from there; otherwise the root itself must list one.
    return !t.Root().templatePath.empty() ||
           std::any_of(components.begin(), components.end(), [](const auto& c) { return c.type == "Car"; });
}

}  // namespace

void RegisterTrafficComponents(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<CarTraffic>("CarTraffic", [](CarTraffic& t, engine::FieldReader& f) {
        ReadTraffic(t, f);
        ReadTimes(f, t._minInterval, t._maxInterval, t._movementTime);
        f.ReadTemplates("cars", t._cars);
        if (t._cars.empty())
            f.Report("cars", "a car spawner without cars makes nothing");
        for (const engine::Template* car : t._cars) {
            // The car stays in the list even so; at run time SeatPassenger finds no seat on it and
            // lets it drive empty.
            if (!CarriesCar(*car))
                f.Report("cars",
                         "the root of '" + car->File() + "' carries no Car, so no passenger rides it");
        }
    });
    c.Register<CustomerTraffic>("CustomerTraffic", [](CustomerTraffic& t, engine::FieldReader& f) {
        ReadTraffic(t, f);
        f.Read("startSide", t._startSide);
        ReadTimes(f, t._minInterval, t._maxInterval, t._movementTime);
    });
    c.Register<Car>("Car", [](Car& car, engine::FieldReader& f) {
        f.ReadComponent("customerPoint", car._customerPoint);
    });
    // No reader is given, because the crowd takes its animators from its children at start.
    c.Register<Spectators>("Spectators");
}

}  // namespace game
