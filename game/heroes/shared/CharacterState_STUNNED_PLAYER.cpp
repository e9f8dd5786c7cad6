/*
 * Runs a hero's knock-out from the fall to getting up. Update goes from WAIT through FALLING to
 * DYING, and from there to STANDUP or, when goingToDie is set, to DEAD, where he lies until
 * revived. _resCounter measures the revival: the partner raises it through AddResCount, UpdateDead
 * lets it leak, or fills it alone for a computer hero when the level allows. At the end
 * AddResCount restores health and starts the partner's helping blow, whose landing moves him to
 * the hit state. Both heroes must still exist when that callback runs, so it checks them again.
 */
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

}  // namespace

bool CharacterState_STUNNED_PLAYER::IsOrvanel() const {
    Character* c = character();
    return c && LevelManager::exists() && c == LevelManager::instance()->orvanel.Get();
}

// Fall, lying and stand-up clips share the DEAD slot, so DeadClipPlaying answers for whichever was
// started last.
void CharacterState_STUNNED_PLAYER::PlayDead(const std::string& clip) {
    PlayAnimationByName(CharacterAnimation::DEAD, clip, 0.0f);
}

bool CharacterState_STUNNED_PLAYER::DeadClipPlaying() const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CharacterAnimation::DEAD);
}

void CharacterState_STUNNED_PLAYER::Begin() {
    CharacterState_STUNNED::Begin();
    Character* c = character();
    if (!c) return;
    if (CharacterInteractions* i = c->interactions.Get()) i->DropAllItems(1.0f);
    MakeNavMeshAgentPushableByPlayers(true);
    // Only Orvanel's clip names carry a side; the other hero uses plain names such as
    // "stunned_standup".
    if (!IsOrvanel()) suffixDirection.clear();
    CharacterStats* stats = c->stats.Get();
    if (stats) stats->stunnedCount += 1;
    if (LevelManager::exists()) _friend = LevelManager::instance()->GetFriend(c);
    PlayDead("stunned" + suffixDirection);
    // Only a hero with no health left needs his partner, so an ordinary knock-out shows no hint.
    if (stats && stats->health <= 0.0f) {
        auto t = eng::Resources::Load<eng::Template>("Prefabs/HUDStunnedFriendHint");
        eng::GameObject* go = t ? eng::Instantiate(t) : nullptr;
        auto* arrow = go ? go->GetComponent<HUDStunnedFriendHint>() : nullptr;
        if (arrow) {
            arrow->target = c->transform();
            arrow->stunnedCharacter = c;
            hint = arrow;
        } else {
            eng::Log::Warning("STUNNED_PLAYER: no stunned-friend hint to show");
            // An instance without the expected component would otherwise stay in the scene with
            // nothing to remove it.
            if (go) eng::Destroy(go);
        }
    }
    if (eng::NavAgent* agent = c->navMeshAgent()) agent->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
}

// Avoidance goes back to High whatever it was before Begin, and the hint is destroyed here because
// this state created it.
void CharacterState_STUNNED_PLAYER::End() {
    MakeNavMeshAgentPushableByPlayers(false);
    if (HUDStunnedFriendHint* h = hint.Get()) eng::Destroy(h->gameObject());
    hint = nullptr;
    Character* c = character();
    if (eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr)
        agent->SetObstacleAvoidance(eng::ObstacleAvoidance::High);
    CharacterState_STUNNED::End();
}

void CharacterState_STUNNED_PLAYER::ProcessInput(InputState& source) { _inputState.CopyFrom(source, true); }

// The speed passed in is ignored and the decay speed is fixed at 5. The fall clip is started
// again, since the side is known only now.
void CharacterState_STUNNED_PLAYER::AddPushForce(const eng::Vec3& pushVector, float) {
    _pushVector = pushVector;
    _speed = 5.0f;
    Character* c = character();
    const float dot = c ? eng::Vec3::Dot(c->direction().Normalized(), pushVector.Normalized()) : 0.0f;
    // Facing (1, 0, 0) and pushed by (-3, 0, 0) the dot is -1, so he falls with the Back clip.
    suffixDirection = dot >= 0.0f ? "Front" : "Back";
    if (!IsOrvanel()) suffixDirection.clear();
    PlayDead("stunned" + suffixDirection);
}

