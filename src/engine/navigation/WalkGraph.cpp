/*
 * Finds the shortest walk over nodes and two-way edges, measured on x and z. FindPath snaps both
 * ends to the nearest place on the graph, runs Dijkstra between the snap points and writes corners
 * that lead to the requested point. Set only stores the data and marks it dirty; adjacency_ is
 * rebuilt by the next FindPath, before Nearest reads it.
 */
#include "engine/navigation/WalkGraph.h"

#include <cmath>
#include <limits>
#include <queue>
#include <string>

#include "engine/core/Console.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The nearest point of segment ab to p on the x/z plane, as a fraction of the way from a.
float SegmentFraction(Vector3 p, Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    // Nodes at the same x/z would mean a division by zero below; a then stands for the whole edge.
    if (len2 <= 1e-12f)
        return 0;
    // On x/z, a = (0, 0), b = (4, 0) and p = (1, 3) give 1 * 4 / 16 = 0.25.
    const float t = ((p.x - a.x) * dx + (p.z - a.z) * dz) / len2;
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

}  // namespace

void WalkGraph::Set(std::vector<Vector3> nodes, std::vector<std::array<int, 2>> edges) {
    nodes_ = std::move(nodes);
    edges_.clear();
    const int n = static_cast<int>(nodes_.size());
    for (const auto& e : edges) {
        if (e[0] < 0 || e[1] < 0 || e[0] >= n || e[1] >= n || e[0] == e[1]) {
            Console::LogWarning("WalkGraph: the edge " + std::to_string(e[0]) + "-" + std::to_string(e[1]) +
                                " names no pair of nodes and is left out");
            continue;
        }
        edges_.push_back(e);
    }
    dirty_ = true;
}

void WalkGraph::Rebuild() const {
    adjacency_.assign(nodes_.size(), {});
    for (const auto& e : edges_) {
        const float len = FlatDistance(nodes_[e[0]], nodes_[e[1]]);
        adjacency_[e[0]].emplace_back(e[1], len);
        adjacency_[e[1]].emplace_back(e[0], len);
    }
    dirty_ = false;
}

bool WalkGraph::Nearest(Vector3 p, Snap& out) const {
    bool any = false;
    auto consider = [&](const Snap& s) {
        // Strictly less, so on a tie the earlier candidate stays, and edges win over lone nodes.
        if (!any || s.distance < out.distance) {
            out = s;
            any = true;
        }
    };
    for (const auto& e : edges_) {
        const Vector3 a = nodes_[e[0]], b = nodes_[e[1]];
        const float t = SegmentFraction(p, a, b);
        const Vector3 q = Vector3::Lerp(a, b, t);
        consider({q, FlatDistance(p, q), e[0], e[1], t});
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (!adjacency_[i].empty())
            continue;  // lone nodes only; the others came with their edges
        consider({nodes_[i], FlatDistance(p, nodes_[i]), static_cast<int>(i), -1, 0});
    }
    return any;
}

bool WalkGraph::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
    if (dirty_)
        Rebuild();
    corners.clear();
    Snap start, goal;
    if (!Nearest(from, start) || !Nearest(to, goal))
        return false;
    if (goal.distance > reach_)
        return false;

    // Drops a corner that coincides on x/z with the one before it, or with `from` when it would be
    // the first.
    auto push = [&](Vector3 p) {
        const Vector3 last = corners.empty() ? from : corners.back();
        if (FlatDistance(last, p) > 1e-4f)
            corners.push_back(p);
    };
    auto finish = [&] {
        push(goal.point);
        push(to);
        // When every corner was dropped, `to` is added anyway: NavAgent treats an empty list as
        // having no path.
        if (corners.empty())
            corners.push_back(to);
        return true;
    };
    push(start.point);
    // Snaps on one edge, even if it is listed twice in opposite directions, need no node between
    // them. Two snaps to the same lone node match through the first half, both b being -1.
    const bool sameEdge =
        (start.a == goal.a && start.b == goal.b) || (start.b >= 0 && start.a == goal.b && start.b == goal.a);
    if (sameEdge)
        return finish();

    // Dijkstra from the start's snap point; its edge ends are the first hops.
    const size_t n = nodes_.size();
    std::vector<float> dist(n, std::numeric_limits<float>::infinity());
    std::vector<int> prev(n, -1);
    using Item = std::pair<float, int>;
    // std::greater puts the smallest distance on top.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    auto seed = [&](int node) {
        if (node < 0)
            return;
        const float d = FlatDistance(start.point, nodes_[node]);
        if (d < dist[node]) {
            dist[node] = d;
            open.emplace(d, node);
        }
    };
    seed(start.a);
    seed(start.b);
    while (!open.empty()) {
        auto [d, u] = open.top();
        open.pop();
        // A node is queued again whenever its distance drops; the older, longer entries are
        // skipped here.
        if (d > dist[u])
            continue;
        for (auto [v, len] : adjacency_[u]) {
            if (d + len < dist[v]) {
                dist[v] = d + len;
                prev[v] = u;
                open.emplace(dist[v], v);
            }
        }
    }
    int last = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int end : {goal.a, goal.b}) {
        if (end < 0 || !std::isfinite(dist[end]))
            continue;
        // The nearer end need not win: 5 + 3 by goal.a loses to 7 + 0.5 by goal.b.
        const float total = dist[end] + FlatDistance(nodes_[end], goal.point);
        if (total < best) {
            best = total;
            last = end;
        }
    }
    if (last < 0) {
        // Takes back the start's snap point, pushed before the search, so a failure leaves no
        // corners.
        corners.clear();
        return false;
    }
    std::vector<int> chain;
    // prev is -1 at a seeded node, which ends the chain; it runs goal to start and is pushed in
    // reverse.
    for (int v = last; v >= 0; v = prev[v])
        chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        push(nodes_[*it]);
    return finish();
}

void WalkGraph::OnEnable() {
    NavigationSystem::Of(GetEngine()).Register(*this);
}

void WalkGraph::OnDisable() {
    if (auto* nav = GetEngine().FindFacility<NavigationSystem>())
        nav->Unregister(*this);
}

}  // namespace engine
