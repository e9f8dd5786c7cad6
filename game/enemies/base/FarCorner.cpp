/*
 * Finds a spot in view far from the heroes and takes an enemy there to begin its charge.
 * SelectFarCorner samples points around HeroesMidPoint and snaps the best one to the navigation
 * mesh; WalkToCornerAndCharge then works out the path to that corner afresh on each call. Nothing
 * is remembered between calls, so the caller keeps the corner and acts on the returned CornerWalk.
 */
#include "game/enemies/base/FarCorner.h"

#include <cmath>

#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

eng::Vec3 HeroesMidPoint() {
    if (!LevelManager::exists()) return {};
    LevelManager* lm = LevelManager::instance();
    Character* a = lm->orvanel.Get();
    Character* b = lm->quab.Get();
    if (a && b) return (a->GetPosition() + b->GetPosition()) * 0.5f;
    return a || b ? (a ? a : b)->GetPosition() : eng::Vec3{};
}

FarCorner SelectFarCorner(float acrossX, float inDepth) {
    FarCorner out{};
    out.midPoint = HeroesMidPoint();
    constexpr float kDeg = 3.14159265358979f / 180.0f;
    eng::Vec3 best = out.midPoint;
    // Starting at -1 lets the first candidate win even when clamping leaves it on the midpoint, at
    // distance 0.
    float bestDist = -1.0f;
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i * 30) * kDeg;
        // With acrossX 10 and inDepth 4, i = 3 is 90 degrees and offsets the midpoint by about (0,
        // 0, 4) before clamping.
        const eng::Vec3 candidate = CameraServices::ClampInCamera2(
            out.midPoint + eng::Vec3{std::cos(angle) * acrossX, 0.0f, std::sin(angle) * inDepth});
        const float d = (candidate - out.midPoint).Length();
        if (d > bestDist + 1e-4f) {  // rounding must not break a tie
            bestDist = d;
            best = candidate;
        }
    }
    out.corner = Utils::GetNavMeshPoint(best, 10.0f);
    return out;
}

CornerWalk WalkToCornerAndCharge(Character* me, const eng::Vec3& corner, float arriveDistance, InputState* pad) {
    const eng::Vec3 from = me->GetPosition();
    const eng::Vec3 goal = Utils::GetNavMeshPoint(corner, from, 10.0f);
    bool complete = false;
    const eng::Vec3 next = Utils::GetFirstPathNode(complete, from, goal);
    if (!complete) return CornerWalk::Lost;
    if ((next - from).Length() < arriveDistance) {
        // Set before the state change, so the attack state is entered with "Charge" already
        // chosen.
        if (CharacterAttackManager* m = me->attacks.Get()) m->SetAttack("Charge");
        if (me->stateMachine) me->stateMachine->ChangeState<CharacterState_ATTACK0>();
        return CornerWalk::Charging;
    }
    if (pad) {
        pad->moveVector = (next - from).Normalized();
        pad->lookVector = pad->moveVector;
    }
    return CornerWalk::Walking;
}

}  // namespace zot
