/*
 * Derives world position, rotation and scale from the local values, and local values from world
 * ones. Nothing is cached: a world getter asks the parent for its world value, which asks its own
 * parent in turn, so the cost grows with depth and a change higher up shows at the next read.
 * Hierarchy calls are passed on to the game object.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* p = GetGameObject().Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    // Goes through the virtual setter, not the field, so an override in a derived class takes
    // effect.
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = Parent();
    // World is parent * local, so the parent's inverse must stand on the left; quaternion products
    // do not commute.
    localRotation_ = p ? p->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 v = Rotation().Inverse() * (world - Position());
    const Vector3 s = LossyScale();
    // An axis with world scale 0 cannot be inverted and gives 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetGameObject().SetParent(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const { return GetGameObject().ChildCount(); }
Transform& Transform::GetChild(size_t index) const { return GetGameObject().Child(index).GetTransform(); }
int Transform::SiblingIndex() const { return GetGameObject().SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetGameObject().SetSiblingIndex(index); }

void Transform::SetAsLastSibling() {
    const GameObject& o = GetGameObject();
    const size_t count = o.Parent() ? o.Parent()->ChildCount() : o.GetScene().RootCount();
    GetGameObject().SetSiblingIndex(static_cast<int>(count));
}

// Goes down one level per name and takes the first child that matches; a later child of the same
// name is not tried if the rest of the path fails. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = &GetGameObject();
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (size_t i = 0; i < current->ChildCount(); ++i) {
            if (current->Child(i).Name() == name) {
                next = &current->Child(i);
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return &current->GetTransform();
}

}  // namespace engine
