/*
 * Keeps the ordered list of root objects. Take and Insert hand ownership out and in, and update
 * the object's scene pointer in the same step, so that it matches membership in the list.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

size_t Scene::IndexOf(const GameObject& root) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == &root) return i;
    }
    // The list size stands for "not found"; Take checks for it before indexing.
    return roots_.size();
}

std::unique_ptr<GameObject> Scene::Take(GameObject& root) {
    const size_t i = IndexOf(root);
    if (i == roots_.size()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(roots_[i]);
    roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i));
    // Cleared because the object is now in no scene until it gets a parent or is inserted again.
    owned->scene_ = nullptr;
    return owned;
}

void Scene::Insert(std::unique_ptr<GameObject> root, size_t index) {
    root->scene_ = this;
    root->parent_ = nullptr;
    // An index past the end appends.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

}  // namespace engine
