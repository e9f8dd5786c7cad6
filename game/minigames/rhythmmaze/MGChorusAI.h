// The rhythm maze's path planner: mirrors the grid's busy slots into the scene's graph (nodes 0-63 the
// slots row by row from the bottom, then the right and the left destination), and after a moment lets
// every computer player replan from where its figure stands.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/minigames/rhythmmaze/Graph.h"

namespace eng {
class GameObject;
}

namespace zot {

class MGChorusAI : public eng::Component {
public:
    eng::Ref<eng::GameObject> fullGraph;  // carries the Graph
    eng::Ref<Graph> _graph;

    Graph* graph();
    // busy(row, column) tells each slot's flag; the callback runs 0.1 s later, once per call.
    void InitGridAI(std::function<void(Graph*)> onGridUpdated, const std::function<bool(int, int)>& busy);
    // The path to the right or left destination; none when it cannot be reached or start is the goal.
    std::optional<AIPath> FindPath(Node* start, bool destOnRight);
    eng::Routine CalculatePath(std::function<void(Graph*)> onGridUpdated);
};

}  // namespace zot
