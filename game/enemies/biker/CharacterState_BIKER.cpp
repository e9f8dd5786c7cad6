/*
 * Drives the bike as a loop of two states. MOVE steps it along its facing, hits what is near and
 * asks TurnRule and Blocked whether to go on; TURN plays its clip, flips the facing and returns to
 * MOVE. Idle starts the loop, and a blow while riding or turning ends it through Drop, as does a
 * knock-down one frame later. The states share CharacterStats_BIKER, where idle sets the start
 * position and clears the turn count, TURN raises the count and TurnRule acts on it.
 */
#include "game/enemies/biker/CharacterState_BIKER.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitter.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/enemies/biker/CharacterStats_BIKER.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {
namespace {

constexpr auto CUSTOM = CharacterAnimation::CUSTOM;
using BS = InputState::ButtonState;

bool CustomPlaying(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CUSTOM);
}

void SendEngineSpeed(CharacterStats_BIKER* s, float value) {
    if (SoundEmitter* e = s ? s->engineSoundEmitter.Get() : nullptr) e->SetParameter("Veichle_Speed", value);
}

// The bike is driven by its state, not by its navigation agent: an agent that is on is put where the bike
// goes, or it would pull the bike back to its own place.
void PlaceBike(Character* c, const eng::Vec3& at) {
    c->transform()->SetPosition(at);
    if (eng::NavAgent* a = c->navMeshAgent(); a && a->enabled()) a->Warp(at);
}

void SetAgent(Character* c, bool on) {
    if (eng::NavAgent* a = c ? c->navMeshAgent() : nullptr) a->SetEnabled(on);
}

eng::Routine DropNextFrame(eng::Ref<CharacterStateMachine> machine) {
    co_await eng::NextFrame;
    // Drop belongs to the biker states, so the machine first enters CharacterState_BIKER, whose
    // Begin caches the stats that Drop needs to release the rider.
    if (CharacterStateMachine* m = machine.Get())
        if (auto* b = m->ChangeState<CharacterState_BIKER>()) b->Drop();
}

}  // namespace

void CharacterState_IDLE_BIKER::Update() {
    // The grab input serves as the order to ride.
    if (_inputState.grab != BS::DOWN) return;
    Character* c = character();
    if (CharacterStats_BIKER* s = CharacterStats_BIKER::Get(c)) {
        // TurnRule puts the bike back at this point after three turns.
        s->startPosition = c->GetPosition();
        s->nTurns = 0;  // a ride begun again counts its turns afresh
    }
    ChangeState<CharacterState_BIKER_MOVE>();
}

void CharacterState_BIKER::Begin() {
    CharacterState::Begin();
    _stats = CharacterStats_BIKER::Get(character());
}

void CharacterState_BIKER::ProcessAttacked(CharacterAttack*) { Drop(); }

void CharacterState_BIKER::ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) { Drop(); }

void CharacterState_BIKER::Drop() {
    Character* c = character();
    CharacterStateMachine* m = c ? c->stateMachine.Get() : nullptr;
    // The rider is released first, while the biker's object is still active; the last step
    // switches that object off.
    if (_stats) _stats->DropCharacter();
    if (!m || !m->ChangeState<CharacterState_BIKER_DROP>()) return;
    // The dead state is the bike's last. Changed here rather than inside the drop state's entry, where
    // the machine would put the drop state back over it.
    if (auto* dead = m->ChangeState<CharacterState_DEAD>()) dead->SetTimeBeforeFlash(3.0f);
    // The biker leaves the level but is kept, switched off: his group counts him beaten through his
    // stats, which answer for the rider until the rider is down too.
    c->gameObject()->SetActive(false);
}

// ---- the ride ----

void CharacterState_BIKER_MOVE::Begin() {
    CharacterState_BIKER::Begin();
    // Has to follow the base Begin, which fills _stats.
    if (_stats) _stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_RUN_AWAY;
}

// RunOver passes this state as the damager, so this is what a hit by the bike is worth; without
// stats it is 0.
float CharacterState_BIKER_MOVE::GetDamageValue() { return _stats ? _stats->damageOnHit : 0.0f; }

eng::Vec3 CharacterState_BIKER_MOVE::GetPosition() {
    Character* c = character();
    return c ? c->GetPosition() : eng::Vec3{};
}