void CharacterState_STUNNED_PLAYER::Update() {
    CharacterState_STUNNED::Update();
    const float dt = eng::Time::Delta();
    switch (_state) {
        case STATE::WAIT:
            if (_stateTime > wait_time) _state = STATE::FALLING;
            break;
        case STATE::FALLING: UpdateFalling(dt); break;
        case STATE::DYING:
            // DYING waits out both the death clip and the stand-up clip; goingToDie alone decides
            // where it leads.
            if (!DeadClipPlaying()) _state = goingToDie ? STATE::DEAD : STATE::STANDUP;
            break;
        case STATE::DEAD: UpdateDead(dt); break;
        case STATE::STANDUP: ChangeState<CharacterState_IDLE>(); break;
    }
    // Once another state has taken over, his position is that state's business.
    if (CharacterStateMachine* m = stateMachine(); m && m->currentState() == this) KeepOnTheFloor();
    CallForHelp();
}

void CharacterState_STUNNED_PLAYER::KeepOnTheFloor() {
    // He lies where his partner can walk up to him: whatever carried him off the walkable floor (a push
    // that goes on after the fall, a knock-out with the agent off, beyond the floor's edge or into a
    // block) puts him back on its nearest point.
    Character* c = character();
    if (!c) return;
    const eng::Vec3 p = c->GetPosition();
    if (Utils::IsOnNavMesh(p, 0.02f)) return;
    const eng::Vec3 floor = Utils::GetNavMeshPoint(p, 10.0f);
    // Tells whether the sampling just above found a point, so no other sampling may come between.
    // With no floor in reach he stays where he is.
    if (!Utils::lastSamplePointResult) return;
    eng::NavAgent* agent = c->navMeshAgent();
    if (agent && agent->enabled()) agent->Warp(floor);
    else c->transform()->SetPosition(floor);
}

void CharacterState_STUNNED_PLAYER::UpdateFalling(float dt) {
    Character* c = character();
    if (!c) return;
    // He slides along the ground: a push with a rise in it (a crane coming down over him) would leave him
    // hanging in the air, out of his partner's reach, since nothing pulls a knocked-out hero down again.
    const eng::Vec3 slide{_pushVector.x * dt, 0.0f, _pushVector.z * dt};
    reaction::PushMove(c, slide);
    // The push loses a share dt of itself per frame: 5 at dt = 0.02 becomes 4.9. The clamp keeps a
    // frame longer than a second from reversing it.
    _pushVector = _pushVector + (eng::Vec3{} - _pushVector) * eng::Mathf::Clamp01(dt);
    eng::NavAgent* agent = c->navMeshAgent();
    if (agent && !Utils::IsOnNavMesh(c->GetPosition(), 0.02f))
        c->transform()->SetPosition(Utils::GetNavMeshPoint(agent->nextPosition(), 10.0f));
    // The fall clip has to finish first; until then he goes on sliding.
    if (DeadClipPlaying()) return;
    if (goingToDie) {
        PlayDead("stunned" + suffixDirection + "_dead");
        _state = STATE::DYING;
    } else if (IsOrvanel()) {
        ProcessOrvanelException();
    } else {
        PlayDead("stunned" + suffixDirection + "_standup");
        _state = STATE::DYING;
    }
}

void CharacterState_STUNNED_PLAYER::UpdateDead(float dt) {
    Character* c = character();
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    CharacterStats* stats = c->stats.Get();
    // AddResCount gives the health back before the helping blow lands, so health above zero is
    // normal while that blow is under way.
    if (stats && stats->health > 0.0f && !HelpingBlowUnderway()) {
        // Revived, but the partner's helping blow never landed (he was hit or floored in the middle of
        // it): nobody else would ever lift him, so he gets up by himself.
        goingToDie = false;
        PlayDead("stunned" + suffixDirection + "_standup");
        // With goingToDie now false, DYING leads to STANDUP and not back to DEAD.
        _state = STATE::DYING;
        return;
    }
    const float f = _resCounter * 0.16f;
    const bool human = c->commander && c->commander->isHuman();
    const bool autoRes = LevelManager::exists() && LevelManager::instance()->canCPUAutoRes;
    // Without automatic revival a computer hero waits for his partner just as a human one does.
    if (human || !autoRes) {
        if (d) d->SetAnimationFrame(CharacterAnimation::DEAD, "res", f, true);
        // Above 1 the counter sinks towards zero: 2 at dt = 0.02 drops to 1.98. At 1 or below it
        // follows a wave between 0 and 1, so the pose keeps stirring.
        if (_resCounter > 1.0f) {
            // Progress leaks away between the partner's presses.
            _resCounter += (0.0f - _resCounter) * eng::Mathf::Clamp01(0.5f * dt);
        } else {
            const float t = static_cast<float>(eng::Time::Now());
            _resCounter += (std::fabs(std::cos(t)) - _resCounter) * eng::Mathf::Clamp01(dt);
        }
        return;
    }
    _resCounter += 2.0f * dt;
    if (d) d->SetAnimationFrame(CharacterAnimation::DEAD, "res", f, true);
    // This way gives half the maximum health, however often he has been stunned.
    if (_resCounter > RES_DONE && stats && stats->health <= 0.0f) {
        stats->health = stats->maxHealth * 0.5f;
        stats->resQTY += 1;
        ChangeState<CharacterState_IDLE>();
    }
}

