// The navigation-mesh experiments of the developer's test scenes: a first-frame sample, ray and path from
// an object to the origin; an obstacle pushed towards a player; a path drawn between two marks (and walked,
// with a fix for paths that start with a doubled corner); an agent warped along the mesh by the keys.
#pragma once

#include "engine/core/Component.h"
#include "engine/nav/Nav.h"

namespace eng {
class NavAgent;
class NavObstacle;
}  // namespace eng

namespace zot {

class NavMeshBugTest : public eng::Component {
public:
    static inline eng::NavTrace _hit;
    static inline eng::NavPath _path;
    static inline bool _sampled = false;
    void Start() override;
};

class NavMeshObstacleTest : public eng::Component {
public:
    eng::Ref<eng::NavObstacle> obs;
    eng::Ref<eng::Transform> player;
    float moveSpeed = 1.0f;
    void Update() override;
};

class NavMeshTests : public eng::Component {
public:
    eng::Ref<eng::Transform> start;
    eng::Ref<eng::Transform> end;
    eng::NavPath path;
    bool move = false;
    bool testFixPath = false;
    void Update() override;
    // One step of the walk along `path`: which corner `start` heads for ("CORNER 1" or "CORNER 2" logged);
    // 0 when nothing moved.
    int Walk(float dt);
};

class test_navmesh : public eng::Component {
public:
    eng::Ref<eng::NavAgent> agent;
    float speed = 1.0f;
    void Update() override;
};

}  // namespace zot
