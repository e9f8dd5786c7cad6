/*
 * Stages a lift ride in which the background moves and the car stands still. StartElevator ramps
 * up the background speed, Update moves the background up to kBottom, and Arrive ends the ride
 * with a shake, a blackout and a stun for those inside. Enemies jump in under LVL_LAB_EnemyJump;
 * the landing of the fat one calls Damaged, which turns the ride into a fall with flickering
 * light. The door runs its own timed lamp show, and LVL_LAB_EnemyRunAndJump runs a character off a
 * platform. Both enemy components hand over to an AI chart and then destroy themselves.
 */
#include "game/levels/setpieces/lab/LVL_LAB_Elevator.h"

#include <climits>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/InputState.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/devtools/StateDump.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

CameraManager* Cam() { return CameraManager::existing(); }

// A shake of the game camera itself; its end puts the camera's child back where it belongs.
eng::Tween ShakeCamera(float duration, float strength, int vibrato) {
    // Without a game camera the result is an empty tween, which callers store and kill like a real
    // one. The completion step looks the camera manager up again, as it may be gone by then.
    CameraManager* cm = Cam();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    if (!cam) return {};
    return eng::Tweens::ShakePosition(cam->transform(), duration, strength, vibrato, 90.0f, false, true).OnComplete([] {
        if (CameraManager* m = Cam()) m->ResetChildCameraPosition();
    });
}

void Fade(bool out, float duration) {
    if (CameraManager* cm = Cam()) out ? cm->FadeOut(duration) : cm->FadeIn(duration);
}

void Stun(Character* c) {
    if (!c || !c->stateMachine) return;
    CharacterState_STUNNED* s = c->stateMachine->ChangeState<CharacterState_STUNNED>();
    // Only a hero's stun is of the player type; it is made survivable and given the lift's own
    // length. Other characters keep the stun as ChangeState set it up.
    if (auto* hero = dynamic_cast<CharacterState_STUNNED_PLAYER*>(s)) {
        hero->goingToDie = false;
        hero->wait_time = LVL_LAB_Elevator::kHeroStunTime;
    }
}

void ToggleNav(Character* c, bool on) {
    if (c) c->ToggleNavMeshAgent(on);
}

// The result points into the commander's input, so writing through it changes that input directly.
// It is null when the character, commander or input is missing.
InputState* CommanderInput(Character* c) {
    CharacterCommander* cmd = c ? c->commander.Get() : nullptr;
    IInput* in = cmd ? cmd->input() : nullptr;
    return in ? &in->state() : nullptr;
}

void PlugChart(Character* c, const std::string& chart) {
    if (c && c->commander) c->commander->PlugAI(chart);
}

void RemoveBody(eng::GameObject* go) {
    if (eng::RigidBody* body = go->GetComponent<eng::RigidBody>()) eng::Destroy(body);
}

void SortFront(Character* c) {
    if (c && c->drawer)
        if (eng::ToolkitSprite* s = c->drawer->GetMainSprite()) s->SetSortingOrder(0);
}

}  // namespace

// ---------------------------------------------------------------- the descent

void LVL_LAB_Elevator::Start() { Invoke("StartElevator", 1.0f); }

void LVL_LAB_Elevator::StartElevator() {
    isMoving = true;
    isBroken = false;
    shakeTween = ShakeCamera(3.0f, 0.1f, 1);
    // An earlier sound is stopped before its handle is overwritten; afterwards nothing here could
    // reach it.
    ReleaseSound();
    elevatorSoundEvent = AudioManager::PlayEvent(SFX_MOVE, transform(), 1.0f, false);
    elevatorSpeed = 0.0f;
    if (elevatorSoundEvent.IsValid()) elevatorSoundEvent.SetParameter("Speed", 0.0f);
    // The ramp starts from whatever backgroundSpeed holds, because the getter reads the field, and
    // ends at kCruiseSpeed.
    speed = eng::Tweens::To<float>(
                this, [this] { return backgroundSpeed; }, [this](const float& v) { backgroundSpeed = v; }, kCruiseSpeed,
                kRampTime)
                .OnUpdate([this] {
                    // The sound follows the ramp at five times the background speed: 2 units a
                    // second gives a "Speed" of 10.
                    elevatorSpeed = backgroundSpeed * 5.0f;
                    if (elevatorSoundEvent.IsValid()) elevatorSoundEvent.SetParameter("Speed", elevatorSpeed);
                });
}

