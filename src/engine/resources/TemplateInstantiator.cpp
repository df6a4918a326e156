/*
 * Builds live objects from ObjectSpec trees in two phases. BuildNode creates objects and
 * components depth first, expanding nested templates, and queues each component's fields in
 * pending_; ReadPendingFields then fills them in, when the objects they may refer to exist. Roots
 * are created inactive and their wanted state is kept in rootActive_, so the caller can inject
 * them before switching them on. Make runs the whole sequence for a single template.
 */
#include "engine/resources/TemplateInstantiator.h"

#include <algorithm>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

class TreeResolver : public ReferenceResolver {
public:
    TreeResolver(GameObject* root, ResourceStore& store) : root_(root), store_(store) {}
    GameObject* FindObject(std::string_view path) override {
        // The root is null when the tree was destroyed before its fields were read; object
        // references then resolve to nothing.
        if (!root_) return nullptr;
        if (path.empty() || path == ".") return root_;
        // Paths start below the root and leave out its name, unlike the paths of installer
        // settings in a scene.
        Transform* t = root_->GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }
    const Sprite* FindSprite(std::string_view name) override { return store_.FindSprite(name); }
    const Template* FindTemplate(std::string_view path) override { return store_.FindTemplate(path); }
    std::shared_ptr<AudioMixer> FindMixer(std::string_view path) override { return store_.FindMixer(path); }

private:
    GameObject* root_;
    ResourceStore& store_;
};

constexpr size_t kMaxNesting = 16;

}  // namespace

// `stack` holds the paths of the templates being expanded around this node. An empty `treeRoot`
// makes the created object the root that its subtree's references start from.
GameObject& TemplateInstantiator::BuildNode(const ObjectSpec& spec, const std::string& file, GameObject* parent,
                                            bool asRoot, Handle<GameObject> treeRoot, ResourceIssues& issues,
                                            std::vector<std::string>& stack) {
    // An instance of another template: its tree, with this node's overrides.
    if (!spec.templatePath.empty()) {
        const Template* nested = nullptr;
        // If A contains B and B contains A, the stack is [A, B] when A turns up again, and
        // expansion stops. The size limit bounds long chains without a repeat and is reported with
        // the same message.
        if (std::find(stack.begin(), stack.end(), spec.templatePath) != stack.end() || stack.size() >= kMaxNesting) {
            issues.Add(file, spec.where, "template '" + spec.templatePath + "' contains itself");
        } else {
            nested = store_.FindTemplate(spec.templatePath);
            // With no usable template the code falls through and makes a plain object from the
            // node's own values, so the tree keeps its shape.
            if (!nested) issues.Add(file, spec.where, "no template at '" + spec.templatePath + "'");
        }
        if (nested) {
            ObjectSpec merged = nested->Root();
            if (spec.hasName) merged.name = spec.name;
            if (spec.hasActive) merged.active = spec.active;
            if (spec.hasPosition) merged.position = spec.position;
            if (spec.hasRotation) merged.rotation = spec.rotation;
            if (spec.hasScale) merged.scale = spec.scale;
            // Added components and children go after the template's own and do not replace them.
            for (const auto& c : spec.components) merged.components.push_back(c);
            for (const auto& c : spec.children) merged.children.push_back(c);
            merged.templatePath.clear();
            stack.push_back(spec.templatePath);
            // References inside the nested template are relative to its own root.
            GameObject& o = BuildNode(merged, nested->File(), parent, asRoot, {}, issues, stack);
            // Popped so that siblings can use the same template again; the stack stands for
            // nesting, not for all templates seen.
            stack.pop_back();
            return o;
        }
    }

    const bool active = asRoot ? false : spec.active;  // a root waits for its injection
    // Also reached through a nested template at the root, where spec.active already includes the
    // outer node's override.
    if (asRoot) rootActive_ = spec.active;
    GameObject& o = spec.rect ? engine_.CreateObject<RectTransform>(spec.name, parent, active)
                              : engine_.CreateObject(spec.name, parent, active);
    const Handle<GameObject> root = treeRoot ? treeRoot : Handle<GameObject>(o);
    if (!spec.layer.empty()) {
        const int layer = engine_.GetLayers().NameToLayer(spec.layer);
        if (layer < 0) {
            // An unknown layer leaves the object on the layer it was created with; the parent's
            // layer is not used here.
            issues.Add(file, spec.where + ".layer", "unknown layer '" + spec.layer + "'");
        } else {
            o.SetLayer(layer);
        }
    } else if (parent) {
        o.SetLayer(parent->Layer());
    }
    Transform& t = o.GetTransform();
    t.SetLocalPosition(spec.position);
    t.SetLocalEulerAngles(spec.rotation);
    t.SetLocalScale(spec.scale);
    if (spec.rect) {
        // The cast holds because the object was created with a RectTransform under the same test
        // of spec.rect.
        auto& r = static_cast<RectTransform&>(t);
        r.SetAnchorMin(spec.rect->anchorMin);
        r.SetAnchorMax(spec.rect->anchorMax);
        r.SetPivot(spec.rect->pivot);
        r.SetAnchoredPosition(spec.rect->anchoredPosition);
        r.SetSizeDelta(spec.rect->sizeDelta);
    }
    const ComponentRegistry& registry = store_.Registry().components;
    for (size_t i = 0; i < spec.components.size(); ++i) {
        const ComponentSpec& cs = spec.components[i];
        const std::string where = spec.where + "." + cs.type;
        Component* c = registry.Add(o, cs.type);
        if (!c) {
            issues.Add(file, where, "unknown component '" + cs.type + "'");
            continue;
        }
        // Reading waits because a field may point at an object further on in the tree that has not
        // been built yet.
        pending_.push_back({Handle<Component>(c), root, cs, file, where});
    }
    for (const ObjectSpec& child : spec.children) BuildNode(child, file, &o, false, root, issues, stack);
    return o;
}