void CharacterState_BIKER_MOVE::RunOver(Character* me) {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!lm) return;
    const eng::Vec3 facing = me->direction();
    const LevelManager::CharacterList inArea = lm->GetCharactersInArea(
        lm->GetCommanders(), me->GetPosition(), RUN_OVER_RADIUS, 10, me, false, false, RUN_OVER_DEPTH_MUL);
    const float dt = eng::Time::Delta();
    for (const eng::Ref<Character>& ref : inArea) {
        Character* other = ref.Get();
        if (!other) continue;
        // Another bike is nudged before the friendly-fire test, so that happens even when enemies
        // are spared. Without stats they are spared as well.
        if (other->faction == Character::Faction::EVIL) {
            // Two bikes in one place would stay stuck together: both are nudged into the depth.
            if (CharacterStats_BIKER::Get(other)) {
                const eng::Vec3 nudge{0, 0, 10.0f * dt};
                PlaceBike(me, me->GetPosition() + nudge);
                PlaceBike(other, other->GetPosition() + nudge);
            }
            if (!_stats || !_stats->friendlyFire) continue;
        }
        // Someone in the middle of an attack is not run over, so a hero can strike the approaching
        // bike without being hit first.
        if (other->IsIgnorable() || dynamic_cast<CharacterState_ATTACK0*>(other->currentState())) continue;
        // Every frame the character stays under the wheels: its state decides what another hit does.
        if (CharacterCommander* cc = other->commander.Get())
            cc->ProcessHit(this, facing * PUSH, DamagerHitType::ENVIRONMENTAL);
        AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/Hit", me->GetPosition(), 1.0f);
        AudioManager::PlayEvent("event:/Items/Hits/Generic/Mid", me->GetPosition(), 1.0f);
    }
}

void CharacterState_BIKER_MOVE::Smash(Character* me) {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    BreakablesManager* bm = lm ? lm->breakablesManager() : nullptr;
    if (!bm) return;
    // Held as refs, so an item destroyed by an earlier break in the same pass reads as null and is
    // skipped.
    std::vector<eng::Ref<BreakableItem>> near;
    for (IBreakableItem* item : bm->GetAllBreakables(false))
        if (auto* b = dynamic_cast<BreakableItem*>(item);
            b && (b->transform()->position() - me->GetPosition()).Length() <= SMASH_RADIUS)
            near.emplace_back(b);
    // Broken after the search: a break takes the item off the manager's list.
    for (const auto& ref : near)
        if (BreakableItem* b = ref.Get()) b->Break(me->direction() * PUSH);
}

bool CharacterState_BIKER_MOVE::TurnRule(Character* me) {
    const eng::Vec3 pos = me->GetPosition();
    // Blocked can still force turns while the bike waits to leave the view, so the count may pass
    // 3; hence >= and not ==. The reset to 0 then allows three more turns.
    if (_stats && _stats->nTurns >= 3) {
        if (!CameraServices::IsInViewPort(pos, 0.2f)) {
            PlaceBike(me, _stats->startPosition);
            _stats->nTurns = 0;
        }
        return false;
    }
    // A bike in view, or with less than a second of _moveTime, does not turn by this rule; walls
    // and floor edges are left to Blocked.
    if (CameraServices::IsInViewPort(pos, -0.1f) || _moveTime < 1.0f) return false;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    float sum = 0.0f;
    int count = 0;
    for (Character* hero : {lm ? lm->quab.Get() : nullptr, lm ? lm->orvanel.Get() : nullptr})
        if (hero) {
            sum += hero->GetPosition().x;
            ++count;
        }
    // With no hero there is no side to compare with, so only Blocked can turn the bike.
    if (count == 0) return false;
    const auto sign = [](float v) { return v >= 0.0f ? 1 : -1; };
    // Turns only when heading away from the heroes. With heroes at x 2 and 6 the mean is 4: a bike
    // at 20 facing +x gives 1 and 1 and turns, while one facing -x gives 1 and -1 and rides on
    // towards them.
    return sign(pos.x - sum / static_cast<float>(count)) == sign(me->direction().x);
}

bool CharacterState_BIKER_MOVE::Blocked(Character* me, const eng::Vec3& next) {
    // Tests the place the bike is about to take, so it is stopped before it leaves the floor.
    if (!Utils::IsOnNavMesh(next, 0.02f)) return true;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    RayCastManager* rays = lm ? lm->rayCastManager() : nullptr;
    if (!rays) return false;
    const eng::Vec3 facing = me->direction();
    const eng::Vec3 from = me->GetPosition() + eng::Vec3{0, 3, 0};
    const eng::Vec3 hit = rays->GetGroundPointAheadFromPosition(from, eng::Vec2{facing.x * 4.0f, facing.y * 4.0f});
    // A result equal to the start point means the way is free; one 0.00001 or more away counts as
    // a wall, 1e-10 being that distance squared.
    return (hit - from).SqrLength() >= 1e-10f;
}

void CharacterState_BIKER_MOVE::Update() {
    CharacterState::Update();
    Character* me = character();
    if (!me) return;
    // Starts the riding clip again whenever no custom clip is running.
    if (!CustomPlaying(me)) PlayAnimationByName(CUSTOM, "throttle", 0.0f);
    const float dt = eng::Time::Delta();
    _moveTime += dt;
    RunOver(me);
    Smash(me);
    // May move the bike back to its start, so the next position must be worked out after this
    // call.
    bool turn = TurnRule(me);
    const float speed = _stats ? _stats->walkSpeed : 0.0f;
    const eng::Vec3 next = me->GetPosition() + me->direction() * (dt * speed);
    turn = turn || Blocked(me, next);
    // Closes about a sixth of the gap to 1 per second: from 0, a frame of 0.1 s gives 0.0166. The
    // clamp keeps a very long frame from overshooting.
    _sfxEngineSpeed += (1.0f - _sfxEngineSpeed) * eng::Mathf::Clamp01(dt * 0.166f);
    SendEngineSpeed(_stats, _sfxEngineSpeed);
    if (turn) {
        // The step to the next position is dropped on a turn, as it may lie off the floor or
        // inside a wall.
        ChangeState<CharacterState_BIKER_TURN>();
        return;
    }
    PlaceBike(me, next);
}

