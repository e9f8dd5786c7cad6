/*
 * Finds cheapest paths over connected nodes and walks an object along them. A search returns its
 * nodes in walking order with their baked length; the follower keeps a copy and runs a routine
 * over it. The routine and the per-frame update share m_Current: the routine sets the next node
 * and waits, the update moves the object there, and arrival lets the routine go on.
 */
#include "game/minigames/rhythmmaze/Graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

// Entries are compared by the node they resolve to, so empty references count as duplicates too:
// A, B, A, null, null becomes A, B, null.
void Node::RemoveDuplicateConnections() {
    std::vector<eng::Ref<Node>> kept;
    for (const auto& n : m_Connections)
        if (std::none_of(kept.begin(), kept.end(), [&](const eng::Ref<Node>& k) { return k.Get() == n.Get(); }))
            kept.push_back(n);
    m_Connections = std::move(kept);
}

std::string AIPath::ToString() const {
    std::string names;
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        if (i) names += ", ";
        const Node* n = m_Nodes[i].Get();
        names += n ? n->gameObject()->name() : std::string("null");
    }
    return "Nodes: " + names + "\nLength: " + std::to_string(m_Length);
}

void AIPath::Bake() {
    m_Length = 0.0f;
    std::vector<const Node*> visited;
    auto inPath = [this](const Node* n) {
        return std::any_of(m_Nodes.begin(), m_Nodes.end(), [n](const eng::Ref<Node>& p) { return p.Get() == n; });
    };
    for (const auto& ref : m_Nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        for (const auto& c : node->connections()) {
            const Node* other = c.Get();
            if (!other || !inPath(other) || std::find(visited.begin(), visited.end(), other) != visited.end()) continue;
            m_Length += (node->transform()->position() - other->transform()->position()).Length();
        }
        // Marked only after its own links are summed, so a two-way link counts from the earlier
        // node alone. With A, B, C one unit apart in a row and A linked to C as well, the length
        // is 1 + 1 + 2 = 4.
        visited.push_back(node);
    }
}

AIPath Graph::GetShortestPath(Node* start, Node* end) {
    AIPath path;
    if (!start || !end) return path;  // the caller's error; nothing to walk
    if (start == end) {
        path.m_Nodes.emplace_back(start);
        return path;
    }
    constexpr float kFar = std::numeric_limits<float>::max();
    std::vector<Node*> unvisited;
    std::unordered_map<const Node*, float> distance;
    std::unordered_map<const Node*, Node*> previous;
    for (const auto& ref : nodes()) {
        Node* n = ref.Get();
        if (!n || n->busy) continue;
        unvisited.push_back(n);
        distance[n] = kFar;
    }
    distance[start] = 0.0f;
    auto dist = [&](const Node* n) {
        auto it = distance.find(n);
        return it == distance.end() ? kFar : it->second;
    };
    const float endX = end->transform()->position().x;
    while (!unvisited.empty()) {
        std::stable_sort(unvisited.begin(), unvisited.end(),
                         [&](const Node* a, const Node* b) { return dist(a) < dist(b); });
        Node* current = unvisited.front();
        unvisited.erase(unvisited.begin());
        // Step costs are positive, so the end's distance is final once it reaches the front. The
        // chain is walked backwards from the end, hence the inserts at the front.
        if (current == end) {
            for (Node* n = end;;) {
                path.m_Nodes.insert(path.m_Nodes.begin(), eng::Ref<Node>(n));
                auto it = previous.find(n);
                if (it == previous.end()) break;
                n = it->second;
            }
            break;
        }
        const float here = std::fabs(endX - current->transform()->position().x);
        for (const auto& c : current->connections()) {
            Node* n = c.Get();
            if (!n || n->busy) continue;
            const float there = std::fabs(endX - n->transform()->position().x);
            // With the end at x = 10 and this node at x = 4, a neighbour at 6 costs 0.666, one at
            // 2 costs 2 and one at 4 costs 1.
            const float cost = there > here ? COST_AWAY : there < here ? COST_NEARER : COST_SAME;
            // From an unreached node, kFar plus a step rounds back to kFar, so the strict
            // comparison below never links its neighbours.
            const float alt = dist(current) + cost;
            if (alt < dist(n)) {
                distance[n] = alt;
                previous[n] = current;
            }
        }
    }
    path.Bake();
    return path;
}

void Follower::Start() {
    if (Graph* g = m_Graph.Get()) m_Path = g->GetShortestPath(m_Start.Get(), m_End.Get());
    Follow(m_Path);
}

void Follower::Follow(const AIPath& path) {
    // Stopping the old routine first keeps two of them from both writing m_Current.
    StopRoutine("FollowPath");
    m_Path = path;
    if (!m_Path.m_Nodes.empty())
        if (Node* first = m_Path.m_Nodes.front().Get()) transform()->SetPosition(first->transform()->position());
    StartRoutine("FollowPath");
}

eng::Routine Follower::FollowPath() {
    eng::Ref<Follower> self(this);
    // The local copy keeps the loop's iterators valid if m_Path changes during a wait.
    const std::vector<eng::Ref<Node>> nodes = m_Path.m_Nodes;
    for (const auto& n : nodes) {
        if (self == nullptr) co_return;
        m_Current = n;
        // A null node counts as reached, so the walk skips it. The limit is on the squared
        // distance: 1e-10 means 0.00001 units.
        auto arrived = [self, n] {
            return self == nullptr || n == nullptr ||
                   (self->transform()->position() - n->transform()->position()).SqrLength() < 1e-10f;
        };
        co_await eng::Until(arrived);
    }
    if (self != nullptr) m_Current = nullptr;
}

void Follower::Update() {
    const Node* target = m_Current.Get();
    if (!target) return;
    const eng::Vec3 here = transform()->position(), there = target->transform()->position();
    const eng::Vec3 d = there - here;
    const float len = d.Length();
    // The last step lands exactly on the node, which meets the routine's arrival test. From 0.025
    // away at speed 0.01, the distance left goes 0.015, 0.005, 0.
    transform()->SetPosition(len <= m_Speed ? there : here + d * (m_Speed / len));
}

namespace {
const auto kRegNode =
    eng::Register<Node, eng::Component>("Node").Field("busy", &Node::busy).Field("m_Connections", &Node::m_Connections);
const auto kRegGraph = eng::Register<Graph, eng::Component>("Graph").Field("m_Nodes", &Graph::m_Nodes);
// Follow stops and starts the routine by name, so its strings must match the method name
// registered here.
const auto kRegFollower = eng::Register<Follower, eng::Component>("Follower")
                              .Field("m_Graph", &Follower::m_Graph)
                              .Field("m_Start", &Follower::m_Start)
                              .Field("m_End", &Follower::m_End)
                              .Field("m_Speed", &Follower::m_Speed)
                              .Method("FollowPath", &Follower::FollowPath);
}  // namespace

}  // namespace zot
