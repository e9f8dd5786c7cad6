/*
 * Runs the boss's own states in the Chinatown fight: sitting at the desk and ducking under it,
 * emptying strong boxes, calling an elevator and leaving through it, plus his versions of idle,
 * walk, hit and stun. Each state works frame by frame on its character, drawing through the drawer
 * and switching states by its own timers and the heroes' distance. The states share the fight's
 * static bossHasBag: looting sets it, and idle and walk pick their clips by it. A looting or
 * elevator state also needs its target from SetStrongBox() or SetElevator() to do its main work.
 */
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"
#include "game/bosses/office/ElevatorDoor.h"
#include "game/bosses/office/OfficeFightAIs.h"
#include "game/bosses/office/StrongBox.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {
namespace {

using Fight = BossFight_BOSS02_CHINATOWN;
constexpr const char* kGrunts = "event:/Characters/Enemies/EnemieBase/Grunts/";
const eng::Vec3 kBalloonOffset{0.0f, 3.666f, 0.0f};
// Offset of the drawing from the character, not of the character himself; ON_CHAIR applies it on
// entry and clears it on exit.
const eng::Vec3 kSeatedDrawer{-1.07f, -0.81f, 0.0f};

// Reads a tuning value for the current difficulty through a pointer to the GameStats member. With
// no stats loaded every value is 1, so a delay becomes one second instead of zero.
float Tuning(GameStats_GlobalStat GameStats::*stat) {
    GameStats* stats = GameStats::instance();
    return stats ? (stats->*stat).GetValueByCurrentDifficulty() : 1.0f;
}

Character* Hero(bool agile) {
    if (!LevelManager::exists()) return nullptr;
    return agile ? LevelManager::instance()->orvanel.Get() : LevelManager::instance()->quab.Get();
}

// Height is ignored. A missing character is 1e9 away, so an absent hero never sets off a "near"
// test and always passes a "far" one.
float FlatDistance(const Character* c, const eng::Vec3& p) {
    if (!c) return 1e9f;
    eng::Vec3 d = c->transform()->position() - p;
    d.y = 0.0f;
    return d.Length();
}

eng::Transform* DrawerTransform(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d ? d->transform() : nullptr;
}

// All the special clips share the one CUSTOM slot, which is pointed at the new clip before
// playing. CustomPlaying() therefore tells that the slot is busy, not which clip is in it.
void PlayCustom(Character* c, const std::string& clip, float fps) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(CharacterAnimation::CUSTOM, clip, true);
    d->PlayAnimation(CharacterAnimation::CUSTOM, fps, 0.0f);
}

bool CustomPlaying(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CharacterAnimation::CUSTOM);
}

// The chair slides on its own axis once the boss has moved on it.
void SlideChair(float localX, float delay, float duration) {
    Fight* fight = Fight::instance.Get();
    eng::Transform* chair = fight ? fight->bossChair.Get() : nullptr;
    if (chair) eng::Tweens::LocalMoveX(chair, localX, duration).SetDelay(delay);
}

// One key serves as both the balloon's text and the last part of the sound path, so a new sentence
// needs a grunt event of the same name: GENERIC_42 plays kGrunts + GENERIC_42.
void ShowSentence(Character* boss, const std::string& sentence) {
    if (boss) HUDTextBalloon::ShowMessage(sentence, boss, kBalloonOffset, kGrunts + sentence, false);
}

}  // namespace

void BossLittleItalyGrumble(Character* boss) {
    ShowSentence(boss, eng::Random::Int(0, 100) < 50 ? "GENERIC_40" : "GENERIC_41");
}

// ---- at the desk ----

void CharacterState_ON_CHAIR::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (!c) return;
    // The seat is the level's: a fight without one leaves the boss where he stands.
    Fight* fight = Fight::instance.Get();
    if (eng::Transform* seat = fight ? fight->bossSeatPosition.Get() : nullptr)
        c->transform()->SetPosition(seat->position());
    if (eng::Transform* d = DrawerTransform(c)) {
        // A slide begun by UNDERDESK may still be running on the drawing; left alive, it would
        // pull the drawing away from the seat offset set next.
        eng::TweenSystem::KillFor(d);
        d->SetLocalPosition(kSeatedDrawer);
    }
    c->ToggleNavMeshAgent(false);
}

