/*
 * Registers MGChorusObstacle under its name, as a component without any fields.
 */
#include "game/minigames/rhythmmaze/MGChorusObstacle.h"

#include "engine/core/Registry.h"

namespace zot {
namespace {

const auto kReg = eng::Register<MGChorusObstacle, eng::Component>("MGChorusObstacle");

}  // namespace
}  // namespace zot
