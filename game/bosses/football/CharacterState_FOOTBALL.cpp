/*
 * Passes the ball from hero to hero while they run right. The carrier, in WITH_BALL, keeps the
 * hidden Wembric at his own position; an attack press shows Wembric again, returns the carrier to
 * FREE_RUN and puts Wembric into his flight state with the carrier's friend as target. The flight
 * closes in on that receiver and, on the catch, starts WITH_BALL on him, which hides Wembric once
 * more. Both states get the fight through Setup and ask it on their updates to knock down the
 * enemies nearby.
 */
#include "game/bosses/football/CharacterState_FOOTBALL.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bosses/football/BossFight_BOSS03_FOOTBALL.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

const eng::Vec3 kRight{1.0f, 0.0f, 0.0f};

// Like the other helpers here, this takes a null character, or one lacking the part it needs, and
// then does nothing, so callers need no checks of their own.
void PlayClip(Character* c, const char* clip) {
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayCutsceneAnimation(clip);
}

Character* Wembric(BossFight_BOSS03_FOOTBALL* fight) { return fight ? fight->wembric.Get() : nullptr; }

void ShowAttackHint(Character* c, bool on) {
    if (CharacterInteractions* i = c ? c->interactions.Get() : nullptr) i->showHintAttack0 = on;
}

// Whoever drives the character, a player's pad or the computer, is listened to (or not).
void SetCommanderInput(Character* c, bool on) {
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    if (IInput* in = commander ? commander->input() : nullptr) in->SetActive(on);
}

}  // namespace

// ---- the heroes' run ----

CharacterState_FOOTBALL* CharacterState_FOOTBALL::Setup(BossFight_BOSS03_FOOTBALL* bossFight) {
    _bossFight = bossFight;
    return this;
}

CharacterState_FOOTBALL* CharacterState_FOOTBALL::Start(Character* character, BossFight_BOSS03_FOOTBALL* bossFight,
                                                        SUB_STATE subState) {
    CharacterStateMachine* m = character ? character->stateMachine.Get() : nullptr;
    auto* s = m ? m->ChangeState<CharacterState_FOOTBALL>() : nullptr;
    // Setup has to come first: ChangeSubState finds Wembric through _bossFight, and without it
    // WITH_BALL would start with him still visible beside the carrier.
    if (s) s->Setup(bossFight)->ChangeSubState(subState);
    return s;
}

void CharacterState_FOOTBALL::Begin() {
    // The cutscene state's own begin would stop the drawer and mark the hero as one to avoid; the run
    // plays its clips itself and the hero stays a hero.
    CharacterState::Begin();
    Character* c = character();
    eng::Log::Info(" ------------------------------------------------------- ");
    eng::Log::Info(std::string(c ? c->gameObject()->name() : "?") + " FOOTBALL STATE");
    SetCommanderInput(c, true);
}

// WITH_BALL restarts the carrier's clock and hides Wembric. FREE_RUN does not show him again, so
// whoever kicks has to activate him, as Update does just before calling this.
void CharacterState_FOOTBALL::ChangeSubState(SUB_STATE subState) {
    _subState = subState;
    Character* c = character();
    if (subState == SUB_STATE::WITH_BALL) {
        _withBallTime = 0.0f;
        if (Character* w = Wembric(_bossFight.Get())) w->gameObject()->SetActive(false);
        PlayClip(c, "run_football");
    } else {
        PlayClip(c, "run");
    }
}

void CharacterState_FOOTBALL::ProcessInput(InputState& input) {
    // The input comes by reference, so the caller's look direction is overwritten too, not just
    // the copy kept here.
    input.lookVector = kRight;
    _inputState.CopyFrom(input, true);
}

