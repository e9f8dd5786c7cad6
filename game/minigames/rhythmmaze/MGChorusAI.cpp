/*
 * Writes slot flags into a graph at once, then hands that graph to a callback after a short wait
 * and a clean-up of its connections. Path queries run on the same graph, which is looked up on
 * first use and cached.
 */
#include "game/minigames/rhythmmaze/MGChorusAI.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace zot {

Graph* MGChorusAI::graph() {
    if (!_graph.Get() && fullGraph.Get()) _graph = fullGraph->GetComponent<Graph>();
    return _graph.Get();
}

// busy is called only before this returns, while onGridUpdated is moved into the routine because
// it has to outlive the call. Without a graph the callback never runs.
void MGChorusAI::InitGridAI(std::function<void(Graph*)> onGridUpdated, const std::function<bool(int, int)>& busy) {
    Graph* g = graph();
    if (!g) return;
    auto& nodes = g->nodes();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 16; ++column) {
            // Row 2, column 5 gives node 37.
            const std::size_t index = static_cast<std::size_t>(16 * row + column);
            if (index < nodes.size() && nodes[index].Get()) nodes[index]->busy = busy(row, column);
        }
    StartRoutine(CalculatePath(std::move(onGridUpdated)));
}

eng::Routine MGChorusAI::CalculatePath(std::function<void(Graph*)> onGridUpdated) {
    eng::Ref<MGChorusAI> self(this);
    co_await eng::Seconds(0.1f);
    // The component may have been destroyed during the wait.
    if (self == nullptr) co_return;
    Graph* g = graph();
    if (!g) co_return;
    for (auto& ref : g->nodes()) {
        Node* n = ref.Get();
        if (!n) continue;
        auto& c = n->connections();
        // Walks backwards so that an erase doesn't shift the entries still to be visited.
        for (std::size_t i = c.size(); i-- > 0;)
            if (!c[i].Get()) c.erase(c.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (onGridUpdated) onGridUpdated(g);
}

std::optional<AIPath> MGChorusAI::FindPath(Node* start, bool destOnRight) {
    Graph* g = graph();
    if (!g || !start) return std::nullopt;
    auto& nodes = g->nodes();
    if (nodes.size() < 2) return std::nullopt;
    // With 66 nodes, right is node 64 and left is node 65.
    Node* dest = nodes[nodes.size() - (destOnRight ? 2 : 1)].Get();
    if (!dest) return std::nullopt;
    AIPath path = g->GetShortestPath(start, dest);
    if (path.m_Nodes.size() == 1 && path.m_Nodes.front().Get() == dest) return std::nullopt;
    return path;
}

namespace {
const auto kReg = eng::Register<MGChorusAI, eng::Component>("MGChorusAI").Field("fullGraph", &MGChorusAI::fullGraph);
}  // namespace

}  // namespace zot
