/*
 * Declares a scene as the ordered owner of its root objects. Other code can read the list, while
 * changes to it go through Engine and GameObject as friends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its root objects, in order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Defined out of line because GameObject is incomplete here and the vector must be able to
    // delete its elements.
    ~Scene();

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    size_t RootCount() const { return roots_.size(); }
    // Throws std::out_of_range for a bad index.
    GameObject& Root(size_t index) const { return *roots_.at(index); }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class Engine;
    friend class GameObject;

    // Returns null if the object is not a root here; otherwise the caller becomes its sole owner,
    // and dropping the result destroys it.
    std::unique_ptr<GameObject> Take(GameObject& root);
    void Insert(std::unique_ptr<GameObject> root, size_t index);
    size_t IndexOf(const GameObject& root) const;

    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
