/*
 * Runs a straight charge at one of two heroes, as stages stepped by Exec. Begin starts the
 * wind-up, which leads to the run if SetDirection finds room and to a short walk if not. Run moves
 * first, then looks for counters, lands hits and tests for ropes; it ends in a stop, a stunned
 * slide or a bounce. _chargeTime is shared: time left while running, speed factor while sliding.
 * End puts back the agent radius and stops the shake and sound.
 */
#include "game/enemies/ringbrawler/CharacterAttack_CADDORO_RUNCHARGE.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/base/FarCorner.h"
#include "game/enemies/ringbrawler/CharacterState_BOUNCE_CADDORO.h"
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/props/ring/RingBarrier.h"

namespace zot {
namespace {

constexpr auto CUSTOM = CharacterAnimation::CUSTOM;
constexpr const char* kHammerSfx = "event:/Characters/Orvanel/Specials/DoubleHammerfist";

// Used for movement and the wind-up; the hit interval and the walk's time limit count engine time
// instead.
float GameDelta() { return Game::exists() ? Game::deltaTime() : eng::Time::Delta(); }
void SetTargetType(Character* c, CharacterStats::TARGET_TYPE t) {
    if (CharacterStats* s = c ? c->stats.Get() : nullptr) s->targetTypeForOtherAIs = t;
}
// Unlike SetTargetType, this needs a character that is not null.
void SetNavAgent(Character* c, bool on) {
    if (eng::NavAgent* a = c->navMeshAgent()) a->SetEnabled(on);
}

// The item attack waits for the end of the frame so that the attack state finishing this frame does not
// undo it.
eng::Routine AttackWithItemAtEndOfFrame(eng::Ref<Character> brawler) {
    co_await eng::EndOfFrame;
    // Resolved only after the wait, because the brawler may be gone by the end of the frame.
    Character* c = brawler.Get();
    if (!c || !c->attacks || !c->stateMachine) co_return;
    c->attacks->SetAttack("RunAttackItem");
    c->stateMachine->ChangeState<CharacterState_ATTACK0>();
}

}  // namespace

// The candidates are static, so clearing them for one brawler clears them for all.
void CharacterAttack_CADDORO_RUNCHARGE::ClearCandidates() {
    blockerCandidate = nullptr;
    attackerCandidate = nullptr;
    currentCharacterCandidate = nullptr;
}

void CharacterAttack_CADDORO_RUNCHARGE::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    // Stands until the run sets RUN_TIME; a block during the wind-up would slide with this value.
    _chargeTime = 2.0f;
    Character* c = character();
    _stats = CharacterStats_CADDORO::Get(c);
    PreCharge();
    if (eng::NavAgent* a = c ? c->navMeshAgent() : nullptr) {
        // He passes close by other characters.
        _originalNMARadius = a->radius();
        // End restores the saved radius, so it must run before another Begin, which would
        // otherwise save 0.05 as the original.
        a->SetRadius(0.05f);
    }
    _pause = false;
    // Already past the hit interval, so the first ProcessHits of the run strikes at once.
    _processHitTime = 1.0f;
    recordHitsInfos = true;
    _hittedCharacters.clear();
    _hittedDamageable.clear();
    _hammerHero = nullptr;
}

void CharacterAttack_CADDORO_RUNCHARGE::PreCharge() {
    _chargeState = CHARGE_STATE::PRE_CHARGE;
    _preChargeTime = 0.0f;
    PlayCustom("charge");
    SetDirection();
    Character* c = character();
    if (c) _lastPosition = c->GetPosition();
    // Hits land normally during the wind-up.
    blockOnAttackedAfterTime = 100.0f;
    SetTargetType(c, CharacterStats::TARGET_TYPE::TO_ATTACK);
}