void LVL_LAB_Elevator::Update() {
    eng::Transform* bg = background.Get();
    if (!bg || _arrived) return;
    eng::Vec3 p = bg->position();
    // The background rises while the car stays put, which looks like a descent. At 10 units a
    // second a frame of 0.02 s adds 0.2. The last step may pass kBottom; Arrive sets the exact
    // height on the next frame.
    if (p.y < kBottom) {
        p.y += backgroundSpeed * eng::Time::Delta();
        bg->SetPosition(p);
        return;
    }
    Arrive();
}

void LVL_LAB_Elevator::Arrive() {
    // Set first, so that Update cannot arrive twice. Clearing isMoving also ends the flicker: a
    // pending flicker call returns at its test and leaves the fades below alone.
    _arrived = true;
    isMoving = false;
    if (eng::Transform* bg = background.Get()) {
        eng::Vec3 p = bg->position();
        p.y = kBottom;
        bg->SetPosition(p);
    }
    // The speed tween would go on writing backgroundSpeed, and the ride's long shake would run
    // along with the arrival's shorter one.
    speed.Kill();
    shakeTween.Kill();
    ShakeCamera(2.5f, 3.0f, 10);
    if (eng::ParticleSystem* ps = damagedParticles.Get()) ps->Stop();
    if (eng::ParticleSystem* ps = damagedParticles2.Get()) ps->Play();
    ReleaseSound();
    AudioManager::PlayEvent(SFX_STOP, transform()->position());
    // Those within kCrashRadius are collected before the fat enemy's figures are swapped below;
    // the stuns follow after the swap. Without a level manager the list stays empty and nobody is
    // stunned.
    LevelManager::CharacterList inside;
    if (LevelManager::exists()) {
        const LevelManager* lm = LevelManager::instance();
        inside = lm->GetCharactersInArea(lm->GetAllCharacters(), transform()->position(), kCrashRadius, INT_MAX);
    }
    FadeOut();
    if (eng::GameObject* grid = eng::World::FindByName("FakeFattyGrid")) {
        grid->transform()->SetLocalPosition({35.2f, 0.8f, 1.1f});
        if (CharacterDrawer* fat = enemyFatDrawer.Get()) {
            // The parent comes first, because the local position and scale that follow are meant
            // relative to the grid.
            fat->transform()->SetParent(grid->transform());
            fat->transform()->SetLocalPosition({0, 0, 0});
            fat->transform()->SetLocalScale({1, 1, 1});
            if (Character* c = fat->character()) c->SetDirection({1, 0, 0});
            fat->PlayCutsceneAnimation("fall");
            fat->gameObject()->SetActive(true);
        }
        StopFareCoseStraneCicciobombo();
    }
    // The drawer hung on the grid takes the place of this object, which is switched off while the
    // picture goes dark.
    if (eng::GameObject* fat = eng::World::FindByName("ELEVATOR_EnemyFat")) fat->SetActive(false);
    // The fade out takes 0.25 s, so the picture stays black for about half a second before the
    // slow fade in of 5 s begins.
    Invoke("FadeIn", 0.75f);
    for (const auto& r : inside) Stun(r.Get());
    eng::Log::Info("ELEVATOR: arrived" + std::string(isBroken ? " in a crash" : "") + ", " +
                   std::to_string(inside.size()) + " inside stunned");
    StateDump::NoteMilestone(isBroken ? "elevator arrived in a crash" : "elevator arrived");
    SetEnabled(false);
}

