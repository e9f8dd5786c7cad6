/*
 * Runs the lion's body and behaviour: its two tails, its standing clips, and the states for cage,
 * idling, walking, roaring and eating. The states own their timers but share the drawer's slots:
 * standing clips go through IDLE, gaits through WALK, and roar and meal clips through CUSTOM.
 * Roaring and eating find out that a clip is over by polling the CUSTOM slot on each update, so
 * their Begin must start a clip first. Roar and meal both end in the idle state, which leads on to
 * walking or another roar.
 */
#include "game/bosses/poacher/CharacterState_LION.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

// The cast gives null both for a character without a drawer and for one whose drawer is of another
// class, so callers test the result before touching a tail.
CharacterDrawer_LION* LionDrawer(Character* c) {
    return c ? dynamic_cast<CharacterDrawer_LION*>(c->drawer.Get()) : nullptr;
}

// Zero stays zero, so a move with no sideways part counts as neither forward nor backward in
// UpdateWalk.
float SignOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

void PlayIfInView(Character* c, const char* event) {
    if (c && CameraServices::IsInViewPort(c->GetPosition())) AudioManager::PlayEvent(event, c->GetPosition());
}

}  // namespace

// The clips played here share the one CUSTOM slot, so the name is mapped before the slot is
// played, and a new clip takes the place of the last.
void PlayCustomClip(Character* character, const std::string& clip) {
    CharacterDrawer* d = character ? character->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(CharacterAnimation::CUSTOM, clip, true);
    d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
}

// Without a character or drawer the answer is false, so a state waiting for its clip to end moves
// on instead of waiting for ever.
bool IsCustomClipPlaying(Character* character) {
    CharacterDrawer* d = character ? character->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CharacterAnimation::CUSTOM);
}

// ---- drawer ----

void CharacterDrawer_LION::ToggleIdleTail(bool toggle) { SetActive(idleTail, toggle); }
// The two tails are switched independently; what keeps them apart is that each state shows its own
// in Begin and hides it in End.
void CharacterDrawer_LION::ToggleCageTail(bool toggle) { SetActive(cageTail, toggle); }

void CharacterDrawer_LION::SyncDirection() {
    CharacterDrawer_DEFAULT::SyncDirection();
    eng::SpriteAnimator* tail = idleTail.Get();
    // A hidden tail is skipped and keeps its old mirroring until the first sync after it is shown
    // again.
    if (!tail || !tail->gameObject()->activeSelf()) return;
    const bool flipped = _flipped();
    if (eng::ToolkitSprite* s = tail->GetComponent<eng::ToolkitSprite>(); s && s->flipX() != flipped)
        s->SetFlipX(flipped);
}

// ---- standing clips ----

const std::string& LionIdlePick::Clip(int r1, int r2, const std::string& left, const std::string& center,
                                      const std::string& right) {
    // r2 is tested first, and r1 only splits what is left: r2 = 10 gives left whatever r1 is, r2 =
    // 50 with r1 = 20 gives center, and r2 = 50 with r1 = 19 gives right. The result refers to one
    // of the arguments, so it must not outlive them.
    if (r2 < 20) return left;
    return r1 >= 20 ? center : right;
}

float LionIdlePick::Play(CharacterState& state, const std::string& left, const std::string& center,
                         const std::string& right) {
    const int r1 = eng::Random::Int(0, 100);
    const int r2 = eng::Random::Int(0, 100);
    return Play(state, r1, r2, left, center, right);
}

float LionIdlePick::Play(CharacterState& state, int r1, int r2, const std::string& left, const std::string& center,
                         const std::string& right) {
    Character* c = state.character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::IDLE, Clip(r1, r2, left, center, right), true);
        d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
    // The wait is drawn at random, not read from the clip, and is returned even when there is no
    // drawer, so the caller's timer keeps working.
    return static_cast<float>(eng::Random::Int(1, 3));
}

// ---- caged ----

void CharacterState_CAGED_LION::Begin() {
    CharacterState::Begin();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleCageTail(true);
    _animDuration = LionIdlePick::Play(*this, "idleCage_left", "idleCage_center", "idleCage_right");
}

// Picks again on the first update past _animDuration: after a draw of 2 s, an _idleTime of exactly
// 2.0 still waits. Nothing here changes state, so something outside must let the lion out.
void CharacterState_CAGED_LION::Update() {
    CharacterState::Update();
    _idleTime += eng::Time::Delta();
    if (_idleTime <= _animDuration) return;
    _idleTime = 0.0f;
    _animDuration = LionIdlePick::Play(*this, "idleCage_left", "idleCage_center", "idleCage_right");
}