// Chooses a hero and a heading, and returns whether there is room to run. Target, direction and
// inputs are set even when the answer is false. It is called at both ends of the wind-up, so the
// final heading follows where the heroes are by then and may switch to the other one.
bool CharacterAttack_CADDORO_RUNCHARGE::SetDirection() {
    Character* c = character();
    if (!c || !LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    Character* hero = eng::Random::Int(0, 100) < 50 ? lm->quab.Get() : lm->orvanel.Get();
    if (hero && hero->IsIgnorable()) hero = lm->GetFriend(hero);
    // Last resort: this may pick a hero who is ignorable, as long as one exists.
    if (!hero) hero = lm->quab.Get() ? lm->quab.Get() : lm->orvanel.Get();
    if (!hero) return false;
    _targetCharacter = hero;
    bool complete = false;
    const eng::Vec3 node = Utils::GetFirstPathNode(complete, c->GetPosition(), hero->GetPosition());
    // Without a complete path he aims straight at the hero.
    const eng::Vec3 aim = complete ? node : hero->GetPosition();
    eng::Vec3 d = (aim - c->GetPosition()).Normalized();
    // Flattens the run towards the x axis, and the next line halves it: (0.6, 0, 0.8) becomes
    // (0.6, 0, 0.2), then (0.3, 0, 0.1).
    d.z *= 0.25f;
    _direction = d * 0.5f;
    if (CharacterState* s = c->currentState()) {
        s->inputState().moveVector = _direction;
        s->inputState().lookVector = _direction;
        s->SyncDirection();
    }
    // Room to run: the mesh goes on for five steps ahead.
    const eng::Vec3 ahead = c->GetPosition() + _direction * 5.0f;
    const eng::Vec3 reached = Utils::GetNavMeshPoint(ahead, c->GetPosition(), 0.0f);
    // Height is left out, so a slope does not count as lack of room; a mesh point 0.05 or more
    // aside does.
    return eng::Vec3::Distance({reached.x, 0, reached.z}, {ahead.x, 0, ahead.z}) < 0.05f;
}

void CharacterAttack_CADDORO_RUNCHARGE::PlayCustom(const char* clip, float fps) {
    Character* c = character();
    if (CharacterState* s = c ? c->currentState() : nullptr) s->PlayAnimationByName(CUSTOM, clip, fps);
}

// Also false when there is no drawer, so the stop and the slide end instead of waiting for a clip.
bool CharacterAttack_CADDORO_RUNCHARGE::IsCustomPlaying() const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CUSTOM);
}

// Only a big box or a two-handed item in the first hand counts; with anything else he does the
// plain run.
bool CharacterAttack_CADDORO_RUNCHARGE::HasItem() const {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (!i || !i->HasItemInHands()) return false;
    auto* p = dynamic_cast<PickableItem*>(i->GetItemInHand(0));
    return p && (p->type == PickableItem::Type::BIG_BOX || p->type == PickableItem::Type::TWO_HANDS);
}

void CharacterAttack_CADDORO_RUNCHARGE::Exec() {
    Character* c = character();
    if (!c) {
        _state = STATE::END;
        return;
    }
    _time += eng::Time::Delta();
    const float dt = GameDelta();
    switch (_chargeState) {
        case CHARGE_STATE::PRE_CHARGE:
            _preChargeTime += dt;
            if (_preChargeTime <= PRE_CHARGE_TIME) break;
            if (SetDirection()) {
                _chargeTime = RUN_TIME;
                PlayCustom(HasItem() ? "runItem" : "run");
                _chargeState = CHARGE_STATE::CHARGE;
                Shake();
                // The direct call above gives the first shake, and this repeats it each second
                // until End cancels it.
                InvokeRepeating("Shake", 1.0f, 1.0f);
                blockOnAttackedAfterTime = 0.0f;
                SetTargetType(c, CharacterStats::TARGET_TYPE::TO_AVOID);
                runSfx = AudioManager::PlayEvent("event:/Characters/Enemies/Caddoro/Charge", c->GetPosition(), 1.0f);
            } else {
                if (CharacterState* s = c->currentState()) s->PlayAnimationByName(CharacterAnimation::WALK, "walk", 0);
                _noFreeSpaceTime = 0.0f;
                _chargeState = CHARGE_STATE::NO_FREE_SPACE;
            }
            break;
        case CHARGE_STATE::CHARGE: Run(c, dt); break;
        case CHARGE_STATE::STOP:
            if (!IsCustomPlaying()) _state = STATE::END;
            break;
        case CHARGE_STATE::STUNNED: Slide(c, dt); break;
        case CHARGE_STATE::NO_FREE_SPACE: WalkWithoutRoom(c, dt); break;
    }
}

