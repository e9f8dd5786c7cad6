/*
 * Decides how a clone falls, whether it gets up again, and how it attacks while walking. The
 * stunned state goes from WAIT through FALLING and DYING to STANDUP, which returns to idle, or to
 * DEAD, where it stays; health at or below zero picks the branch. An orvanel may leave the fall
 * early with a kick from the ground. The attack state feeds the clone's facing in as movement and
 * lets a timer stand for the release of a charged attack's button.
 */
#include "game/bosses/clone/CharacterState_CLONE.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {
namespace {

// Compares with the level's own hero by pointer, so a clone built from the same character gives
// false.
bool IsLevelAgileHero(Character* c) {
    return c && LevelManager::exists() && c == LevelManager::instance()->orvanel.Get();
}

// PlayStun puts the fall, stand-up and death clips all into the DEAD slot, so this one test tells
// whether the current one is still running.
bool DeadClipPlaying(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CharacterAnimation::DEAD);
}

float SideOf(const Character* c) { return c->direction().x >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

// ---- the fall ----

void CharacterState_STUNNED_CLONE::ClearSuffixUnlessAgileHero() {
    if (!IsLevelAgileHero(character())) suffixDirection.clear();
}

void CharacterState_STUNNED_CLONE::PlayStun(const std::string& tail) {
    // With the suffix "Front" and the tail "_dead" the clip is "stunnedFront_dead"; with the
    // suffix cleared it is "stunned_dead".
    PlayAnimationByName(CharacterAnimation::DEAD, "stunned" + suffixDirection + tail, 0.0f);
}

void CharacterState_STUNNED_CLONE::Begin() {
    CharacterState_STUNNED::Begin();
    Character* c = character();
    if (!c) return;
    ClearSuffixUnlessAgileHero();
    CharacterStats* stats = c->stats.Get();
    if (stats) stats->stunnedCount += 1;
    if (LevelManager::exists()) _friend = LevelManager::instance()->GetFriend(c);
    PlayStun("");
    _goingToDie = stats && stats->health <= 0.0f;
}

void CharacterState_STUNNED_CLONE::AddPushForce(const eng::Vec3& pushVector, float) {
    // The caller's speed is ignored and the fixed 5 is used, so every push carries the same speed
    // into the base.
    CharacterState_STUNNED::AddPushForce(pushVector, PUSH_SPEED);
    Character* c = character();
    const float dot = c ? eng::Vec3::Dot(c->direction().Normalized(), pushVector.Normalized()) : 0.0f;
    // Facing right and pushed right gives a dot of 1 and "Front"; pushed left gives -1 and "Back".
    // A zero dot or a missing character counts as "Front".
    suffixDirection = dot >= 0.0f ? "Front" : "Back";
    ClearSuffixUnlessAgileHero();
    // Begin has already started a clip with the earlier suffix, so it is played again with the new
    // one.
    PlayStun("");
}

CharacterState_STUNNED* CharacterState_STUNNED_CLONE::GoingToDie() {
    Character* c = character();
    // Health is read again because it may have changed since Begin took its reading.
    _goingToDie = c && c->stats && c->stats->health <= 0.0f;
    return this;
}

void CharacterState_STUNNED_CLONE::Update() {
    CharacterState_STUNNED::Update();
    Character* c = character();
    if (!c) return;
    const float dt = eng::Time::Delta();
    switch (_state) {
        case STATE::WAIT:
            if (_stateTime > wait_time) _state = STATE::FALLING;
            break;
        case STATE::FALLING: {
            c->transform()->SetPosition(c->GetPosition() + _pushVector * dt);
            // The push fades after the step: with a frame of 0.02 a push of 5 moves the body 0.1
            // and drops to 4.9. The clamp keeps a frame longer than a second from turning the push
            // round.
            _pushVector = _pushVector + (eng::Vec3{} - _pushVector) * eng::Mathf::Clamp01(dt);
            // The fall is resolved from the second frame on: the clip that follows takes over the fall's.
            if (DeadClipPlaying(c) && _stateTime <= 0.0f) break;
            if (_goingToDie) {
                // Down for good: the body no longer stands in anyone's way.
                if (auto* collider = c->gameObject()->GetComponent<eng::Collider>()) collider->SetEnabled(false);
                PlayStun("_dead");
            } else if (eng::Lower(c->gameObject()->name()).find("orvanel") != std::string::npos) {
                ProcessOrvanelException();
                break;
            } else {
                PlayStun("_standup");
            }
            _state = STATE::DYING;
            break;
        }
        case STATE::DYING:
            if (!DeadClipPlaying(c)) _state = _goingToDie ? STATE::DEAD : STATE::STANDUP;
            break;
        case STATE::STANDUP: ChangeState<CharacterState_IDLE>(); break;
        case STATE::DEAD: break;
    }
}

void CharacterState_STUNNED_CLONE::ProcessOrvanelException() {
    Character* c = character();
    if (!c) return;
    if (suffixDirection == "Back") {
        const eng::Vec3 behind = c->GetPosition() + eng::Vec3{-SideOf(c) * KICK_UP_DISTANCE, 0.0f, 0.0f};
        // Facing right at x = 10, the point asked for is x = 5.5. If the walkable point found lies
        // 3 or less from the body there is too little room behind for the kick, and it stands up
        // the usual way.
        const eng::Vec3 p = Utils::GetNavMeshPoint(behind, 10.0f);
        if (eng::Vec3::Distance(p, c->GetPosition()) > 3.0f && eng::Random::Int(0, 100) < 50) {
            if (CharacterAttackManager* attacks = c->attacks.Get()) attacks->SetAttack("KickFromGround");
            if (auto* kick = ChangeState<CharacterState_ATTACK0>()) {
                // The callback runs later, when the character may be gone, so it holds a reference
                // and checks it instead of keeping the bare pointer.
                eng::Ref<Character> who(c);
                kick->OnEnd.Add([who] {
                    if (Character* k = who.Get())
                        k->transform()->SetPosition(k->GetPosition() +
                                                    eng::Vec3{-SideOf(k) * KICK_UP_DISTANCE, 0.0f, 0.0f});
                });
            }
            _state = STATE::DYING;
            return;
        }
    }
    PlayStun("_standup");
    _state = STATE::DYING;
}

void CharacterState_STUNNED_CLONE::End() {
    CharacterState_STUNNED::End();
    // Cleared on every way out of the state, so the hint does not outlast the fall.
    if (HUDStunnedFriendHint* h = hint.Get()) eng::Destroy(h->gameObject());
    hint = nullptr;
}

// ---- the walking attack ----

void CharacterState_ATTACK0_CLONE::Begin() {
    CharacterState_ATTACK0::Begin();
    _aiCanMove = true;
}

bool CharacterState_ATTACK0_CLONE::AttackButtonReleased() {
    // Adds one frame's time per call, so the hold is right only if this is asked once a frame. A
    // charged attack counts as released after more than 1.6666 seconds; other attacks keep the
    // base rule.
    _chargedCPUTimer += eng::Time::Delta();
    if (dynamic_cast<CharacterAttack_CHARGED*>(_currentAttack.Get())) return _chargedCPUTimer > CPU_CHARGE_HOLD;
    return CharacterState_ATTACK0::AttackButtonReleased();
}

void CharacterState_ATTACK0_CLONE::Update() {
    Character* c = character();
    if (c) {
        const eng::Vec3 d = c->direction();
        // Written before the base update so that the same frame walks the way the clone faces. An
        // almost zero facing gives no movement.
        _inputState.moveVector = d.Length() <= 1e-5f ? eng::Vec3{} : d.Normalized();
    }
    CharacterState_ATTACK0::Update();
}

static const auto kRegStun =
    eng::Register<CharacterState_STUNNED_CLONE, CharacterState_STUNNED>("CharacterState_STUNNED_CLONE");
static const auto kRegAttack =
    eng::Register<CharacterState_ATTACK0_CLONE, CharacterState_ATTACK0>("CharacterState_ATTACK0_CLONE");
static const auto kRegHitQuab =
    eng::Register<CharacterState_HITTED_QUAB_CLONE, CharacterState_HITTED_QUAB>("CharacterState_HITTED_QUAB_CLONE");
static const auto kRegHitOrvanel = eng::Register<CharacterState_HITTED_ORVANEL_CLONE, CharacterState_HITTED_ORVANEL>(
    "CharacterState_HITTED_ORVANEL_CLONE");

}  // namespace zot
