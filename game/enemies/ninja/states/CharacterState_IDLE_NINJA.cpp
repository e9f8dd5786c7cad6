/*
 * Picks the standing clip from the attack just finished, then decides how soon the character may
 * act again. PlayIdleAnimation takes lastAttack from the attack manager and sets _afterAttack and
 * _backJump, which Update weighs against _stateTime. A back jump holds everything for 0.75
 * seconds; after another move only grabs are listened for during the first 0.2.
 */
#include "game/enemies/ninja/states/CharacterState_IDLE_NINJA.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/movement/CharacterState_JUMPDOWN.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

// An attack whose object name matches no row keeps the "idle" clip but still counts as an attack
// for the listening delay.
struct AfterAttack {
    std::string_view attack;
    const char* clip;
    bool backJump;
};
// The stance each move ends in, by the name of the move's object.
constexpr AfterAttack kAfterAttack[] = {
    {"KickR", "backJump", true},
    {"KickL", "backJump", true},
    {"FlyingKick", "backJump", true},
    {"Steps1", "idleFight1", false},
    {"Steps2", "idleFight2", false},
    {"VoidKickL", "idleFight2", false},
    {"VoidKickR", "idleFight1_back", false},
    {"StickAttack_L", "idleFight1", false},
    {"StickAttack_R", "idleFight2", false},
};

}  // namespace

using Self = CharacterState_IDLE_NINJA;

void Self::InitAnimations() {
    PlayIdleAnimation();
    _stateTime = 0.0f;
    CharacterCommander_CPU::ToggleInput(character(), true);
}

void Self::PlayIdleAnimation() {
    _afterAttack = false;
    Character* c = character();
    if (!c) return;
    const char* clip = "idle";
    CharacterAttackManager* m = c->attacks.Get();
    CharacterAttack* last = m ? m->lastAttack.Get() : nullptr;
    // Consumed here, so the same attack does not pick the clip again the next time he stands.
    if (m) m->lastAttack = nullptr;
    if (last) {
        _afterAttack = true;
        for (const AfterAttack& a : kAfterAttack) {
            if (last->gameObject()->name() != a.attack) continue;
            clip = a.clip;
            if (a.backJump) {
                _backJump = true;
                // Saved now because Update turns him the other way while he goes on travelling
                // along this direction.
                _landDirection = c->direction();
            }
            break;
        }
    }
    if (CharacterDrawer* d = c->drawer.Get()) {
        d->SetAnimationClipName(CharacterAnimation::IDLE, clip, true);
        d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
    c->ToggleNavMeshAgent(true);
}

void Self::Update() {
    const float dt = eng::Time::Delta();
    _stateTime += dt;
    Character* c = character();
    if (!c) return;
    if (_backJump && _stateTime < BACKJUMP_TIME) {
        c->SetDirection(_landDirection * -1.0f);
        if (_stateTime < BACKJUMP_MOVE_TIME) {
            // At 13 units a second for 0.4 seconds he covers about 5.2 units, with each step put
            // back on the nav mesh.
            const eng::Vec3 p =
                Utils::GetNavMeshPoint(c->GetPosition() + _landDirection * (BACKJUMP_SPEED * dt), 10.0f);
            c->transform()->SetPosition(p);
            if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(p);
        }
        return;
    }
    if (_stateTime > LISTEN_AFTER_ATTACK || !_afterAttack) ListenChangeState();
    else ListenGrabInputs();
    // ListenChangeState may already have left this state, and a jump down must not override that
    // choice.
    if (c->currentState() == this) CharacterState_JUMPDOWN::ListenCanJumpDown(c, "backJump");
}

static const auto kReg = eng::Register<Self, CharacterState_IDLE>("CharacterState_IDLE_NINJA");

}  // namespace zot
