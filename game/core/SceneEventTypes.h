// The event types scene wiring connects to operations: each carries the argument its name says, runs
// the calls configured in content first and then the listeners code adds. A default-made one has no
// listeners.
#pragma once

#include <string>

#include "engine/core/SceneEvent.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/rhythmmaze/MGChorusPlayerControl.h"

namespace zot {

using EventStr = eng::SceneEvent<std::string>;
using EventInt = eng::SceneEvent<int>;
using EventBool = eng::SceneEvent<bool>;
using EventVec2 = eng::SceneEvent<eng::Vec2>;
using EventBeat = MGChorusPlayerControl::BeatEvent;
using EventBeatVec2 = eng::SceneEvent<MGChorusPlayerControl::MGBeat*, eng::Vec2>;

}  // namespace zot