void LVL_LAB_Elevator::Damaged() {
    // Two tweens must not write backgroundSpeed at once. The new one starts from the speed reached
    // so far and gets to kFallSpeed in a quarter of a second. It has no update step, so
    // elevatorSpeed keeps its last value.
    speed.Kill();
    speed = eng::Tweens::To<float>(
        this, [this] { return backgroundSpeed; }, [this](const float& v) { backgroundSpeed = v; }, kFallSpeed, 0.25f);
    shakeTween.Kill();
    shakeTween = ShakeCamera(20.0f, 3.0f, 10);
    // Must be set before FadeOutFlicker is called below, which does nothing while the lift is
    // whole.
    isBroken = true;
    eng::Log::Info("ELEVATOR: the cables give way");
    StateDump::NoteMilestone("elevator cables gave way");
    ReleaseSound();
    elevatorSoundEvent = AudioManager::PlayEvent(SFX_FALL, transform(), 1.0f, false);
    if (eng::ParticleSystem* ps = damagedParticles.Get()) ps->Play();
    FadeOutFlicker();
}

void LVL_LAB_Elevator::FadeOutFlicker() {
    // The two flicker methods call each other through Invoke for as long as the lift is both
    // broken and moving; this test is the way out of the loop.
    if (!isBroken || !isMoving) return;
    Fade(true, 0.15f);
    // Counted from the start of the 0.15 s fade, so the picture stays dark for 0.025 to 0.3 s. The
    // light phase in FadeInFlicker lasts 0.125 to 0.75 s after its own fade.
    Invoke("FadeInFlicker", eng::Random::Float(0.175f, 0.45f));
}

void LVL_LAB_Elevator::FadeInFlicker() {
    if (!isBroken || !isMoving) return;
    Fade(false, 0.25f);
    Invoke("FadeOutFlicker", eng::Random::Float(0.375f, 1.0f));
}

void LVL_LAB_Elevator::FadeOut() { Fade(true, 0.25f); }

void LVL_LAB_Elevator::FadeIn() {
    Fade(false, 5.0f);
    StopFareCoseStraneCicciobombo();
}

// Called at the arrival and again when the picture fades in. It ends the white flash on the drawer
// and, if the character is in the DEAD state, the flash of that state as well.
void LVL_LAB_Elevator::StopFareCoseStraneCicciobombo() {
    CharacterDrawer* fat = enemyFatDrawer.Get();
    if (!fat) return;
    fat->StopWhiteFlash();
    if (Character* c = fat->character(); c && c->stateMachine)
        if (auto* dead = dynamic_cast<CharacterState_DEAD*>(c->stateMachine->currentState())) dead->StopFlash();
    fat->Toggle(true);
}

void LVL_LAB_Elevator::ReleaseSound() {
    if (!elevatorSoundEvent.IsValid()) return;
    elevatorSoundEvent.Stop(eng::AudioStopMode::Immediate);
    elevatorSoundEvent.Release();
    // The emptied handle makes a further call return at the test above, so the sound is not
    // released twice.
    elevatorSoundEvent = {};
}

void LVL_LAB_Elevator::OnDestroy() {
    // The speed tween's callbacks hold a plain pointer to this component and must not run after it
    // is gone.
    speed.Kill();
    shakeTween.Kill();
    ReleaseSound();
}

// ---------------------------------------------------------------- the door

bool LVL_LAB_ElevatorDoor::RedOnAt(float t) { return t >= 0.5f && t < 7.0f; }

// Green is steady up to 0.5 s, dark to 1 s, blinks to 5.5 s, is dark to 6 s, steady again to 7 s
// and then off.
bool LVL_LAB_ElevatorDoor::GreenOnAt(float t) {
    if (t < 0.5f) return true;
    if (t < 1.0f) return false;
    // Even half seconds since t = 1 are lit: at 2.5 s the count is 3 and the lamp is off, at 3 s
    // it is 4 and the lamp is on.
    if (t < 5.5f) return static_cast<int>(std::floor((t - 1.0f) / 0.5f)) % 2 == 0;
    if (t < 6.0f) return false;
    return t < 7.0f;
}