// The attack manager may still name this blow after the partner was knocked out of it, so his
// state has to be the attack state as well.
bool CharacterState_STUNNED_PLAYER::HelpingBlowUnderway() const {
    Character* r = _reviver.Get();
    CharacterAttackManager* attacks = r ? r->attacks.Get() : nullptr;
    CharacterAttack* current = attacks ? attacks->GetCurrentAttack() : nullptr;
    return current && current == attacks->GetByName("ResFriend") &&
           dynamic_cast<CharacterState_ATTACK0*>(r->currentState()) != nullptr;
}

void CharacterState_STUNNED_PLAYER::CallForHelp() {
    Character* c = character();
    if (!c) return;
    const bool pressed = _inputState.attack0 == BS::DOWN || _inputState.attack1 == BS::DOWN ||
                         _inputState.grab == BS::DOWN || _inputState.block == BS::DOWN;
    if (pressed) {
        c->events.CallAskFriendHelp();
    } else if (dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) && eng::Random::Int(0, 100) <= 4) {
        c->events.CallAskFriendHelp();
    }
}

// AddResCount relies on the null tests here before it uses either hero.
bool CharacterState_STUNNED_PLAYER::IsFriendNearEnough(Character* partner) const {
    Character* self = character();
    return self && partner && eng::Vec3::Distance(self->GetPosition(), partner->GetPosition()) < FRIEND_DISTANCE;
}

// A counter of 1 gives clip 0, 2 gives 1.5 and so clip 1, and 4 gives 3, which is held at clip 2.
int CharacterState_STUNNED_PLAYER::HelpClipIndex(float counter) {
    return static_cast<int>(std::floor(std::clamp(counter * 0.25f * 3.0f, 0.0f, 2.0f)));
}