void CharacterState_ON_CHAIR::Update() {
    CharacterState::Update();
    Character* c = character();
    if (!c) return;
    // Begin() starts no clip, so the rising clip that UNDERDESK leaves in the slot plays to its
    // end before the sitting one takes over.
    if (!CustomPlaying(c)) PlayCustom(c, "_ig_sitting", 0.0f);
    if (stateTime() <= CALM_TIME) return;
    const eng::Vec3 look = c->transform()->position() + eng::Vec3{LOOK_OFFSET_X, 0.0f, 0.0f};
    // One hero close to the look point is enough to send him down; coming back up needs both of
    // them far away.
    if (FlatDistance(Hero(false), look) < NEAR_DISTANCE || FlatDistance(Hero(true), look) < NEAR_DISTANCE) {
        ChangeState<CharacterState_UNDERDESK>();
        SlideChair(42.4f, 0.1666f, 1.0f);
    }
}

void CharacterState_ON_CHAIR::End() {
    CharacterState::End();
    // The seat offset belongs to the chair alone. Without this reset the next state would draw him
    // beside his real position, and the slide under the desk would not start from zero.
    if (eng::Transform* d = DrawerTransform(character())) d->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CharacterState_UNDERDESK::Begin() {
    CharacterState::Begin();
    Character* c = character();
    PlayCustom(c, "_ig_sittingToHide", 0.0f);
    if (eng::Transform* d = DrawerTransform(c)) eng::Tweens::LocalMoveX(d, -1.2f, 0.5f);
    BossLittleItalyGrumble(c);
}

void CharacterState_UNDERDESK::Update() {
    CharacterState::Update();
    Character* c = character();
    if (!c || stateTime() <= STAY_TIME) return;
    const eng::Vec3 look = c->transform()->position() + eng::Vec3{1.0f, 0.0f, 0.0f};
    if (FlatDistance(Hero(false), look) > FAR_DISTANCE && FlatDistance(Hero(true), look) > FAR_DISTANCE) {
        // The clip is started before the switch because ON_CHAIR waits for the CUSTOM slot to
        // become free before it plays its own.
        PlayCustom(c, "_ig_hideToSitting", 0.0f);
        ChangeState<CharacterState_ON_CHAIR>();
        SlideChair(44.62f, 0.0666f, 0.5f);
    }
}

// ---- looting ----

void CharacterState_TAKEMONEY_BOSSLITTLEITALY::Begin() {
    CharacterState::Begin();
    Character* c = character();
    PlayCustom(c, Fight::bossHasBag ? "takeMoney" : "takeBag", 0.0f);
    if (CharacterStats* s = c ? c->stats.Get() : nullptr) {
        // Looting starts with at least half health: with a maximum of 200, 60 is raised to 100,
        // while 120 stays as it is. The stun count starts afresh either way.
        if (s->currentHPPercentage() < 50.0f) s->health = s->maxHealth * 0.5f;
        s->stunnedCount = 0;
    }
}

void CharacterState_TAKEMONEY_BOSSLITTLEITALY::SetStrongBox(StrongBox* box) { _strongBox = box; }

bool CharacterState_TAKEMONEY_BOSSLITTLEITALY::IsNearPlayer(Character* target) const {
    Character* c = character();
    return c && target && FlatDistance(target, c->transform()->position()) < NEAR_DISTANCE && !target->IsIgnorable();
}

void CharacterState_TAKEMONEY_BOSSLITTLEITALY::Update() {
    CharacterState::Update();
    Character* c = character();
    if (!c) return;
    // Until the takeBag clip has ended he owns no bag, takes no money and runs no timers. If he is
    // knocked out of the state before that, the flag stays false and the next looting begins with
    // takeBag again.
    if (!Fight::bossHasBag) {
        if (!CustomPlaying(c)) {
            Fight::bossHasBag = true;
            PlayCustom(c, "takeMoney", 0.0f);
        }
        return;
    }
    StrongBox* box = _strongBox.Get();
    // He is turned to the box on every frame, in the input as well as on the character, so that
    // neither pulls him round while he loots.
    if (box) {
        _inputState.lookVector = box->bossDirection;
        c->SetDirection(box->bossDirection);
        SyncDirection();
    }
    const float dt = Game::deltaTime();
    // The delay for putting down the bag runs first; the frame that passes it just changes the
    // state, and taking begins on the next one. The box gets the amount and the interval and
    // handles the taking itself.
    if (_state == STATE::TAKE_MONEY) {
        if (box) box->UpdateTakeMoney(TAKE, Tuning(&GameStats::BOSS02_CHINATOWN_timeBetweenTakeMoney));
    } else {
        _placeBagTime += dt;
        if (_placeBagTime > Tuning(&GameStats::BOSS02_CHINATOWN_delayBeforeStartTakeMoney)) _state = STATE::TAKE_MONEY;
    }
    // Checked right after the taking, so the box that was just emptied is left on the same frame.
    // This comes before the check on the heroes, and canChangeTarget is not raised on this path.
    if (box && box->CheckEmpty()) {
        ChangeState<CharacterState_IDLE>();
        return;
    }
    // Counts unbroken nearness. With a delay of 3 seconds, 2.5 seconds beside him followed by one
    // frame with both heroes away starts the count again from zero.
    if (IsNearPlayer(Hero(false)) || IsNearPlayer(Hero(true))) {
        _timeNearPlayers += dt;
    } else {
        _timeNearPlayers = 0.0f;
    }
    if (_timeNearPlayers > Tuning(&GameStats::BOSS02_CHINATOWN_delayBeforeRunToAnotherStrongBox)) {
        // Tells the looting script that it may pick another box. The flag is static, so it
        // outlives this state, and it is raised before the switch to idle.
        Fight::CollectMoneyFromStrongBox::canChangeTarget = true;
        ChangeState<CharacterState_IDLE>();
        if (eng::Random::Int(0, 100) <= 45) BossLittleItalyGrumble(c);
        return;
    }
    if (CharacterDrawer* d = c->drawer.Get(); d && d->HasEvent("TAKE"))
        AudioManager::PlayEvent("event:/Boss/Chinatown/TakeMoney", c->transform()->position());
}

void CharacterState_TAKEMONEY_BOSSLITTLEITALY::End() { CharacterState::End(); }

// ---- the elevator ----

void CharacterState_CALL_ELEVATOR::Begin() {
    CharacterState::Begin();
    PlayCustom(character(), "pushButton", 0.0f);
}

// Lights the arrow at the chosen elevator; End() puts it out however the state is left. Until a
// door is set, Update() returns early and the call time does not run.
void CharacterState_CALL_ELEVATOR::SetElevator(ElevatorDoor* door) {
    _elevatorDoor = door;
    if (door) SetActive(door->arrow, true);
}

void CharacterState_CALL_ELEVATOR::Update() {
    CharacterState::Update();
    Character* c = character();
    ElevatorDoor* door = _elevatorDoor.Get();
    if (!c || !door) return;
    const float dt = Game::deltaTime();
    _callTime += dt;
    if (_callTime > Tuning(&GameStats::BOSS02_CHINATOWN_bossElevatorCallDuration)) {
        // The door's state is read before ArriveAndOpen(), so he speaks for a door that is still
        // off or closed. The call itself is repeated on each frame after the call time has passed.
        if (door->state == ElevatorDoor::STATE::OFF || door->state == ElevatorDoor::STATE::CLOSE)
            ShowSentence(c, "GENERIC_42");
        door->ArriveAndOpen();
    }
    // Time counts just while the door is fully OPEN, so its opening movement does not use up the
    // wait before he leaves.
    if (door->state == ElevatorDoor::STATE::OPEN) {
        _openTime += dt;
        if (_openTime > LEAVE_AFTER_OPEN) {
            door->cantClose = true;
            ChangeState<CharacterState_EXIT_FROM_ELEVATOR>();
            // The lock goes on after the switch; set earlier, it would block his own way into the
            // exit state. From here on other state changes cannot pull him back.
            if (CharacterStateMachine* m = c->stateMachine.Get()) m->disableChangeState = true;
            return;
        }
    }
    if (CharacterDrawer* d = c->drawer.Get();
        d && (d->HasEvent("PUSH0") || d->HasEvent("PUSH1") || d->HasEvent("PUSH2")))
        AudioManager::PlayEvent("event:/Boss/Chinatown/ButtonClick", c->transform()->position());
}

void CharacterState_CALL_ELEVATOR::End() {
    CharacterState::End();
    if (ElevatorDoor* door = _elevatorDoor.Get()) SetActive(door->arrow, false);
}

void CharacterState_EXIT_FROM_ELEVATOR::Begin() {
    CharacterState_CUTSCENE::Begin();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->FadeOut();
    // Moves the drawing 3 units on from wherever it is, within one second; the character's own
    // position stays put.
    eng::Tweens::LocalMoveX(d->transform(), 3.0f, 1.0f).SetRelative();
    d->PlayCutsceneAnimation("run");
}

void CharacterState_EXIT_FROM_ELEVATOR::Update() {
    CharacterState_CUTSCENE::Update();
    // Set by the clock and not by the fade or the clip, so the exit also finishes for a character
    // without a drawer.
    if (stateTime() > DONE_TIME) done = true;
}

void CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY::Begin() {
    CharacterState_CUTSCENE::Begin();
    Fight* fight = Fight::instance.Get();
    ElevatorDoor* door = fight ? fight->fornaxiElevator.Get() : nullptr;
    eng::Transform* point = door ? door->navMeshPoint.Get() : nullptr;
    // The walk needs the fight, Fornaxi's elevator and its nav point. If one is missing no walk is
    // started, and the switch in hOnArrived() does not follow from here.
    if (point) MoveTo(point->position(), &CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY::hOnArrived, "runWithBag", true);
}

void CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY::hOnArrived(Character* character) {
    CharacterStateMachine* m = character ? character->stateMachine.Get() : nullptr;
    if (!m) return;
    // The lock is lifted for this one switch and put back at once, so nothing else can change his
    // state as he leaves.
    m->disableChangeState = false;
    m->ChangeState<CharacterState_EXIT_FROM_ELEVATOR>();
    m->disableChangeState = true;
}

// ---- the bag-aware enemy states ----

void CharacterState_IDLE_BOSSLITTLEITALY::PlayIdleAnimation() {
    if (!Fight::bossHasBag) {
        CharacterState_IDLE_ENEMY::PlayIdleAnimation();
        return;
    }
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::IDLE, "idleWithBag", true);
        d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
}

