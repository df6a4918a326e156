/*
 * Maintains the object tree. An object is owned by one list at a time, its parent's children or
 * its scene's roots, and moving it means passing its unique_ptr from one to the other. Only roots
 * carry a scene pointer, so parent and scene links have to change together with the lists.
 * Activation and component start-up are left to the engine, which is told after the links are in
 * place.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform)
    : engine_(&engine), name_(std::move(name)), transform_(transform.get()) {
    // The transform is made before its object, so its back pointer is set here rather than through
    // Attach.
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Scene& GameObject::GetScene() const {
    // Climbs to the root, which must be in a scene for the dereference below.
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->RefreshActivation(*this);
}

// An object counts as a child of itself; SetParent relies on this to refuse both itself and its
// descendants in one test.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

int GameObject::SiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i) {
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
        }
        return -1;
    }
    return scene_ ? static_cast<int>(scene_->IndexOf(*this)) : -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto move = [&](auto& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it == list.end()) return;
        auto owned = std::move(*it);
        list.erase(it);
        // The index applies to the list after removal: in A, B, C, moving A to 1 gives B, A, C.
        // Negative values go to the front and large ones to the end.
        const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
    };
    if (parent_) {
        move(parent_->children_);
    } else if (scene_) {
        move(scene_->roots_);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Console::LogError("SetParent: an object cannot become a child of itself or of its descendants");
        return;
    }
    Transform& t = *transform_;
    // World values are read before relinking, because afterwards they would be worked out from the
    // new parent.
    const Vector3 worldPos = t.Position();
    const Quaternion worldRot = t.Rotation();
    const Vector3 worldScale = t.LossyScale();

    // Looked up while parent_ still leads to the old root.
    Scene& oldScene = GetScene();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        // Ownership moves to the local first; erasing the entry while it still owned this object
        // would destroy it in the middle of the call.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = oldScene.Take(*this);
    }

    if (parent) {
        parent_ = parent;
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        // Without a parent the object becomes the last root of the scene it was already in; Insert
        // sets scene_ and clears parent_.
        oldScene.Insert(std::move(self), oldScene.roots_.size());
    }

    if (worldPositionStays) {
        t.SetPosition(worldPos);
        t.SetRotation(worldRot);
        const Vector3 parentScale = parent ? parent->transform_->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local scale 3; a zero parent scale keeps
        // the world value instead of dividing.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        t.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                         div(worldScale.z, parentScale.z)});
    }
    // The new ancestors may differ in active state, so the subtree's activation is worked out
    // again.
    engine_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the engine sees the component, whose GetEngine and GetTransform go through this
    // pointer. The reference c survives the move, since only the owning pointer changes place.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    engine_->AttachComponent(*this, c);
}

void GameObject::Destroy() { engine_->Destroy(*this); }
void GameObject::Destroy(float seconds) { engine_->Destroy(*this, seconds); }

}  // namespace engine
