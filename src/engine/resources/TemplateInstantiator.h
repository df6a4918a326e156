#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/resources/ResourceIssues.h"
#include "engine/resources/Template.h"

namespace engine {

class Component;
class Context;
class Engine;
class GameObject;
class ResourceStore;

// Makes object trees from templates: objects, transforms, components and their fields, with
// references resolved inside the tree. Instantiate then injects every component from a context and
// activates the tree (awake and enable run during the call when the parent is active).
class TemplateInstantiator {
public:
    TemplateInstantiator(Engine& engine, ResourceStore& store) : engine_(engine), store_(store) {}

    ResourceStore& Store() const { return store_; }

    GameObject* Instantiate(const Template& t, Context& context, GameObject* parent = nullptr);
    GameObject* Instantiate(std::string_view path, Context& context, GameObject* parent = nullptr);
    // The same with the root at that world position and rotation before anything is injected or awake.
    GameObject* Instantiate(const Template& t, Context& context, GameObject* parent, Vector3 position,
                            Quaternion rotation);

    // The tree, inactive and not injected (scene files, and the resource check). Problems go to
    // `issues`; what can be made is made.
    GameObject& Build(const Template& t, GameObject* parent, ResourceIssues& issues);
    GameObject& Build(const ObjectSpec& root, const std::string& file, GameObject* parent, ResourceIssues& issues);
    // Reads the fields of everything Build made since the last call (references need the whole tree).
    void ReadPendingFields(ResourceIssues& issues);
    // Whether the root of the last Build is to be active once it is injected.
    bool RootActive() const { return rootActive_; }

private:
    struct Pending {
        Handle<Component> component;
        Handle<GameObject> treeRoot;
        ComponentSpec spec;  // a copy: a nested template's merged node does not outlive the build
        std::string file;
        std::string where;
    };

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    GameObject* Make(const Template& t, Context& context, GameObject* parent, const Pose* pose);
    GameObject& BuildNode(const ObjectSpec& spec, const std::string& file, GameObject* parent, bool asRoot,
                          Handle<GameObject> treeRoot, ResourceIssues& issues, std::vector<std::string>& stack);

    Engine& engine_;
    ResourceStore& store_;
    std::vector<Pending> pending_;
    bool rootActive_ = true;  // the active flag the root of the last Build asked for
};

}  // namespace engine