// True means the press counted, not that the hero is revived; false means the partner was missing
// or too far away.
bool CharacterState_STUNNED_PLAYER::AddResCount(Character* partner) {
    if (!IsFriendNearEnough(partner)) return false;
    Character* hero = character();
    _resCounter += RES_STEP;
    const int index = HelpClipIndex(_resCounter);
    eng::Log::Info("RES: " + partner->gameObject()->name() + " helps " + hero->gameObject()->name() + " counter " +
                   std::to_string(_resCounter) + " clip " + std::to_string(index));
    if (CharacterState* rs = partner->currentState()) {
        rs->PlayAnimationByName(CharacterAnimation::CUSTOM, "help_friend_" + std::to_string(index), 0.0f);
        rs->DontAutoChangeToHittedStateOnHits();
    }
    if (Character* f = _friend.Get()) {
        const eng::Vec3 n = (partner->GetPosition() - hero->GetPosition()).Normalized();
        // The partner is turned along x towards the fallen hero: standing to the right of him, he
        // looks left.
        f->SetDirection({-n.x, 0.0f, 0.0f});
        if (CharacterState* fs = f->currentState()) fs->SyncDirection();
        const bool agile = LevelManager::exists() && f == LevelManager::instance()->orvanel.Get();
        const float d = agile ? 1.7666f : 2.4f;
        // Backing off against the facing puts the partner on the side he came from: hero at x =
        // 10, partner looking left and d = 2.4 give x = 12.4.
        eng::Vec3 target = hero->GetPosition() - f->direction().Normalized() * d + eng::Vec3{0, 0, 0.166f};
        target = Utils::GetNavMeshPoint(target, 10.0f);
        eng::Tweens::Move(partner->transform(), {target.x, hero->GetPosition().y, target.z}, 0.5f);
    }
    if (_resCounter > RES_DONE) {
        CharacterStats* stats = hero->stats.Get();
        // Further presses after the health is back must not grant it or count the revival again.
        if (stats && stats->health <= 0.0f) {
            // Begin has already counted this knock-out, so with a maximum of 100 a count of 1
            // gives 50 and a count of 3 gives 25.
            stats->health = stats->maxHealth / static_cast<float>(stats->stunnedCount + 1);
            stats->resQTY += 1;
        }
        // The partner's helping blow brings him up: he leaves through the hit state.
        CharacterAttackManager* attacks = partner->attacks.Get();
        CharacterAttack* help = attacks ? attacks->GetByName("ResFriend") : nullptr;
        CharacterStateMachine* pm = partner->stateMachine.Get();
        if (!help) {
            // Without the helping blow nothing would ever lift him: he stands up by himself.
            eng::Log::Warning("RES: " + partner->gameObject()->name() + " has no \"ResFriend\" attack; " +
                              hero->gameObject()->name() + " stands up");
            ChangeState<CharacterState_IDLE>();
            return true;
        }
        attacks->SetAttack(help);
        // Remembered so that UpdateDead can tell whether the blow is still coming or was broken
        // off.
        _reviver = partner;
        if (auto* attack = pm ? pm->ChangeState<CharacterState_ATTACK0>() : nullptr) {
            attack->canListenCombos = false;
            // The blow lands later, when either hero may be gone, so the callback holds references
            // and looks both up again.
            eng::Ref<Character> heroRef(hero), reviverRef(partner);
            attack->OnAttack.Add([heroRef, reviverRef] {
                Character* h = heroRef.Get();
                Character* r = reviverRef.Get();
                CharacterStateMachine* hm = h ? h->stateMachine.Get() : nullptr;
                CharacterAttack* a = r && r->attacks ? r->attacks->GetCurrentAttack() : nullptr;
                if (!hm || !a) return;
                if (auto* hit = hm->ChangeState<CharacterState_HITTED>()) {
                    CharacterAttack::AttackArea* area = a->targetAreas.empty() ? nullptr : &a->targetAreas.front();
                    hit->Initialize(a, area);
                }
                AudioManager::PlayEvent(a->sfxHit, h->GetPosition(), 1.0f, {});
            });
        }
    }
    return true;
}

void CharacterState_STUNNED_PLAYER::ProcessOrvanelException() {
    Character* c = character();
    if (!c) return;
    if (suffixDirection == "Back") {
        const float s = c->direction().x >= 0.0f ? 1.0f : -1.0f;
        // Facing right at x = 10 he aims for x = 5.5, and the mesh may pull that point closer.
        const eng::Vec3 end = Utils::GetNavMeshPoint(c->GetPosition() + eng::Vec3{s * -4.5f, 0.0f, 0.0f}, 10.0f);
        bool path = false;
        Utils::GetFirstPathNode(path, c->GetPosition(), end);
        CharacterAttackManager* attacks = c->attacks.Get();
        CharacterAttack* kick = attacks ? attacks->GetByName("KickFromGround") : nullptr;
        // He needs a path and more than 3 units of real room: if the floor ends 2 units behind him
        // he just stands up. With room, the kick comes about half the time.
        if (kick && path && eng::Vec3::Distance(end, c->GetPosition()) > 3.0f && eng::Random::Int(0, 100) < 50) {
            attacks->SetAttack(kick);
            if (auto* attack = ChangeState<CharacterState_ATTACK0>()) {
                eng::Ref<Character> self(c);
                attack->OnEnd.Add([self, end] {
                    if (Character* h = self.Get()) h->transform()->SetPosition(end);
                });
            }
            // Should the attack state not have been entered, DYING still gets him to his feet, as
            // goingToDie is false on this path.
            _state = STATE::DYING;
            return;
        }
    }
    PlayDead("stunned" + suffixDirection + "_standup");
    _state = STATE::DYING;
}

static const auto kReg =
    eng::Register<CharacterState_STUNNED_PLAYER, CharacterState_STUNNED>("CharacterState_STUNNED_PLAYER");

}  // namespace zot
