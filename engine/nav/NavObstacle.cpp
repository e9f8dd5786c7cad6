// NavObstacle: registration with the navigation pass, which does the carving.
#include "engine/nav/NavObstacle.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavRuntime.h"

namespace eng {

namespace {
// Registers the obstacle's fields at start-up and forwards enabling and disabling to NavRuntime,
// which keeps the list of obstacles and compares their current fields with the carved ones in each
// pass.
const bool kRegistered = [] {
    RegisterEnum<NavObstacle::Shape>("NavObstacleShape",
                                     {{"Box", NavObstacle::Shape::Box}, {"Cylinder", NavObstacle::Shape::Cylinder}});
    Register<NavObstacle, Component>("NavObstacle")
        .Field("shape", &NavObstacle::shape)
        .Field("center", &NavObstacle::center)
        .Field("size", &NavObstacle::size)
        .Field("carve", &NavObstacle::carve)
        .Field("moveThreshold", &NavObstacle::moveThreshold)
        .Field("velocity", &NavObstacle::velocity);
    return true;
}();
}  // namespace

void NavObstacle::OnEnable() { NavRuntime::ObstacleEnabled(this); }
// The carved hole stays in the mesh until the next SyncObstacles call, which works off the queued
// removal.
void NavObstacle::OnDisable() { NavRuntime::ObstacleDisabled(this); }

}  // namespace eng