void CharacterAttack_CADDORO_RUNCHARGE::Run(Character* c, float dt) {
    const eng::Vec3 from = c->GetPosition();
    // The factor 2 makes up for the halved _direction: straight along x with 1 second left, the
    // speed is 0.5 * 15 * 2 = 15 units a second, or 3 while _pause is set.
    const eng::Vec3 step = _direction * (dt * (_chargeTime + 14.0f) * 2.0f * (_pause ? 0.2f : 1.0f));
    // Tested before moving, so he never steps off the walkable ground.
    if (!Utils::IsOnNavMesh(from + step, 0.02f)) {
        // The edge of the walkable ground: the charge ends on the spot, without its stop clip.
        _chargeState = CHARGE_STATE::STOP;
        End();
        return;
    }
    c->Move(step);
    c->transform()->SetPosition(Utils::GetNavMeshPoint(c->GetPosition(), from, 3.0f));
    _chargeTime -= dt;
    // The charge has already turned into something else, so no more hits or rope tests may follow
    // this frame.
    if (ExamineFront(c)) return;
    // The run stops with 0.2 seconds left on the clock, not at zero.
    if (_chargeTime < 0.2f) {
        const bool someoneClose =
            LevelManager::exists() &&
            !LevelManager::instance()
                 ->GetCharactersInArea(LevelManager::instance()->GetCommandersByFaction(Character::Faction::GOOD),
                                       c->GetPosition(), 2.0f, 4, nullptr, false, false, 1.0f)
                 .empty();
        StopRunSfx();
        _chargeState = CHARGE_STATE::STOP;
        if (HasItem() && someoneClose) {
            // Clean up first: the item attack starts only at the end of the frame and should find
            // radius, shake and candidates reset.
            End();
            StartItemAttack();
        } else {
            PlayCustom("stopRun");
        }
        return;
    }
    _inflictDamageAlsoIfTargetIsInHitState = false;
    _inflictDamageAlsoIfTargetAlreadyHit = false;
    ProcessHits();
    // Comes after the hits, so a hero standing by the ropes is struck before the bounce.
    if (RopeAhead(c)) return;
    _lastPosition = c->GetPosition();
}