void LVL_LAB_ElevatorDoor::OnEnable() { StartElevatoDoor(); }

void LVL_LAB_ElevatorDoor::StartElevatoDoor() {
    if (eng::GameObject* car = elevator.Get()) eng::Tweens::LocalMoveY(car->transform(), 0.6f, 5.0f);
    // The door waits 2 s and moves for 3, so it comes to rest together with the car at 5 s. The
    // lamps go on until 7 s.
    if (eng::GameObject* d = door.Get()) eng::Tweens::MoveY(d->transform(), -8.64f, 3.0f).SetDelay(2.0f);
    AudioManager::PlayEvent(SFX_DOOR, transform()->position());
    // The routine first writes the lamps after half a second, so the opening green has to be set
    // here.
    SetGreen(true);
    // A new start, for instance when the component is enabled again, must not leave two routines
    // setting the same lamps.
    StopRoutine(lamps_);
    lamps_ = StartRoutine(Lamps(this));
}

eng::Routine LVL_LAB_ElevatorDoor::Lamps(eng::Ref<LVL_LAB_ElevatorDoor> self) {
    // The lamps change on the half seconds of the schedule.
    for (int step = 1; step <= 14; ++step) {
        co_await eng::Seconds(0.5f);
        if (!self) co_return;
        // The time comes from the step number and not from the clock, so it meets the limits of
        // the schedule exactly. Step 14 gives t = 7, which turns both colours off.
        const float t = 0.5f * static_cast<float>(step);
        SetGreen(GreenOnAt(t));
        SetRed(RedOnAt(t));
    }
}

void LVL_LAB_ElevatorDoor::SetGreen(bool on) {
    if (eng::SpriteRendererBase* s = greenButton.Get()) s->SetEnabled(on);
}

void LVL_LAB_ElevatorDoor::SetRed(bool on) {
    for (const auto& r : redLamps)
        if (eng::GameObject* lamp = r.Get()) lamp->SetActive(on);
}

// ---------------------------------------------------------------- the jumping enemy

std::string LVL_LAB_EnemyJump::Chart() const {
    // The strong flag wins if both are set, here and in EndJump.
    if (isStrong) return "EnemyMuscled/SearchTarget";
    if (isFat) return "EnemyFat/SearchTarget";
    return "EnemyBase/SearchTarget";
}

void LVL_LAB_EnemyJump::JumpToTarget() {
    // The target's local position is used as a local position of the jumper, so the two must share
    // the same parent space for him to land on it.
    if (eng::Transform* t = jumpTarget.Get()) Jump(t->localPosition());
}

void LVL_LAB_EnemyJump::Jump(const eng::Vec3& pos) {
    // Found first, because the navigation switch, the poses and the landing all work on this
    // character.
    character = gameObject()->GetComponentInChildren<Character>();
    isJumpCompleted = false;
    jump_ = eng::Tweens::LocalJump(transform(), pos, kPower, 1, kTime)
                .SetEase(eng::Ease::Linear)
                .OnComplete([self = eng::Ref<LVL_LAB_EnemyJump>(this)] {
                    if (LVL_LAB_EnemyJump* j = self.Get()) j->EndJump();
                });
    // Navigation stays off during the flight, which the tween steers; EndJump turns it on again.
    ToggleNav(character.Get(), false);
    StartRoutine(Poses(this));
}

eng::Routine LVL_LAB_EnemyJump::Poses(eng::Ref<LVL_LAB_EnemyJump> self) {
    // The run frames last 0.6 s together; the HITTED pose follows for 0.1 s and IDLE comes at 0.7
    // s. The poses run on their own clock and do not wait for the landing.
    static constexpr struct { float frame, wait; } kRun[] = {{0.0f, 0.25f}, {0.1f, 0.15f}, {0.2f, 0.1f}, {0.3f, 0.1f}};
    for (const auto& pose : kRun) {
        if (!self) co_return;
        if (Character* c = character.Get(); c && c->drawer)
            c->drawer->SetAnimationFrame(CharacterAnimation::RUN, pose.frame, false);
        co_await eng::Seconds(pose.wait);
    }
    if (!self) co_return;
    if (Character* c = character.Get(); c && c->drawer) c->drawer->PlayAnimation(CharacterAnimation::HITTED, 0, 0);
    co_await eng::Seconds(0.1f);
    if (!self) co_return;
    if (Character* c = character.Get(); c && c->drawer) c->drawer->PlayAnimation(CharacterAnimation::IDLE, 0, 0);
}