void CharacterState_CAGED_LION::End() {
    CharacterState::End();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleCageTail(false);
}

// ---- idle ----

void CharacterState_IDLE_LION::Begin() {
    CharacterState_IDLE::Begin();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleIdleTail(true);
    PlayIfInView(character(), "event:/Boss/Lions/Idle");
}

void CharacterState_IDLE_LION::InitAnimations() {
    const int r1 = eng::Random::Int(0, 100);
    const int r2 = eng::Random::Int(0, 100);
    const int r3 = eng::Random::Int(0, 100);
    // Draws 0 to 19 of r3 roar and 20 to 99 do not. A roar returns before the pick, because a
    // standing clip started now would belong to a state being left.
    if (r3 < ROAR_CHANCE && _canRoar) {
        ChangeState<CharacterState_ROAR_LION>();
        return;
    }
    _animDuration = LionIdlePick::Play(*this, r1, r2, "idle_left", "idle_center", "idle_right");
}

void CharacterState_IDLE_LION::Update() {
    CharacterState_IDLE::Update();
    _idleTime += eng::Time::Delta();
    // The base update has already run by now, so a pick made from there on the first update still
    // finds the roar barred.
    if (!_canRoar) {
        _canRoar = true;
        return;
    }
    if (_idleTime > _animDuration) {
        _idleTime = 0.0f;
        InitAnimations();
    }
}

void CharacterState_IDLE_LION::ListenChangeState() {
    // Attack, grab and throw are asked in that order, and the first to answer true ends the check,
    // so they take precedence over walking.
    if (ListenAttackInputs()) return;
    if (ListenGrabInputs()) return;
    if (ListenThrowInputs()) return;
    // A pick is seen through for at least a second before the lion sets off.
    if (_idleTime > 1.0f && _inputState.moveVector.Length() > 0.0f) {
        SyncDirection();
        ChangeState<CharacterState_WALK>();
    }
    ListenBlockInput();
}

void CharacterState_IDLE_LION::End() {
    CharacterState_IDLE::End();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleIdleTail(false);
}

// ---- walk ----

void CharacterState_WALK_LION::Begin() { CharacterState_WALK::Begin(); }

void CharacterState_WALK_LION::PlayWalkClip(const std::string& clip) {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::WALK, clip, true);
        d->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
    }
}