// Returns true when the run is over. The hammer counter does not end it: it returns false and the
// charge crawls on until the swing's OnAttack calls back.
bool CharacterAttack_CADDORO_RUNCHARGE::ExamineFront(Character* c) {
    if (!LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    ClearCandidates();
    // With _direction at half a unit, the centre lies 1 unit ahead of him.
    const eng::Vec3 centre = c->GetPosition() + _direction * 2.0f;
    const auto found = lm->GetCharactersInArea(lm->GetCommandersByFaction(Character::Faction::GOOD), centre, 2.0f, 4,
                                               nullptr, false, false, 1.0f);
    const bool dontTrigger = _stats && _stats->targetParamsForOtherAIs_dontTriggerHorseForOrvanel;
    for (const eng::Ref<Character>& ref : found) {
        Character* hero = ref.Get();
        if (!hero) continue;
        const bool agile = hero == lm->orvanel.Get();
        const bool heavy = hero == lm->quab.Get();
        if (!agile && !heavy) continue;
        // This leaves the whole loop, so heroes later in the list are not examined either, though
        // the item check below still runs.
        if (!IsHuman(hero) && dontTrigger) break;
        if (IsHuman(hero)) {
            blockerCandidate = hero;
            currentCharacterCandidate = c;
        }
        if (agile && dynamic_cast<CharacterState_BLOCK*>(hero->currentState())) {
            // The horse counter: the agile hero vaults over the charge and the brawler reels.
            MakeMeStunned(c);
            // Set before the state change, so that the block being entered finds its type already
            // chosen.
            CharacterState_BLOCK_ORVANEL::SetNextBlockType_HORSE(hero, c);
            if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_BLOCK>();
            StopRunSfx();
            return true;
        }
        if (heavy && !_pause && dynamic_cast<CharacterState_BLOCK_QUAB*>(hero->currentState()) &&
            !CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning) {
            // The hammer counter: the heavy hero swings while the charge crawls into it.
            if (hero->attacks) hero->attacks->SetAttack("HammerFist_R");
            auto* attack = hero->stateMachine ? hero->stateMachine->ChangeState<CharacterState_ATTACK0>() : nullptr;
            if (attack) {
                // The callback can outlive this attack, so it holds a reference it can test
                // instead of a bare this.
                eng::Ref<CharacterAttack_CADDORO_RUNCHARGE> self(this);
                attack->OnAttack.Add([self] {
                    if (self) self->hOnQuabHammerFistHitted();
                });
                _hammerHero = hero;
            }
            // Stays set until the next Begin, which both slows the rest of the run and allows one
            // hammer counter per charge.
            _pause = true;
        }
    }
    // Any good character found is enough here, including one the loop skipped.
    if (!found.empty() && HasItem()) {
        StopRunSfx();
        _chargeState = CHARGE_STATE::STOP;
        End();
        StartItemAttack();
        return true;
    }
    return false;
}

// Looks along x only, whatever the slant of the run: a _direction of (0.3, 0, 0.1) gives (1, 0,
// 0).
bool CharacterAttack_CADDORO_RUNCHARGE::RopeAhead(Character* c) {
    if (!_stats || !_stats->canBounceOnRing) return false;
    const eng::Vec3 dir{_direction.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
    // Ropes and walls stop the run; a rope's barrier may be a trigger (a rope that opens for whoever walks
    // into it), but another trigger volume on the ground layers (a sound or logic zone) is run through.
    std::vector<eng::RaycastHit> hits;
    eng::Physics::RaycastAll(hits, c->GetPosition() + eng::Vec3{0, 0.5f, 0}, dir, 2.0f,
                             ZotCONSTS::Get().RAYCAST_GROUND);
    const auto hit = std::find_if(hits.begin(), hits.end(), [](const eng::RaycastHit& h) {
        eng::GameObject* o = h.gameObject();
        return (h.collider && !h.collider->isTrigger()) || (o && o->GetComponent<RingBarrier>());
    });
    if (hit == hits.end()) return false;
    if (auto* attackState = dynamic_cast<CharacterState_ATTACK0*>(c->currentState())) {
        eng::Ref<CharacterAttack_CADDORO_RUNCHARGE> self(this);
        // If the attack state falls back to this after the bounce has begun, the check inside
        // keeps the bounce from restarting.
        attackState->backState = [self](Character* ch) {
            if (self) self->GoToBounceBackStateIfNotAlreadyInBounceState(ch);
        };
    }
    // Read before the state change, so the barrier gets the point where he met it.
    const eng::Vec3 at = c->GetPosition();
    if (c->stateMachine) c->stateMachine->ChangeState<CharacterState_BOUNCE_CADDORO>();
    if (eng::GameObject* o = hit->gameObject())
        if (RingBarrier* barrier = o->GetComponent<RingBarrier>()) barrier->Bounce(at, dir);
    return true;
}

void CharacterAttack_CADDORO_RUNCHARGE::Slide(Character* c, float dt) {
    const eng::Vec3 from = c->GetPosition();
    // With 0.666 in _chargeTime and half a unit of _direction, the slide starts at about 10 units
    // a second.
    c->Move(_direction * (dt * _chargeTime * 30.0f));
    c->transform()->SetPosition(Utils::GetNavMeshPoint(c->GetPosition(), from, 3.0f));
    // Fades the speed towards zero: at a dt of 0.05, 0.666 becomes about 0.6. The clamp keeps a
    // long frame from pushing it below zero and sliding him backwards.
    _chargeTime += (0.0f - _chargeTime) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    // The stunned clip sets how long the slide lasts.
    if (IsCustomPlaying()) return;
    // MakeMeStunned switched the agent off for the slide.
    SetNavAgent(c, true);
    _state = STATE::END;
    if (auto* attackState = dynamic_cast<CharacterState_ATTACK0*>(c->currentState())) {
        eng::Ref<CharacterAttack_CADDORO_RUNCHARGE> self(this);
        attackState->backState = [self](Character* ch) {
            if (self) self->GoToHittedRunStunAsBackState(ch);
        };
    }
}

void CharacterAttack_CADDORO_RUNCHARGE::WalkWithoutRoom(Character* c, float dt) {
    _noFreeSpaceTime += eng::Time::Delta();
    // Only the target matters here; the answer about room is ignored.
    if (!_targetCharacter) SetDirection();
    eng::Vec3 goal{};
    if (Character* t = _targetCharacter.Get()) goal = t->GetPosition();
    else goal = HeroesMidPoint();
    goal = Utils::GetNavMeshPoint(goal, 10.0f);
    bool complete = false;
    const eng::Vec3 next = Utils::GetFirstPathNode(complete, c->GetPosition(), goal);
    const eng::Vec3 toNext = next - c->GetPosition();
    const eng::Vec3 dir = toNext.Normalized();
    if (CharacterState* s = c->currentState()) {
        s->inputState().moveVector = dir;
        s->inputState().lookVector = dir;
        // Close to the next point the direction can swing sharply, so his facing is left alone.
        if (toNext.Length() > 1.0f) s->SyncDirection();
    }
    if (CharacterStats* st = c->stats.Get()) c->Move(dir * (dt * st->walkSpeed));
    if (_noFreeSpaceTime > 2.0f) _state = STATE::END;
}

void CharacterAttack_CADDORO_RUNCHARGE::ProcessHits() {
    _processHitTime += eng::Time::Delta();
    // At 60 frames a second, one frame (0.0167) is too short and two (0.0333) are enough, so hits
    // land every second frame; at 30 they land on each.
    if (_processHitTime < 0.02666f) return;
    _processHitTime = 0.0f;
    PerformAttack(true, nullptr);
    if (targetAreas.empty()) return;
    // He has moved since the last hit, so the area is brought up to date before it is tested
    // against other colliders.
    targetAreas[0].UpdateWorldPosition(character(), false);
    PerformAttackOnOtherColliders(&targetAreas[0], 2.0f, 1.0f);
}

void CharacterAttack_CADDORO_RUNCHARGE::BlockedBy(Character* otherCharacter) {
    CharacterAttack::BlockedBy(otherCharacter);
    // The run time left carries into the slide: a charge blocked early slides farther.
    PlayCustom("runStunned");
    _chargeState = CHARGE_STATE::STUNNED;
}

// Gives a slide of fixed strength however much run time was left. Clip, time and stage are set
// even for a null character.
void CharacterAttack_CADDORO_RUNCHARGE::MakeMeStunned(Character* character) {
    PlayCustom("runStunned", 8.0f);
    _chargeTime = 0.666f;
    _chargeState = CHARGE_STATE::STUNNED;
    if (!character) return;
    // Keeps the agent from competing with Slide over his position; Slide turns it on again when
    // the clip ends.
    SetNavAgent(character, false);
    if (CharacterDrawer* d = character->drawer.Get()) d->StillFrame(eng::Seconds{0.2f});
    ClearCandidates();
}

void CharacterAttack_CADDORO_RUNCHARGE::hOnQuabHammerFistHitted() {
    Character* c = character();
    // The swing may land after the run is over, and then does nothing. A second callback is
    // ignored too, since the first leaves the stage at STUNNED.
    if (!c || _chargeState != CHARGE_STATE::CHARGE) return;
    if (CharacterDrawer* d = c->drawer.Get()) d->WhiteFlash();
    if (CharacterStats* s = c->stats.Get()) s->ApplyDamage(2.0f, nullptr);
    if (Character* hero = _hammerHero.Get())
        if (CharacterDrawer* d = hero->drawer.Get()) d->StillFrame(eng::Seconds{0.25f});
    MakeMeStunned(c);
    AudioManager::PlayEvent(kHammerSfx, c->GetPosition());
    StopRunSfx();
}

void CharacterAttack_CADDORO_RUNCHARGE::GoToHittedRunStunAsBackState(Character* character) {
    if (!character || !character->stateMachine) return;
    auto* hit = character->stateMachine->ChangeState<CharacterState_HITTED>();
    // His own charge is passed as the attack that hit him, with a null area if it has none.
    if (hit) hit->Initialize(this, targetAreas.empty() ? nullptr : &targetAreas[0]);
}

void CharacterAttack_CADDORO_RUNCHARGE::GoToBounceBackStateIfNotAlreadyInBounceState(Character* character) {
    if (!character || !character->stateMachine) return;
    if (dynamic_cast<CharacterState_BOUNCE_CADDORO*>(character->currentState())) return;
    character->stateMachine->ChangeState<CharacterState_BOUNCE_CADDORO>();
}

void CharacterAttack_CADDORO_RUNCHARGE::StartItemAttack() {
    // The routine runs on Game, not on this attack, which has already ended by then; without a
    // Game no item attack follows.
    if (Game::exists()) Game::instance()->StartRoutine(AttackWithItemAtEndOfFrame(eng::Ref<Character>(character())));
}

void CharacterAttack_CADDORO_RUNCHARGE::Shake() {
    if (!gameObject()->activeInHierarchy()) {
        CancelInvoke("Shake");
        return;
    }
    CameraServices::Shake(0.1f, 0.04f, true);
}

void CharacterAttack_CADDORO_RUNCHARGE::StopRunSfx() {
    // Several exits call this before End calls it again, so an invalid handle must be tolerated.
    if (runSfx.IsValid()) runSfx.Stop(eng::AudioStopMode::AllowFadeout);
}

// Run calls this itself on some exits, so it has to bear being called more than once.
void CharacterAttack_CADDORO_RUNCHARGE::End() {
    CancelInvoke();
    CharacterAttack::End();
    ClearCandidates();
    Character* c = character();
    // A radius that was never saved is not written back as zero.
    if (eng::NavAgent* a = c ? c->navMeshAgent() : nullptr; a && _originalNMARadius > 0.0f)
        a->SetRadius(_originalNMARadius);
    StopRunSfx();
}

// A new run starts without the candidates of the last one.
static const bool kStatics =
    (eng::Statics::Register([] { CharacterAttack_CADDORO_RUNCHARGE::ClearCandidates(); }), true);

// The method name must match the string given to InvokeRepeating and CancelInvoke.
static const auto kReg =
    eng::Register<CharacterAttack_CADDORO_RUNCHARGE, CharacterAttack>("CharacterAttack_CADDORO_RUNCHARGE")
        .Method("Shake", &CharacterAttack_CADDORO_RUNCHARGE::Shake);

}  // namespace zot
