/*
 * Connects component type names to readers that copy template fields onto a component through its
 * setters. RegisterWorldComponents hands the registry one reader per type; each applies the
 * enabled flag first and then the remaining fields the template holds, so an absent field leaves
 * the component's present value alone. Both collider shapes go through a helper for the fields
 * they have in common. Animators go through a process-wide cache, so that equal controller data
 * yields one shared object for as long as something holds it.
 */
#include "engine/world/WorldComponents.h"

#include <map>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/world/WorldVisual.h"

namespace engine {

namespace {

// Reads a field into a setter when the template has it.
template <typename T, typename C, typename Set>
void Field(FieldReader& f, std::string_view name, C& c, Set set) {
    // T is spelled out at each call because no argument reveals it. This blank value reaches the
    // setter only when Read succeeds, so a template without "radius" keeps the collider's own
    // radius instead of getting 0.
    T value{};
    if (f.Read(name, value))
        (c.*set)(value);
}

void ReadEnabled(Component& c, FieldReader& f) {
    // The initial true is never applied by itself: without the field SetEnabled is not called and
    // the component keeps its state.
    bool enabled = true;
    if (f.Read("enabled", enabled))
        c.SetEnabled(enabled);
}

void ReadCollider(Collider& c, FieldReader& f) {
    ReadEnabled(c, f);
    Field<bool>(f, "isTrigger", c, &Collider::SetTrigger);
    Field<Vector3>(f, "center", c, &Collider::SetCenter);
}

// Instances of one template share their controller, so a clip event added through one of them
// reaches all, as it does for a controller loaded once.
std::shared_ptr<AnimatorController> SharedController(const Json& j, FieldReader& f) {
    // Weak pointers, so the cache does not keep a controller alive: once its last holder lets go,
    // the next request builds a new one. The map is static and has no lock, so templates must be
    // read on one thread at a time.
    static std::map<std::string, std::weak_ptr<AnimatorController>> cache;
    // The key is the controller's whole JSON text. Two different templates with equal data
    // therefore share a controller, while one changed number gives a separate one.
    const std::string key = j.dump();
    // On a miss, operator[] leaves an empty entry behind. If the record then cannot be read, that
    // entry stays until the sweep of a later successful build.
    if (auto found = cache[key].lock())
        return found;
    AnimatorControllerRecord record;
    if (!f.Read("controller", record))
        return nullptr;
    auto controller = AnimatorController::FromRecord(record);
    cache[key] = controller;
    // Empty and dead entries are swept only when a controller is built. The entry just stored
    // survives because the local pointer still holds its controller.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    return controller;
}

}  // namespace

// The quoted names are the data format: they have to match what templates spell, whatever the C++
// classes and setters are called.
void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Register<SphereCollider>("SphereCollider", [](SphereCollider& c, FieldReader& f) {
        ReadCollider(c, f);
        Field<float>(f, "radius", c, &SphereCollider::SetRadius);
    });
    registry.Register<BoxCollider>("BoxCollider", [](BoxCollider& c, FieldReader& f) {
        ReadCollider(c, f);
        Field<Vector3>(f, "size", c, &BoxCollider::SetSize);
    });
    registry.Register<Rigidbody>("Rigidbody", [](Rigidbody& c, FieldReader& f) {
        ReadEnabled(c, f);
        Field<Vector3>(f, "velocity", c, &Rigidbody::SetVelocity);
        Field<float>(f, "drag", c, &Rigidbody::SetDrag);
        Field<float>(f, "mass", c, &Rigidbody::SetMass);
        Field<bool>(f, "isKinematic", c, &Rigidbody::SetKinematic);
    });
    registry.Register<NavAgent>("NavAgent", [](NavAgent& c, FieldReader& f) {
        ReadEnabled(c, f);
        Field<float>(f, "speed", c, &NavAgent::SetSpeed);
        Field<float>(f, "stoppingDistance", c, &NavAgent::SetStoppingDistance);
        // The graph is a component in its own right, so the field is resolved to a handle; the
        // agent keeps its present graph when that fails.
        Handle<WalkGraph> graph;
        if (f.ReadComponent("graph", graph))
            c.SetGraph(graph);
    });
    registry.Register<WalkGraph>("WalkGraph", [](WalkGraph& c, FieldReader& f) {
        ReadEnabled(c, f);
        // Set takes both lists at once, so the reads start from copies of the current ones. A
        // template with only "nodes" passes the existing edges back beside the new nodes.
        std::vector<Vector3> nodes = c.Nodes();
        std::vector<std::array<int, 2>> edges = c.Edges();
        // Both reads run before the test. Put straight into the || below, the second would be
        // skipped whenever the first succeeded, and the template's edges would be lost.
        const bool n = f.Read("nodes", nodes);
        const bool e = f.Read("edges", edges);
        if (n || e)
            c.Set(std::move(nodes), std::move(edges));
        Field<float>(f, "reach", c, &WalkGraph::SetReach);
    });
    registry.Register<Animator>("Animator", [](Animator& c, FieldReader& f) {
        ReadEnabled(c, f);
        Field<float>(f, "speed", c, &Animator::SetSpeed);
        Field<bool>(f, "unscaledTime", c, &Animator::SetUnscaledTime);
        // Read as raw JSON first because its text is the cache key; the same field is read again
        // as a record only on a cache miss. A null result leaves the animator's controller as it
        // was.
        Json controller;
        if (f.Has("controller") && f.Read("controller", controller)) {
            if (auto shared = SharedController(controller, f))
                c.SetController(shared);
        }
    });
    registry.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& c, FieldReader& f) {
        ReadEnabled(c, f);
        Field<float>(f, "duration", c, &ParticleSystem::SetDuration);
        Field<float>(f, "startLifetime", c, &ParticleSystem::SetStartLifetime);
        Field<bool>(f, "loop", c, &ParticleSystem::SetLoop);
        Field<bool>(f, "playOnAwake", c, &ParticleSystem::SetPlayOnAwake);
        Field<ParticleStopAction>(f, "stopAction", c, &ParticleSystem::SetStopAction);
        Field<bool>(f, "unscaledTime", c, &ParticleSystem::SetUnscaledTime);
    });
    registry.Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& c, FieldReader& f) {
        ReadEnabled(c, f);
        Field<float>(f, "time", c, &TrailRenderer::SetTime);
        Field<float>(f, "startWidth", c, &TrailRenderer::SetStartWidth);
        Field<float>(f, "endWidth", c, &TrailRenderer::SetEndWidth);
        Field<Color>(f, "startColor", c, &TrailRenderer::SetStartColor);
        Field<Color>(f, "endColor", c, &TrailRenderer::SetEndColor);
        Field<bool>(f, "emitting", c, &TrailRenderer::SetEmitting);
    });
    registry.Register<AudioSource>("AudioSource", [](AudioSource& c, FieldReader& f) {
        ReadEnabled(c, f);
        // Unlike animator controllers, clips do not pass through a cache here: each source with
        // the field calls FromRecord itself.
        AudioClipRecord clip;
        if (f.Read("clip", clip))
            c.SetClip(AudioClip::FromRecord(clip));
        Field<float>(f, "volume", c, &AudioSource::SetVolume);
        Field<float>(f, "pitch", c, &AudioSource::SetPitch);
        Field<bool>(f, "loop", c, &AudioSource::SetLoop);
        Field<bool>(f, "mute", c, &AudioSource::SetMute);
        Field<bool>(f, "playOnAwake", c, &AudioSource::SetPlayOnAwake);
        Field<float>(f, "spatialBlend", c, &AudioSource::SetSpatialBlend);
        Field<float>(f, "minDistance", c, &AudioSource::SetMinDistance);
        Field<float>(f, "maxDistance", c, &AudioSource::SetMaxDistance);
        Field<AudioRolloff>(f, "rolloff", c, &AudioSource::SetRolloff);
    });
    registry.Register<WorldVisual>("WorldVisual", [](WorldVisual& c, FieldReader& f) {
        ReadEnabled(c, f);
        // These setters only store their value, so their order is free. A template with a shape
        // but no size keeps the default size of Vector3::One().
        Field<WorldShapeKind>(f, "shape", c, &WorldVisual::SetShape);
        Field<Vector3>(f, "size", c, &WorldVisual::SetSize);
        Field<Color>(f, "color", c, &WorldVisual::SetColor);
        Field<std::string>(f, "spriteName", c, &WorldVisual::SetSpriteName);
        Field<std::string>(f, "label", c, &WorldVisual::SetLabel);
    });
}

}  // namespace engine
