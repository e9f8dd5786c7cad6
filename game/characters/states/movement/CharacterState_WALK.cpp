// Walking and running by the stick.
#include "game/characters/states/movement/CharacterState_WALK.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// Zero counts as positive, so a product of two signs is 1 or -1 and not 0. That is why the
// starting _lastDirection of 0 differs from the first real direction and the first clip gets
// played.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

void CharacterState_WALK::Begin() {
    CharacterState::Begin();
    SyncDirection();
}

void CharacterState_WALK::Update() {
    CharacterState::Update();
    // The step comes before the inputs, so a frame that starts a grab, throw or attack still
    // moves. The first input taken ends the update; a block also prevents the change to idle.
    const bool released = UpdateWalk();
    SnapOnGroundNavMesh(5.0f, 1.0f);
    if (ListenGrabInputs()) return;
    if (ListenThrowInputs()) return;
    if (ListenAttackInputs()) return;
    if (!ListenBlockInput() && released) ChangeState<CharacterState_IDLE>();
}

void CharacterState_WALK::PlayAnimation(std::int32_t animation) {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayAnimation(animation, 0.0f, 0.0f);
}

bool CharacterState_WALK::UpdateWalk() {
    const eng::Vec3 move = _inputState.moveVector;
    if (move.Length() <= 0.001f) return true;
    SyncDirection();
    Character* c = character();
    if (!c) return false;
    CharacterStats* stats = c->stats.Get();
    // Against the facing when the look vector points away from the stick.
    const float direction = SignOf(move.x) * SignOf(c->direction().x);
    float speed = stats ? stats->walkSpeedValue() : 0.0f;
    if (_state == STATE::RUN) {
        PlayAnimation(CharacterAnimation::RUN);
        // The frame in which the button is let go still moves at run speed. The clip change is
        // forced because _lastDirection may already equal the direction from before the run, and
        // the run clip would otherwise stay on.
        speed = stats ? stats->runSpeedValue() : 0.0f;
        if (_inputState.run != InputState::ButtonState::PRESSING) {
            ChangeWalkAnimationDirection(direction, true);
            _state = STATE::WALK;
        }
    } else {
        ChangeWalkAnimationDirection(direction, false);
        if (direction < 0.0f) speed *= 0.5f;
        // The run clip and speed start next frame.
        if (_inputState.run == InputState::ButtonState::PRESSING && stats && stats->runSpeed > stats->walkSpeed)
            _state = STATE::RUN;
    }
    // At most one unit a frame, whatever the frame time.
    const float step = std::clamp(speed * Game::deltaTime(), 0.0f, 1.0f);
    // The stick vector is not normalised, so half a push gives half a step. The end point limits
    // the target before it is placed on the nav mesh.
    eng::Vec3 target = c->GetPosition() + move * step;
    c->PlaceOnNavMesh(ApplyEndPoint(target));
    return false;
}

void CharacterState_WALK::ChangeWalkAnimationDirection(float direction, bool force) {
    if (direction == _lastDirection && !force) return;
    PlayAnimation(direction > 0.0f ? CharacterAnimation::WALK : CharacterAnimation::WALKBACK);
    _lastDirection = direction;
}

eng::Vec3 CharacterState_WALK::ApplyEndPoint(const eng::Vec3& dest) {
    if (_endPoint.SqrLength() < 1e-10f) return dest;
    Character* c = character();
    if (!c) return dest;
    const eng::Vec3 p = c->GetPosition();
    // Compares distances from the character, not directions. With the character at 0 and the end
    // point at 2, a target at 3 becomes 2 and one at 1.5 stays.
    return eng::Vec3::Distance(dest, p) > eng::Vec3::Distance(_endPoint, p) ? _endPoint : dest;
}

static const auto kReg = eng::Register<CharacterState_WALK, CharacterState>("CharacterState_WALK");

}  // namespace zot
