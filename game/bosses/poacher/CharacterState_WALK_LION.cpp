/*
 * Moves the lion by its input and shifts it between walk, fast walk and run. UpdateWalk picks
 * speed and gait from _moveState and the run button, then moves the character by one step;
 * PlayWalkClip swaps the clip behind the drawer's WALK slot to suit the gait. Slowing from fast
 * walk to walk may break off into a roar.
 */
#include "game/bosses/poacher/CharacterState_WALK_LION.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "game/bosses/poacher/CharacterState_ROAR_LION.h"
#include "game/bosses/poacher/LionClips.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"

namespace zot {

namespace {

using BS = InputState::ButtonState;

float SignOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

void CharacterState_WALK_LION::Begin() { CharacterState_WALK::Begin(); }

void CharacterState_WALK_LION::PlayWalkClip(const std::string& clip) {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::WALK, clip, true);
        d->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
    }
}

bool CharacterState_WALK_LION::UpdateWalk() {
    const eng::Vec3 move = _inputState.moveVector;
    // True tells the caller that there is no movement to carry out; the other exits return false.
    if (move.Length() <= 0.001f) return true;
    SyncDirection();
    Character* c = character();
    if (!c) return false;
    CharacterStats* stats = c->stats.Get();
    const bool runHeld = _inputState.run == BS::PRESSING;
    const bool canRun = stats && stats->runSpeed > stats->walkSpeed;
    float speed = stats ? stats->walkSpeedValue() : 0.0f;
    if (_moveState == MOVE_STATE::RUN) {
        PlayAnimation(CharacterAnimation::RUN);
        speed = stats ? stats->runSpeedValue() : 0.0f;
        // Releasing run takes effect at once, unlike the shifts below, which wait for the clip to
        // pass 90 %.
        if (!runHeld) {
            PlayWalkClip("walk_fast");
            _moveState = MOVE_STATE::WALK_FAST;
        }
    } else {
        // The product is 1 when moving the way the lion faces, -1 when backing away and 0 when the
        // move has no sideways part; only -1 halves the speed.
        const float direction = SignOf(move.x) * SignOf(c->direction().x);
        if (direction < 0.0f) speed *= 0.5f;
        ChangeWalkAnimationDirection(direction, false);
        CharacterDrawer* d = c->drawer.Get();
        // Gaits change only at the end of a stride, so the legs never jump.
        if (d && d->GetCurrentAnimationPercentage(CharacterAnimation::WALK) > 0.9f) {
            if (_moveState == MOVE_STATE::WALK_FAST) {
                if (runHeld && canRun) {
                    PlayWalkClip("run");
                    _moveState = MOVE_STATE::RUN;
                } else {
                    PlayWalkClip("walk");
                    _moveState = MOVE_STATE::WALK;
                    // Draws 0 to 19 of 100 roar. _moveState is already WALK by then, and the
                    // return leaves the lion where it stands for this update.
                    if (eng::Random::Int(0, 100) < ROAR_CHANCE) {
                        ChangeState<CharacterState_ROAR_LION>();
                        return false;
                    }
                }
            } else if (runHeld && canRun) {
                PlayWalkClip("walk_fast");
                _moveState = MOVE_STATE::WALK_FAST;
            }
        }
    }
    // At speed 3, a frame of 0.1 s gives 0.3, while one of 0.5 s is cut from 1.5 to 1, which
    // bounds the jump after a stall.
    const float step = std::clamp(speed * Game::deltaTime(), 0.0f, 1.0f);
    const eng::Vec3 target = ApplyEndPoint(c->GetPosition() + move * step);
    eng::NavAgent* agent = c->navMeshAgent();
    if (agent && agent->enabled()) agent->Warp(target);
    else c->transform()->SetPosition(target);
    return false;
}

static const auto kRegWalk = eng::Register<CharacterState_WALK_LION, CharacterState_WALK>("CharacterState_WALK_LION");

}  // namespace zot
