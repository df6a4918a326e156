#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// The walkable ground of a scene as nodes joined by edges (both ways), on the x/z plane: a point
// is on the graph when it lies within `reach` of a node or an edge. Heights are ignored.
class WalkGraph : public Component {
public:
    const std::vector<Vector3>& Nodes() const { return nodes_; }
    const std::vector<std::array<int, 2>>& Edges() const { return edges_; }
    float Reach() const { return reach_; }
    // Edges naming a missing node are logged and left out.
    void Set(std::vector<Vector3> nodes, std::vector<std::array<int, 2>> edges);
    void SetReach(float reach) { reach_ = reach < 0 ? 0 : reach; }

    // The corners of the shortest walk from `from` to `to`, without `from` itself. False when `to`
    // is off the graph or on a part that `from` cannot reach. A start off the graph walks straight
    // onto its nearest point.
    bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Snap {
        Vector3 point;
        float distance = 0;
        int a = -1, b = -1;  // the edge's nodes; a lone node has b == -1
        float t = 0;         // 0 at a, 1 at b
    };
    bool Nearest(Vector3 p, Snap& out) const;
    void Rebuild() const;

    std::vector<Vector3> nodes_;
    std::vector<std::array<int, 2>> edges_;
    float reach_ = 0.5f;
    // Adjacency by node: (neighbour, length).
    mutable std::vector<std::vector<std::pair<int, float>>> adjacency_;
    mutable bool dirty_ = true;
};

}  // namespace engine
