// A small graph of scene nodes with a shortest-path search that leaves busy nodes out, and the walker
// that follows a found path. The rhythm maze's computer players plan with it: the cost of a step
// depends on whether it brings the walker nearer the end along x, so paths lean towards the goal side.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace zot {

class Node : public eng::Component {
public:
    bool busy = false;                          // blocked: takes no part in a search
    std::vector<eng::Ref<Node>> m_Connections;  // reachable from here, in the author's order

    virtual std::vector<eng::Ref<Node>>& connections() { return m_Connections; }
    Node* operator[](std::size_t index) { return m_Connections[index].Get(); }
    // The editor's rule on a changed list: a node listed twice is kept once, where it first stood.
    void RemoveDuplicateConnections();
};

class AIPath {
public:
    virtual ~AIPath() = default;
    virtual std::string ToString() const;
    virtual std::vector<eng::Ref<Node>>& nodes() { return m_Nodes; }
    virtual const std::vector<eng::Ref<Node>>& nodes() const { return m_Nodes; }
    virtual float length() const { return m_Length; }
    // Adds up every connection between two nodes of the path once, whether or not they follow each other.
    virtual void Bake();

    std::vector<eng::Ref<Node>> m_Nodes;
    float m_Length = 0.0f;
};

class Graph : public eng::Component {
public:
    std::vector<eng::Ref<Node>> m_Nodes;

    virtual std::vector<eng::Ref<Node>>& nodes() { return m_Nodes; }
    // Dijkstra over the free nodes. A busy end gives an empty path, an end no chain reaches the path
    // [end], and start == end that one node. Both must exist.
    virtual AIPath GetShortestPath(Node* start, Node* end);

    // The step costs: away from the end along x, nearer to it, or along a column.
    static constexpr float COST_AWAY = 2.0f;
    static constexpr float COST_NEARER = 0.666f;
    static constexpr float COST_SAME = 1.0f;
};

// Walks its object along the shortest path between two nodes, a fixed distance per frame.
class Follower : public eng::Component {
public:
    eng::Ref<Graph> m_Graph;
    eng::Ref<Node> m_Start;
    eng::Ref<Node> m_End;
    float m_Speed = 0.01f;  // world units per frame
    AIPath m_Path;
    eng::Ref<Node> m_Current;  // the node walked to, or none

    void Start() override;
    void Update() override;
    void Follow(const AIPath& path);
    eng::Routine FollowPath();
};

}  // namespace zot