void CharacterState_WALK_BOSSLITTLEITALY::Begin() {
    _canAching = false;
    if (CharacterDrawer* d = character() ? character()->drawer.Get() : nullptr) {
        // Both clips are chosen on each entry, with the plain ones named too, so a lost bag
        // disappears from his walk. They must be set before the base Begin() starts the walk; a
        // bag gained midway shows at the next entry.
        d->SetAnimationClipName(CharacterAnimation::WALK, Fight::bossHasBag ? "walkWithBag" : "walk", true);
        d->SetAnimationClipName(CharacterAnimation::RUN, Fight::bossHasBag ? "runWithBag" : "run", true);
    }
    CharacterState_WALK_ENEMY::Begin();
}

void CharacterState_WALK_BOSSLITTLEITALY::LateUpdate() {
    CharacterState_WALK_ENEMY::LateUpdate();
    Character* c = character();
    // Runs after the base update, so an agent that was switched on during the frame is off again
    // by its end.
    if (eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr; agent && agent->enabled()) agent->SetEnabled(false);
}

void CharacterState_HITTED_BOSSLITTLEITALY::Update() {
    CharacterState::Update();
    // A stun takes over from the hit: once ListenStun() reports one, neither the push nor the
    // return to idle may run.
    if (ListenStun()) return;
    UpdatePushVector();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // The hit lasts as long as its clip; without a drawer he goes back to idle at once.
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::HITTED)) ChangeState<CharacterState_IDLE>();
}

