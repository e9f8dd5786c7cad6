// The raft's bob and sail. The base position is taken again every frame before the motion is applied, so
// the bobbing offset of one frame carries into the next: the raft rides the waves rather than a fixed line.
#include "game/levels/setpieces/village/LVL01MoveRaft.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/core/Game.h"

namespace zot {

// Stores the request and does its one-time work; the motion itself happens in LateUpdate, which
// reads _state and _paused every frame.
void LVL01MoveRaft::ChangeState(MOVE_STATE state) {
    _state = state;
    switch (state) {
        case MOVE_STATE::OFF:
            // Puts the objects back where Start found them. The second bound covers a call before
            // Start, when startPositions may still be shorter than objects.
            for (std::size_t i = 0; i < objects.size() && i < startPositions.size(); ++i)
                if (eng::Transform* t = objects[i].Get()) t->SetLocalPosition(startPositions[i]);
            break;
        // Restarts the speed curve, so each new departure accelerates from the curve's beginning.
        case MOVE_STATE::MOVE: _tMove = 0.0f; break;
        // This flag halts LateUpdate, and only RESUME clears it: choosing MOVE or FLOATING during
        // a pause does not set the raft going.
        case MOVE_STATE::PAUSE: _paused = true; break;
        case MOVE_STATE::RESUME:
            _paused = false;
            // RESUME is never kept as a state. A raft paused while sailing comes back merely
            // floating and needs a new MOVE to sail on.
            _state = MOVE_STATE::FLOATING;
            break;
        case MOVE_STATE::FLOATING: break;
    }
}

// Sizes both lists like objects, so one index fits all three. Empty references keep a zero entry,
// which the null checks elsewhere leave unused.
void LVL01MoveRaft::Start() {
    originalPositions.assign(objects.size(), eng::Vec3{});
    startPositions.assign(objects.size(), eng::Vec3{});
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (eng::Transform* t = objects[i].Get()) originalPositions[i] = startPositions[i] = t->localPosition();
    }
}

// Records where each object is now, as the base for this frame's bob. Unlike startPositions, these
// values change all the time.
void LVL01MoveRaft::Update() {
    if (_state == MOVE_STATE::OFF) return;
    for (std::size_t i = 0; i < objects.size() && i < originalPositions.size(); ++i)
        if (eng::Transform* t = objects[i].Get()) originalPositions[i] = t->localPosition();
}

void LVL01MoveRaft::LateUpdate() {
    // The engine's clock runs on behind the pause menu; the raft must not sail on into the street.
    if (_paused || Game::isPaused()) return;
    const float dt = eng::Time::Delta();
    const bool sailing = _state == MOVE_STATE::MOVE;
    if (_state == MOVE_STATE::FLOATING || sailing) {
        // The wave phase advances in both moving states, so switching between floating and sailing
        // does not break the rhythm.
        _time += dt * speed;
        float dx = 0.0f;
        if (sailing) {
            // accelerationMove sets how fast the curve is read, not a speed: at 0.5, one second of
            // sailing reaches 0.5 on the curve. If the curve gives 1 there, speedMove 3 and dt
            // 0.02 make dx 0.06.
            _tMove += dt * accelerationMove;
            dx = speedMoveCurve.Evaluate(_tMove) * speedMove * dt;
        }
        // Since the base already holds the last bob, mag is the largest step per frame and not the
        // height of the wave. With mag 0.01 and the phase near 0, ten frames lift the raft by
        // about 0.1; the negative half of the cosine brings it down again.
        const float bob = std::cos(_time) * mag;
        for (std::size_t i = 0; i < objects.size() && i < originalPositions.size(); ++i) {
            eng::Transform* t = objects[i].Get();
            if (!t) continue;
            eng::Vec3 p = t->localPosition();
            // x builds on the live position and y on the recorded base, while z is left untouched.
            p.x += dx;
            p.y = originalPositions[i].y + bob;
            t->SetLocalPosition(p);
        }
    } else if (_state == MOVE_STATE::PAUSE) {
        const float k = std::clamp(2.0f * dt, 0.0f, 1.0f);
        for (std::size_t i = 0; i < objects.size() && i < originalPositions.size(); ++i)
            if (eng::Transform* t = objects[i].Get())
                t->SetLocalPosition(t->localPosition() + (originalPositions[i] - t->localPosition()) * k);
    }
}

namespace {

// Registered ahead of the class below, whose _state field has this type.
const bool kEnums = (eng::RegisterEnum<LVL01MoveRaft::MOVE_STATE>("LVL01MoveRaft.MOVE_STATE",
                                                                  {{"OFF", LVL01MoveRaft::MOVE_STATE::OFF},
                                                                   {"FLOATING", LVL01MoveRaft::MOVE_STATE::FLOATING},
                                                                   {"MOVE", LVL01MoveRaft::MOVE_STATE::MOVE},
                                                                   {"PAUSE", LVL01MoveRaft::MOVE_STATE::PAUSE},
                                                                   {"RESUME", LVL01MoveRaft::MOVE_STATE::RESUME}}),
                     true);

const auto kReg = eng::Register<LVL01MoveRaft, eng::Component>("LVL01MoveRaft")
                      .Field("_state", &LVL01MoveRaft::_state)
                      .Field("_lastState", &LVL01MoveRaft::_lastState)
                      .Field("mag", &LVL01MoveRaft::mag)
                      .Field("speed", &LVL01MoveRaft::speed)
                      .Field("_time", &LVL01MoveRaft::_time)
                      .Field("_tMove", &LVL01MoveRaft::_tMove)
                      .Field("speedMove", &LVL01MoveRaft::speedMove)
                      .Field("accelerationMove", &LVL01MoveRaft::accelerationMove)
                      .Field("speedMoveCurve", &LVL01MoveRaft::speedMoveCurve)
                      .Field("objects", &LVL01MoveRaft::objects)
                      .Field("originalPositions", &LVL01MoveRaft::originalPositions)
                      .Field("startPositions", &LVL01MoveRaft::startPositions)
                      .Field("_paused", &LVL01MoveRaft::_paused)
                      .Method("Off", &LVL01MoveRaft::Off)
                      .Method("Floating", &LVL01MoveRaft::Floating)
                      .Method("Move", &LVL01MoveRaft::Move)
                      .Method("Paused", &LVL01MoveRaft::Paused)
                      .Method("Resume", &LVL01MoveRaft::Resume);

}  // namespace

}  // namespace zot