// Returns true only when there is no movement to carry out; a missing character, a roar just begun
// and a finished step all give false.
bool CharacterState_WALK_LION::UpdateWalk() {
    const eng::Vec3 move = _inputState.moveVector;
    if (move.Length() <= 0.001f) return true;
    SyncDirection();
    Character* c = character();
    if (!c) return false;
    CharacterStats* stats = c->stats.Get();
    const bool runHeld = _inputState.run == BS::PRESSING;
    // Stats whose run speed does not exceed the walk speed keep the lion from ever entering RUN or
    // WALK_FAST, however long run is held.
    const bool canRun = stats && stats->runSpeed > stats->walkSpeed;
    float speed = stats ? stats->walkSpeedValue() : 0.0f;
    if (_moveState == MOVE_STATE::RUN) {
        PlayAnimation(CharacterAnimation::RUN);
        speed = stats ? stats->runSpeedValue() : 0.0f;
        // Leaving RUN does not wait for the stride to end. The step below still uses the run speed
        // on this update; walking speed applies from the next one.
        if (!runHeld) {
            PlayWalkClip("walk_fast");
            _moveState = MOVE_STATE::WALK_FAST;
        }
    } else {
        const float direction = SignOf(move.x) * SignOf(c->direction().x);
        // Moving against the facing side halves the speed: 4 becomes 2. WALK_FAST has no speed of
        // its own and covers ground at walking pace.
        if (direction < 0.0f) speed *= 0.5f;
        ChangeWalkAnimationDirection(direction, false);
        CharacterDrawer* d = c->drawer.Get();
        // Gaits change only at the end of a stride, so the legs never jump.
        if (d && d->GetCurrentAnimationPercentage(CharacterAnimation::WALK) > 0.9f) {
            // Gaits shift one at a time: with run held, WALK goes to WALK_FAST, and a later check
            // past 90 % of the clip goes on to RUN.
            if (_moveState == MOVE_STATE::WALK_FAST) {
                if (runHeld && canRun) {
                    PlayWalkClip("run");
                    _moveState = MOVE_STATE::RUN;
                } else {
                    PlayWalkClip("walk");
                    _moveState = MOVE_STATE::WALK;
                    // The roar is rolled only on the drop from WALK_FAST to WALK, so a lion that
                    // has merely walked does not roar here. Returning at once skips this update's
                    // step.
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
    // The clamp keeps a long frame from throwing the lion far: speed 4 over 0.02 s gives 0.08, but
    // over 0.5 s it gives 1 instead of 2. The factor scales move, which is not normalised, so a
    // shorter input vector walks more slowly.
    const float step = std::clamp(speed * Game::deltaTime(), 0.0f, 1.0f);
    const eng::Vec3 target = ApplyEndPoint(c->GetPosition() + move * step);
    eng::NavAgent* agent = c->navMeshAgent();
    if (agent && agent->enabled()) agent->Warp(target);
    else c->transform()->SetPosition(target);
    return false;
}

// ---- roar ----

void CharacterState_ROAR_LION::Begin() {
    CharacterState::Begin();
    PlayCustomClip(character(), "roar");
    PlayIfInView(character(), "event:/Boss/Lions/Roar");
}

void CharacterState_ROAR_LION::Update() {
    CharacterState::Update();
    if (!IsCustomClipPlaying(character())) ChangeState<CharacterState_IDLE>();
}

// ---- eating ----

void CharacterState_EATING_LION::Begin() {
    CharacterState::Begin();
    PlayCustomClip(character(), "eat_intro");
}

// The intro gives way to eat_loop once it ends, and the loop is restarted whenever it runs out.
// After Stop the meal clock stands still, and the state waits only for eat_up to finish.
void CharacterState_EATING_LION::Update() {
    CharacterState::Update();
    if (_stopping) {
        if (!IsCustomClipPlaying(character())) ChangeState<CharacterState_IDLE>();
        return;
    }
    if (!IsCustomClipPlaying(character())) PlayCustomClip(character(), "eat_loop");
    _time += eng::Time::Delta();
}

// A call before MIN_MEAL seconds is dropped, not remembered, so the caller must ask again. Once
// _stopping is set, further calls do nothing; otherwise eat_up would restart each time and never
// end.
void CharacterState_EATING_LION::Stop() {
    if (_time < MIN_MEAL || _stopping) return;
    _stopping = true;
    PlayCustomClip(character(), "eat_up");
}

void CharacterState_EATING_LION::SetSteak(PickableItem* item) {
    if (!item) return;
    using STATE = PickableItem::STATE;
    if (item->state == STATE::PICKED || item->state == STATE::DROPPING) {
        // Someone has it already: the meal is over before it began.
        _time = MIN_MEAL + 1.0f;
        Stop();
        return;
    }
    Character* c = character();
    if (!c || !c->drawer) return;
    eng::Vec3 hand = c->GetPosition();
    c->drawer->GetHandPosition(0, hand);
    // The steak slides in half a second to the walkable point found from half a unit below the
    // lion's hand, so that it lies on the ground and not in the air.
    const eng::Vec3 to = Utils::GetNavMeshPoint(hand - eng::Vec3{0.0f, 0.5f, 0.0f}, 10.0f);
    eng::Tweens::Move(item->transform(), to, 0.5f).SetOwner(eng::Ref<eng::Object>(item->transform()));
}

// Registration happens during static initialisation. The string is the name by which the
// template's overrides find the class, so it has to stay the same if the class is renamed.
static const auto kRegDrawer = eng::Register<CharacterDrawer_LION, CharacterDrawer_DEFAULT>("CharacterDrawer_LION")
                                   .Field("idleTail", &CharacterDrawer_LION::idleTail)
                                   .Field("cageTail", &CharacterDrawer_LION::cageTail);
static const auto kRegCaged = eng::Register<CharacterState_CAGED_LION, CharacterState>("CharacterState_CAGED_LION");
static const auto kRegIdle = eng::Register<CharacterState_IDLE_LION, CharacterState_IDLE>("CharacterState_IDLE_LION");
static const auto kRegWalk = eng::Register<CharacterState_WALK_LION, CharacterState_WALK>("CharacterState_WALK_LION");
static const auto kRegRoar = eng::Register<CharacterState_ROAR_LION, CharacterState>("CharacterState_ROAR_LION");
static const auto kRegEat = eng::Register<CharacterState_EATING_LION, CharacterState>("CharacterState_EATING_LION");
static const auto kRegHit =
    eng::Register<CharacterState_HITTED_LION, CharacterState_HITTED>("CharacterState_HITTED_LION");
static const auto kRegStun =
    eng::Register<CharacterState_STUNNED_LION, CharacterState_STUNNED>("CharacterState_STUNNED_LION");
static const auto kRegDead = eng::Register<CharacterState_DEAD_LION, CharacterState_DEAD>("CharacterState_DEAD_LION");

}  // namespace zot