// ---- the turn ----

void CharacterState_BIKER_TURN::Begin() {
    CharacterState_BIKER::Begin();
    Character* me = character();
    if (!me) return;
    // The sine of the facing's x: 2.524 ahead along x when facing straight along it.
    PlaceBike(me, me->GetPosition() + eng::Vec3{3.0f * std::sin(me->direction().x), 0, 0});
    PlayAnimationByName(CUSTOM, "turn", 0.0f);
    // Switched off only after the move above, so that PlaceBike could still warp the agent along.
    // Until End switches it on again, PlaceBike moves the transform alone.
    SetAgent(me, false);
    // Every turn counts towards the three, including those forced by a wall or the floor's edge.
    if (_stats) _stats->nTurns += 1;
}

void CharacterState_BIKER_TURN::Update() {
    CharacterState::Update();
    Character* me = character();
    if (!me) return;
    // The engine dies down much faster than it picks up in MOVE: at 0.02 s a frame it goes from 1
    // to 0.8, and a frame of 0.1 s or more takes it straight to 0.
    _sfxEngineSpeed += (0.0f - _sfxEngineSpeed) * eng::Mathf::Clamp01(eng::Time::Delta() * 10.0f);
    SendEngineSpeed(_stats, _sfxEngineSpeed);
    // The bike stays where Begin put it until the turn clip has ended; what follows runs once, in
    // that frame.
    if (CustomPlaying(me)) return;
    // The sine keeps the sign of x, and normalising removes its size: a facing with x 0.5 gives
    // (-1, 0, 0), so the bike leaves the turn headed straight along x.
    const eng::Vec3 back = eng::Vec3{-std::sin(me->direction().x), 0, 0}.Normalized();
    me->SetDirection(back);
    PlayAnimationByName(CUSTOM, "throttle", 0.0f);
    if (CharacterDrawer* d = me->drawer.Get()) d->Exec();  // the flip shows in this very frame
    // For a bike facing +x the whole turn is 2.524 forward in Begin and 1.1666 back here, which
    // leaves it about 1.358 further along x and 0.966 lower in z.
    PlaceBike(me, me->GetPosition() + back * 1.1666f + eng::Vec3{0, 0, -0.966f});
    ChangeState<CharacterState_BIKER_MOVE>();
}

void CharacterState_BIKER_TURN::End() {
    CharacterState_BIKER::End();
    // The agent is switched on here and not at the end of the clip, so a bike knocked out of its
    // turn by a blow gets it back too.
    SetAgent(character(), true);
}

// ---- the fall ----

void CharacterState_STUNNED_BIKER::Begin() {
    CharacterState_STUNNED::Begin();
    Character* me = character();
    // Without a machine the routine still starts, but finds nothing to drop.
    CharacterStateMachine* m = me ? me->stateMachine.Get() : nullptr;
    // Not from inside this entry: a change made there would be put back under this state.
    Game::RoutineHost(me)->StartRoutine(DropNextFrame(eng::Ref<CharacterStateMachine>(m)));
}

// Drop enters this state before it switches the biker's object off, which leaves time to hand the
// bike's sprite over to the level. Blows are ignored here, so a second hit cannot start another
// Drop.
void CharacterState_BIKER_DROP::Begin() {
    CharacterState_BIKER::Begin();
    Character* me = character();
    if (!me) return;
    PlayAnimationByName(CUSTOM, "fall", 0.0f);
    // The fallen bike stays in the level after the biker is gone.
    if (CharacterDrawer* d = me->drawer.Get())
        if (eng::ToolkitSprite* s = d->GetMainSprite())
            if (Game* g = Game::existing()) g->AddToBeatEmUp(s->transform());
}

// The second type in each of these entries is the state's direct base class; keep the two in step
// when a state gets a new parent.
static const auto kRegIdle = eng::Register<CharacterState_IDLE_BIKER, CharacterState_IDLE>("CharacterState_IDLE_BIKER");
static const auto kRegBiker = eng::Register<CharacterState_BIKER, CharacterState>("CharacterState_BIKER");
static const auto kRegMove =
    eng::Register<CharacterState_BIKER_MOVE, CharacterState_BIKER>("CharacterState_BIKER_MOVE");
static const auto kRegTurn =
    eng::Register<CharacterState_BIKER_TURN, CharacterState_BIKER>("CharacterState_BIKER_TURN");
static const auto kRegStunned =
    eng::Register<CharacterState_STUNNED_BIKER, CharacterState_STUNNED>("CharacterState_STUNNED_BIKER");
static const auto kRegDrop =
    eng::Register<CharacterState_BIKER_DROP, CharacterState_BIKER>("CharacterState_BIKER_DROP");

}  // namespace zot