void CharacterState_FOOTBALL::Update() {
    CharacterState_CUTSCENE::Update();
    Character* c = character();
    if (!c) return;
    // Cleared on every update and set again below while the ball is carried, so the hint goes by
    // itself on the first update after the kick.
    ShowAttackHint(c, false);
    const bool human = IsHuman(c);
    if (_subState == SUB_STATE::WITH_BALL) {
        Character* w = Wembric(_bossFight.Get());
        // The hidden Wembric is moved along so that a kick starts his flight from the carrier and
        // not from where he was caught.
        if (w) w->transform()->SetPosition(c->GetPosition());
        if (!human) {
            // The partner's chart knows nothing of football: the computer kicks on the clock alone.
            _inputState.attack0 = InputState::ButtonState::OFF;
            // The limit must be exceeded, not met: with steps of 0.25 s the clock reads 1.0 after
            // four updates and the kick comes on the fifth, at 1.25.
            _withBallTime += Game::deltaTime();
            if (_withBallTime > CPU_KICK_AFTER) _inputState.attack0 = InputState::ButtonState::DOWN;
        }
        if (_inputState.attack0 == InputState::ButtonState::DOWN && w) {
            w->gameObject()->SetActive(true);
            ChangeSubState(SUB_STATE::FREE_RUN);
            CharacterStateMachine* m = w->stateMachine.Get();
            if (auto* flight = m ? m->ChangeState<CharacterState_FOOTBALL_WEMBRIC>() : nullptr) {
                // The receiver may be null, with no level manager or no friend; SetTarget accepts
                // that, and the flight's first update then drops Wembric into idle.
                Character* receiver = LevelManager::exists() ? LevelManager::instance()->GetFriend(c) : nullptr;
                flight->Setup(_bossFight.Get())->SetTarget(receiver);
            }
        }
        ShowAttackHint(c, true);
    }
    _inputState.lookVector = kRight;
    eng::Vec3 move = kRight;
    // Steering bends the run but cannot reverse it: a stick at -1 in x leaves 1 - 0.666 = 0.334,
    // or 3.34 units per second to the right, and at +1 gives 16.66.
    if (human) move = move + _inputState.moveVector * HUMAN_STEER;
    c->Move(move * Game::deltaTime() * RUN_SPEED);
    if (BossFight_BOSS03_FOOTBALL* fight = _bossFight.Get()) {
        // The run is a straight line, not a way off the field: it ends at the run's area.
        c->transform()->SetPosition(fight->ClampToTheRun(c->GetPosition()));
        fight->KnockDownOnTheRun(c);
    }
    c->SetDirection(kRight);
    SyncDirection();
    ForceDirection(kRight);
}

// ---- Wembric as the ball ----

CharacterState_FOOTBALL_WEMBRIC* CharacterState_FOOTBALL_WEMBRIC::Setup(BossFight_BOSS03_FOOTBALL* bossFight) {
    _bossFight = bossFight;
    return this;
}

void CharacterState_FOOTBALL_WEMBRIC::SetTarget(Character* target) {
    _targetCharacter = target;
    Character* c = character();
    PlayClip(c, "run_football");
    // From here on Update places him directly through his transform, so neither the agent nor his
    // own input is left to steer him.
    if (c) c->ToggleNavMeshAgent(false);
    SetCommanderInput(c, false);
}

void CharacterState_FOOTBALL_WEMBRIC::Update() {
    CharacterState_CUTSCENE::Update();
    Character* c = character();
    if (!c) return;
    _inputState.lookVector = kRight;
    c->SetDirection(kRight);
    SyncDirection();
    ForceDirection(kRight);
    Character* receiver = _targetCharacter.Get();
    if (!receiver) {
        // Nobody to catch him: the ball drops where it is instead of flying on for good.
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
        return;
    }
    const float dt = Game::deltaTime();
    const eng::Vec3 from = c->GetPosition();
    // The share applies to the gap that remains on each update. It starts at 0, so the first step
    // is just the runners' own 10 units per second; after half a second it is about 0.033, closing
    // some 3 percent of the gap per update, and it never passes 1, which would overshoot.
    const float share = std::clamp(_moveTime, 0.0f, 1.0f);
    c->transform()->SetPosition(from + (receiver->GetPosition() - from) * share +
                                kRight * dt * CharacterState_FOOTBALL::RUN_SPEED);
    _moveTime = std::clamp(_moveTime + FLIGHT_GAIN * dt, 0.0f, 1.0f);
    if (BossFight_BOSS03_FOOTBALL* fight = _bossFight.Get()) fight->KnockDownOnTheRun(c);
    if ((c->GetPosition() - receiver->GetPosition()).Length() < CATCH_DISTANCE) {
        // Starting the receiver's WITH_BALL hides Wembric and takes over his position; his flight
        // state is replaced last, as nothing here may run in it afterwards.
        CharacterState_FOOTBALL::Start(receiver, _bossFight.Get(), CharacterState_FOOTBALL::SUB_STATE::WITH_BALL);
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
    }
}

// Registers both states by name, with their base class, during static initialisation.
static const auto kRegRun = eng::Register<CharacterState_FOOTBALL, CharacterState_CUTSCENE>("CharacterState_FOOTBALL");
static const auto kRegBall =
    eng::Register<CharacterState_FOOTBALL_WEMBRIC, CharacterState_CUTSCENE>("CharacterState_FOOTBALL_WEMBRIC");

}  // namespace zot