void LVL_LAB_EnemyJump::OnCollisionEnter(const eng::Collision& /*collision*/) {
    // A contact can end the jump before the tween does. Until Jump has found the character,
    // contacts are ignored.
    if (character) EndJump();
}

void LVL_LAB_EnemyJump::HitAround(float radius) {
    Character* me = character.Get();
    if (!me || !LevelManager::exists() || !me->attacks) return;
    CharacterAttack* attack = me->attacks->GetCurrentAttack();
    // The blow is the current attack's first target area, so a character without an attack or
    // areas lands without hurting anyone. The jumper himself is left out of the search.
    if (!attack || attack->targetAreas.empty()) return;
    const LevelManager* lm = LevelManager::instance();
    for (const auto& r : lm->GetCharactersInArea(lm->GetAllCharacters(me), me->GetPosition(), radius, INT_MAX, me))
        if (Character* other = r.Get()) attack->PerformAttack(&attack->targetAreas.front(), other);
}

void LVL_LAB_EnemyJump::EndJump() {
    // Both the tween's end and a collision lead here; the flag lets the landing blow, sounds and
    // AI start happen once for a jump.
    if (isJumpCompleted) return;
    isJumpCompleted = true;
    // After an early contact the tween would still pull him on towards the target.
    jump_.Kill();
    if (eng::RigidBody* body = gameObject()->GetComponent<eng::RigidBody>()) body->SetVelocity({0, 0, 0});
    Character* c = character.Get();
    ToggleNav(c, true);
    // The strong and the ordinary enemy get their AI after this pause; the fat one cancels it
    // below and starts at once.
    Invoke("StartAI", 0.25f);
    const eng::Vec3 at = transform()->position();
    if (isStrong) {
        HitAround(kStrongRadius);
        AudioManager::PlayOneShot("event:/QUAB/SPECIALS/Scrum");
        ShakeCamera(2.5f, 3.0f, 10);
        if (c && c->drawer) c->drawer->PlayCutsceneAnimation("hit");
        AudioManager::PlayEvent("event:/LEVELS/LAB/ENVIROMENT/ElevatorBossJump", at);
    } else if (isFat) {
        HitAround(kFatRadius);
        AudioManager::PlayOneShot("event:/QUAB/SPECIALS/Scrum");
        // The fat enemy's landing is what breaks the lift. If the lift's object is not found, he
        // simply lands.
        if (eng::GameObject* script = eng::World::FindByName(LVL_LAB_Elevator::OBJECT_NAME))
            if (auto* elevator = script->GetComponent<LVL_LAB_Elevator>()) elevator->Damaged();
        if (c && c->drawer) c->drawer->PlayCutsceneAnimation("hit_low");
        // Without this the delayed call would remain pending beside the direct StartAI below.
        CancelInvoke("StartAI");
        AudioManager::PlayEvent("event:/LEVELS/LAB/ENVIROMENT/ElevatorFatJump", at);
        // Last in the branch, since StartAI destroys this component.
        StartAI();
    } else {
        AudioManager::PlayEvent("event:/LEVELS/LAB/ENVIROMENT/EnemyJump", at);
    }
}

void LVL_LAB_EnemyJump::StartAI() {
    PlugChart(character.Get(), Chart());
    // The body served only the jump and its contacts; from here on the chart drives the character.
    DestroyRigidbody();
    eng::Destroy(this);
}

void LVL_LAB_EnemyJump::DestroyRigidbody() { RemoveBody(gameObject()); }

