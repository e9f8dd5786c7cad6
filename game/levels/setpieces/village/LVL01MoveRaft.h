// The raft at sea: it and everything riding on it bob on the waves, and it can sail off along a speed
// curve. Cutscene signals and level events drive it through the public operations.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"

namespace zot {

class LVL01MoveRaft : public eng::Component {
public:
    enum class MOVE_STATE : std::int32_t { OFF = 0, FLOATING = 1, MOVE = 2, PAUSE = 3, RESUME = 4 };

    MOVE_STATE _state = MOVE_STATE::OFF;
    MOVE_STATE _lastState = MOVE_STATE::OFF;
    float mag = 1.0f;     // bobbing height
    float speed = 8.0f;   // bobbing rate, radians per second
    float _time = 5.0f;   // bobbing phase
    float _tMove = 0.0f;  // time along the sailing curve
    float speedMove = 2.0f;
    float accelerationMove = 1.0f;  // how fast _tMove grows
    eng::Curve speedMoveCurve;
    std::vector<eng::Ref<eng::Transform>> objects;  // the raft and its riders
    std::vector<eng::Vec3> originalPositions;       // per object: the base the bob is added to
    std::vector<eng::Vec3> startPositions;          // per object: where it stood at the start
    bool _paused = false;

    void Off() { ChangeState(MOVE_STATE::OFF); }
    void Floating() { ChangeState(MOVE_STATE::FLOATING); }
    void Move() { ChangeState(MOVE_STATE::MOVE); }
    void Paused() { ChangeState(MOVE_STATE::PAUSE); }
    void Resume() { ChangeState(MOVE_STATE::RESUME); }
    void ChangeState(MOVE_STATE state);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace zot
