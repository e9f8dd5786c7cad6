/*
 * Makes one walk step per UpdateWalk call: sync the facing, compare it with the stick, choose the
 * clip direction and move a clamped distance. True means the stick is at rest and nothing was
 * moved.
 */
#include "game/heroes/tied/CharacterState_WALK_TIEDPLAYERS.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

bool CharacterState_WALK_TIEDPLAYERS::UpdateWalk() {
    const eng::Vec3 move = _inputState.moveVector;
    if (move.Length() <= 0.001f) return true;
    SyncDirection();
    Character* c = character();
    if (!c) return false;
    auto sign = [](float v) { return v >= 0.0f ? 1.0f : -1.0f; };
    // 1 when the pair moves the way it faces, -1 when it backs off. It must be read after
    // SyncDirection, which may change the facing.
    const float d = sign(move.x) * sign(c->direction().x);
    ChangeWalkAnimationDirection(d, false);
    CharacterStats* stats = c->stats.Get();
    float speed = stats ? stats->walkSpeedValue() : 0.0f;
    if (d < 0.0f) speed *= 0.5f;
    // Walk speed 4 at a 0.02 s frame gives 0.08, or 0.04 backward; the 0.3 cap matters only on
    // long frames.
    const float step = std::clamp(speed * eng::Time::Delta(), 0.0f, 0.3f);
    const eng::Vec3 target = ApplyEndPoint(c->GetPosition() + move * step);
    eng::NavAgent* agent = c->navMeshAgent();
    if (agent && agent->enabled()) agent->Warp(target);
    else c->transform()->SetPosition(target);
    return false;
}

static const auto kReg =
    eng::Register<CharacterState_WALK_TIEDPLAYERS, CharacterState_WALK>("CharacterState_WALK_TIEDPLAYERS");

}  // namespace zot