// ---------------------------------------------------------------- the running enemy

bool LVL_LAB_EnemyRunAndJump::StillRunning(float x, bool towardsLeft) {
    // A run to the left goes on while x is above kLeftStop, one to the right while it is below
    // kRightStop; reaching the limit exactly ends it.
    return towardsLeft ? x > kLeftStop : x < kRightStop;
}

void LVL_LAB_EnemyRunAndJump::JumpFromPlatform() { Jump(platform_name, dx); }

void LVL_LAB_EnemyRunAndJump::Jump(const std::string& platform, bool towardsLeft) {
    platform_name = platform;
    dx = towardsLeft;
    character = gameObject()->GetComponentInChildren<Character>();
    // Game runs the routine, not this component, so Run has to test self after its waits before
    // touching members. Without a Game nothing starts.
    if (Game* game = Game::instance()) game->StartRoutine(Run(this));
}

eng::Routine LVL_LAB_EnemyRunAndJump::Run(eng::Ref<LVL_LAB_EnemyRunAndJump> self) {
    Character* c = character.Get();
    if (!c) co_return;
    ToggleNav(c, false);
    if (c->drawer) c->drawer->PlayCutsceneAnimation("run");
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    // The character is fetched anew after a wait, as it may have been destroyed while the
    // component lives on.
    if (!self || !(c = character.Get())) co_return;
    if (eng::GameObject* platform = eng::World::FindByName(platform_name)) {
        // He starts at the platform's origin and becomes its child. If no object has that name, he
        // runs from where he stands.
        transform()->SetParent(platform->transform());
        transform()->SetLocalPosition({0, 0, 0});
    }
    if (auto* capsule = gameObject()->GetComponentInChildren<eng::CapsuleCollider>()) capsule->SetCenter({0, 2.14f, 0});
    eng::RigidBody* body = gameObject()->GetComponent<eng::RigidBody>();
    // An existing body is used again, otherwise one is added; StartAI later removes either. Frozen
    // rotation keeps contacts from tipping him over.
    if (!body) body = gameObject()->AddComponent<eng::RigidBody>();
    body->SetMass(0.1f);
    body->SetConstraints(eng::FreezeRotationX | eng::FreezeRotationY | eng::FreezeRotationZ);
    character_rigidbody = body;
    while (true) {
        co_await Game::StopOnPause{};
        if (!self || !(c = character.Get())) co_return;
        // Read afresh each round and only x is changed below, so height and depth set by physics
        // are kept.
        eng::Vec3 p = transform()->position();
        if (!StillRunning(p.x, dx)) break;
        if (dx) {
            const eng::Vec3 left{-1, 0, 0};
            c->SetDirection(left);
            if (InputState* in = CommanderInput(c)) in->lookVector = left;
        }
        // The step scales with the frame time, so his pace does not depend on the frame rate. He
        // can pass the stop by up to one step.
        p.x += (dx ? -1.0f : 1.0f) * kRunSpeed * eng::Time::Delta();
        transform()->SetPosition(p);
        co_await eng::EndOfFrame;
    }
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (!self || !(c = character.Get())) co_return;
    SortFront(c);
}

void LVL_LAB_EnemyRunAndJump::OnCollisionEnter(const eng::Collision& collision) {
    // Only the object named "_GROUND" counts as a landing, and only once; touching the platform or
    // another character changes nothing.
    if (isJumpCompleted || !collision.gameObject || collision.gameObject->name() != "_GROUND") return;
    isJumpCompleted = true;
    if (eng::RigidBody* body = character_rigidbody.Get()) body->SetVelocity({0, 0, 0});
    Character* c = character.Get();
    if (c && c->drawer) c->drawer->PlayCutsceneAnimation("idle");
    // Off since the start of Run, navigation comes back only now that he stands on the ground.
    ToggleNav(c, true);
    // StartAI destroys the component, and a Run still waiting then ends at its test of self.
    Invoke("StartAI", 0.1f);
    AudioManager::PlayEvent("event:/LEVELS/LAB/ENVIROMENT/EnemyJump", transform()->position());
    SortFront(c);
}