GameObject& TemplateInstantiator::Build(const ObjectSpec& root, const std::string& file, GameObject* parent,
                                        ResourceIssues& issues) {
    // Starts empty since the spec comes from no template; the overload below starts with its own
    // template's path.
    std::vector<std::string> stack;
    return BuildNode(root, file, parent, true, {}, issues, stack);
}

GameObject& TemplateInstantiator::Build(const Template& t, GameObject* parent, ResourceIssues& issues) {
    // Seeds the stack so that a template that refers to itself is caught at the first level:
    // "Templates/Customer.template.json" loses its 14-character suffix and becomes
    // "Templates/Customer", the form templatePath uses. The file name must end in that suffix.
    std::vector<std::string> stack{t.File().substr(0, t.File().size() - std::string(".template.json").size())};
    return BuildNode(t.Root(), t.File(), parent, true, {}, issues, stack);
}

// Has to follow Build, or the queued components keep their initial values. The queue is taken out
// first, so entries added while fields are read do not disturb the loop.
void TemplateInstantiator::ReadPendingFields(ResourceIssues& issues) {
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    const ComponentRegistry& registry = store_.Registry().components;
    for (const Pending& p : pending) {
        Component* c = p.component.Get();
        // The component was destroyed after it was queued.
        if (!c) continue;
        TreeResolver refs(p.treeRoot.Get(), store_);
        FieldReader reader(p.spec.fields, refs, issues, p.file, p.where);
        registry.Read(*c, p.spec.type, reader);
        reader.ReportUnread();
    }
}

GameObject* TemplateInstantiator::Make(const Template& t, Context& context, GameObject* parent, const Pose* pose) {
    // Held until the function returns, so building, injection and activation all happen inside the
    // scope.
    const auto scope = context.Tasks().Enter();
    GameObject& root = Build(t, parent, store_.Issues());
    ReadPendingFields(store_.Issues());
    // The pose is applied before injection and activation, so code run by either finds the object
    // in its final place. It replaces the template's position and rotation but leaves the scale.
    if (pose) {
        root.GetTransform().SetPosition(pose->position);
        root.GetTransform().SetRotation(pose->rotation);
    }
    context.Inject(root);
    root.SetActive(RootActive());
    return &root;
}

GameObject* TemplateInstantiator::Instantiate(const Template& t, Context& context, GameObject* parent) {
    return Make(t, context, parent, nullptr);
}

GameObject* TemplateInstantiator::Instantiate(const Template& t, Context& context, GameObject* parent,
                                              Vector3 position, Quaternion rotation) {
    const Pose pose{position, rotation};
    return Make(t, context, parent, &pose);
}

GameObject* TemplateInstantiator::Instantiate(std::string_view path, Context& context, GameObject* parent) {
    const Template* t = store_.FindTemplate(path);
    // Gives null when the template cannot be found; the overloads that take a Template return the
    // new root.
    return t ? Instantiate(*t, context, parent) : nullptr;
}

}  // namespace engine