void CharacterState_STUNNED_BOSSLITTLEITALY::Begin() {
    CharacterState_STUNNED_ENEMY::Begin();
    // Must follow the base Begin(), so that the boss's tuned duration replaces the one set there.
    SetStunnedTime(Tuning(&GameStats::BOSS02_CHINATOWN_bossStunnedDuration));
}

// The direction of the blow is ignored: he falls with the same clip from every side.
std::string CharacterState_STUNNED_BOSSLITTLEITALY::SelectAnimation(const eng::Vec3&) { return "pigeonFall"; }

// These registrations run during static initialisation and tie each state to its name. The second
// type is the base it is registered under, which must be a real base of the state.
static const auto kRegChair = eng::Register<CharacterState_ON_CHAIR, CharacterState>("CharacterState_ON_CHAIR");
static const auto kRegDesk = eng::Register<CharacterState_UNDERDESK, CharacterState>("CharacterState_UNDERDESK");
static const auto kRegTake =
    eng::Register<CharacterState_TAKEMONEY_BOSSLITTLEITALY, CharacterState>("CharacterState_TAKEMONEY_BOSSLITTLEITALY");
static const auto kRegCall =
    eng::Register<CharacterState_CALL_ELEVATOR, CharacterState>("CharacterState_CALL_ELEVATOR");
static const auto kRegExit =
    eng::Register<CharacterState_EXIT_FROM_ELEVATOR, CharacterState_CUTSCENE>("CharacterState_EXIT_FROM_ELEVATOR");
static const auto kRegExitMoney = eng::Register<CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY, CharacterState_CUTSCENE>(
    "CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY");
static const auto kRegIdle = eng::Register<CharacterState_IDLE_BOSSLITTLEITALY, CharacterState_IDLE_ENEMY>(
    "CharacterState_IDLE_BOSSLITTLEITALY");
static const auto kRegWalk = eng::Register<CharacterState_WALK_BOSSLITTLEITALY, CharacterState_WALK_ENEMY>(
    "CharacterState_WALK_BOSSLITTLEITALY");
static const auto kRegHit = eng::Register<CharacterState_HITTED_BOSSLITTLEITALY, CharacterState_HITTED>(
    "CharacterState_HITTED_BOSSLITTLEITALY");
static const auto kRegStun = eng::Register<CharacterState_STUNNED_BOSSLITTLEITALY, CharacterState_STUNNED_ENEMY>(
    "CharacterState_STUNNED_BOSSLITTLEITALY");

}  // namespace zot