void LVL_LAB_EnemyRunAndJump::StartAI() {
    PlugChart(character.Get(), "EnemyBase/SearchTarget");
    DestroyRigidbody();
    eng::Destroy(this);
}

void LVL_LAB_EnemyRunAndJump::DestroyRigidbody() { RemoveBody(gameObject()); }

// ---------------------------------------------------------------- registration

static const auto kRegElevator =
    eng::Register<LVL_LAB_Elevator>("LVL_LAB_Elevator")
        .Field("background", &LVL_LAB_Elevator::background)
        .Field("backgroundSpeed", &LVL_LAB_Elevator::backgroundSpeed)
        .Field("damagedParticles", &LVL_LAB_Elevator::damagedParticles)
        .Field("damagedParticles2", &LVL_LAB_Elevator::damagedParticles2)
        .Field("enemyFatDrawer", &LVL_LAB_Elevator::enemyFatDrawer)
        .Method("StartElevator", &LVL_LAB_Elevator::StartElevator)
        .Method("Damaged", &LVL_LAB_Elevator::Damaged)
        .Method("FadeOutFlicker", &LVL_LAB_Elevator::FadeOutFlicker)
        .Method("FadeInFlicker", &LVL_LAB_Elevator::FadeInFlicker)
        .Method("FadeOut", &LVL_LAB_Elevator::FadeOut)
        .Method("FadeIn", &LVL_LAB_Elevator::FadeIn)
        .Method("StopFareCoseStraneCicciobombo", &LVL_LAB_Elevator::StopFareCoseStraneCicciobombo);
static const auto kRegDoor = eng::Register<LVL_LAB_ElevatorDoor>("LVL_LAB_ElevatorDoor")
                                 .Field("door", &LVL_LAB_ElevatorDoor::door)
                                 .Field("elevator", &LVL_LAB_ElevatorDoor::elevator)
                                 .Field("greenButton", &LVL_LAB_ElevatorDoor::greenButton)
                                 .Field("redLamps", &LVL_LAB_ElevatorDoor::redLamps)
                                 .Method("StartElevatoDoor", &LVL_LAB_ElevatorDoor::StartElevatoDoor);
// "StartAI" is also the string EndJump gives to Invoke and CancelInvoke, so a new name has to be
// changed in those places too.
static const auto kRegJump = eng::Register<LVL_LAB_EnemyJump>("LVL_LAB_EnemyJump")
                                 .Field("isStrong", &LVL_LAB_EnemyJump::isStrong)
                                 .Field("isFat", &LVL_LAB_EnemyJump::isFat)
                                 .Field("jumpTarget", &LVL_LAB_EnemyJump::jumpTarget)
                                 .Method("JumpToTarget", &LVL_LAB_EnemyJump::JumpToTarget)
                                 .Method("EndJump", &LVL_LAB_EnemyJump::EndJump)
                                 .Method("StartAI", &LVL_LAB_EnemyJump::StartAI)
                                 .Method("DestroyRigidbody", &LVL_LAB_EnemyJump::DestroyRigidbody);
// The fields platform_name and dx feed JumpFromPlatform, which takes no arguments; a direct call
// of Jump overwrites both.
static const auto kRegRun = eng::Register<LVL_LAB_EnemyRunAndJump>("LVL_LAB_EnemyRunAndJump")
                                .Field("platform_name", &LVL_LAB_EnemyRunAndJump::platform_name)
                                .Field("dx", &LVL_LAB_EnemyRunAndJump::dx)
                                .Method("JumpFromPlatform", &LVL_LAB_EnemyRunAndJump::JumpFromPlatform)
                                .Method("StartAI", &LVL_LAB_EnemyRunAndJump::StartAI)
                                .Method("DestroyRigidbody", &LVL_LAB_EnemyRunAndJump::DestroyRigidbody);

}  // namespace zot
