/*
 * Turns two players' input into the motion and skills of the heroes' car. Update reads the driver
 * into accelerator and steering and lets the passenger's skills run; FixedUpdate then turns the
 * driver's values into forces, or hands over to AIFixedUpdate in phase -1. tAcceleration links the
 * parts: it creeps up with time, drops on crashes, is lifted by the nitro and scales the driver's
 * push. Start has to settle the seats first, since the input players and prompts depend on them.
 * Each skill keeps its own flags and timers, which Countdowns moves on and mirrors to the icons.
 */
#include "game/vehicles/chase/Chase_Cadillac.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Controller.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/Options.h"
#include "game/ui/prompts/HUDPlayerSkillButton.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MultiTouchButton.h"
#include "game/vehicles/chase/ChaseSkillIcon.h"
#include "game/vehicles/chase/Chase_Obstacle.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

namespace {

// Without an options object the middle value 1 is used, which lowers the floor in
// ClampAcceleration by 5.
int Difficulty() {
    Options* o = Options::instance();
    return o ? o->difficultyIndex() : 1;
}

// The handle is overwritten without a look at what it held, so a caller that may still have a
// sound in it calls StopAndRelease first, as Horn does.
void StartAttached(eng::AudioInstance& sound, const std::string& path, eng::Transform* on) {
    sound = eng::Audio::GetEvent(path).CreateInstance();
    AudioManager::Follow(sound, on);
    sound.Start();
}

void StopAndRelease(eng::AudioInstance& sound, eng::AudioStopMode mode) {
    if (!sound.IsValid()) return;
    sound.Stop(mode);
    sound.Release();
    // Emptying the handle makes a second call harmless: it ends at the validity test, so OnDestroy
    // can run over handles that were released earlier.
    sound = {};
}

bool Held(const eng::Ref<MultiTouchButton>& b) { return b && b->pressed; }

// The countdown digit: the whole part of what is left, plus one.
std::string Countdown(float left) { return std::to_string(static_cast<int>(std::floor(left)) + 1); }

void ShowText(const eng::Ref<ChaseSkillIcon>& icon, const std::string& text, const eng::Color& color) {
    eng::TextMesh* t = icon ? icon->myText.Get() : nullptr;
    if (!t) return;
    t->gameObject()->SetActive(true);
    t->SetText(text);
    t->SetColor(color);
}

void HideText(const eng::Ref<ChaseSkillIcon>& icon) {
    if (eng::TextMesh* t = icon ? icon->myText.Get() : nullptr) t->gameObject()->SetActive(false);
}

}  // namespace

// The phase is shifted by one to index the table, because phases start at -1, and anything past 2
// shares the last entry. Phase 2 at difficulty 2 gives 25 - 10 = 15, and phase -1 at difficulty 0
// gives 10.
float Chase_Cadillac::MinAcceleration(int phase, int difficulty) {
    return std::array<float, 4>{10, 20, 20, 25}[static_cast<std::size_t>(std::clamp(phase + 1, 0, 3))] -
           5.0f * static_cast<float>(difficulty);
}

float Chase_Cadillac::MaxAcceleration(int phase) {
    return std::array<float, 4>{10, 20, 20, 25}[static_cast<std::size_t>(std::clamp(phase + 1, 0, 3))] + 10.0f;
}

// A crash at a relative speed of 10 costs 4. Below 1.25 the loss stays at 0.5, so even a touch is
// felt, and from 37.5 up it stays at 15.
float Chase_Cadillac::CrashLoss(float relativeSpeed) { return std::clamp(relativeSpeed / 2.5f, 0.5f, 15.0f); }

float Chase_Cadillac::NeedleStep(float angle, float goal, float dt) {
    // At the -160 stop the step is not limited to the goal, so the needle keeps quivering around
    // it. With dt 0.02 it goes from -155 to -164.6, then back up to -159.48, then down again. The
    // lines below do limit the step, and there the needle comes to rest exactly on its goal.
    if (goal <= -160.0f) return angle > -160.0f ? angle - 480.0f * dt : angle + 256.0f * dt;
    if (angle > goal) return std::max(goal, angle - 480.0f * dt);
    return std::min(goal, angle + 256.0f * dt);
}

int Chase_Cadillac::phaseIndex() const { return std::clamp(Phase() + 1, 0, 3); }

// Holds tAcceleration between 5 per difficulty step below the phase's base and 10 above it. It is
// called after each gain over time and each crash loss, so neither can carry the value out of that
// band.
void Chase_Cadillac::ClampAcceleration() {
    const float base = maxSpeedsByPhase[static_cast<std::size_t>(phaseIndex())];
    tAcceleration = std::clamp(tAcceleration, base - 5.0f * static_cast<float>(Difficulty()), base + 10.0f);
}

void Chase_Cadillac::Start() {
    rigidbody = GetComponent<eng::RigidBody>();
    collider = GetComponent<eng::BoxCollider>();
    old_acceleration = acceleration;
    tMaxSpeed = maxSpeed;
    tAcceleration = 20.0f;
    // Started on its own, with nobody joined: the players the scene assumes.
    Player& s0 = PlayerManager::player(0);
    // Only when both slots are empty does the scene fill them itself; one joined player is enough
    // to leave the slots alone. A playerCount other than 1 or 2 joins nobody.
    Player& s1 = PlayerManager::player(1);
    if (s0.character == Player::CHARACTER::NONE && s1.character == Player::CHARACTER::NONE) {
        if (playerCount == 2) {
            PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
            PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
        } else if (playerCount == 1) {
            PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
            PlayerManager::Join(1, Player::CONTROLLER::CPU, Player::CHARACTER::ORVANEL);
        }
    }
    // A computer slot never drives or rides; a lone human does both.
    const bool h0 = PlayerManager::player(0).isHuman(), h1 = PlayerManager::player(1).isHuman();
    // With two humans, slot 0 drives and slot 1 rides. With a human in slot 0 only, playerOne and
    // playerTwo both become 0; with one in slot 1 only, both become 1. With no human, both keep
    // the values they had.
    if (h0) playerOne = 0;
    if (h1) playerTwo = 1;
    if (h0 && !h1) playerTwo = 0;
    if (h1 && !h0) playerOne = 1;
    // A negative seat means nobody, and its input player stays null; Update tests for that before
    // it reads either set of controls.
    rePlayerOne = playerOne >= 0 ? PlayerManager::player(playerOne).GetInputPlayer() : nullptr;
    rePlayerTwo = playerTwo >= 0 ? PlayerManager::player(playerTwo).GetInputPlayer() : nullptr;
    // The chase's own controls are the vehicle maps.
    for (eng::InputPlayer* p : {rePlayerOne, rePlayerTwo})
        if (p) p->SetMapsEnabled(true, "BananaBoat");
    StartAttached(engineSound, car_engine_path, transform());
    // The prompt is looked up among the icon's children instead of through hudButton, because the
    // icon fills that field in its own Start, which may not have run yet.
    for (auto [icon, action] : {std::pair{&hornIcon, "Attack0"}, {&nitroIcon, "Attack1"}, {&superHornIcon, "Block"}})
        if (ChaseSkillIcon* i = icon->Get())
            if (HUDPlayerSkillButton* b = i->GetComponentInChildren<HUDPlayerSkillButton>(true)) {
                b->Show(rePlayerTwo, action);
                b->Hide();
            }
    if (HUDPlayerSkillButton* gas = gasSkillButton.Get()) {
        gas->Show(rePlayerOne, "AcceleratorY0");
        gas->Hide();
    }
    mobileInputManager = MobileInputManager::instance();
    if (eng::Controller* c = rePlayerOne ? rePlayerOne->lastActiveController() : nullptr) {
        std::string name = c->name();
        // The name is lowered first so that the comparison below ignores case. The cast to
        // unsigned char is needed because tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
        fakeController = name == "uinput-fpc" || name.find("fpc") != std::string::npos;
    }
    // Comes after the seats are settled, so the manager finds playerOne and playerTwo with their
    // final values.
    if (MG_Chase_Manager* m = MG_Chase_Manager::Instance()) m->InitDriverAndPassenger();
}

void Chase_Cadillac::OnDestroy() {
    StopAndRelease(engineSound, eng::AudioStopMode::Immediate);
    StopAndRelease(hornSound, eng::AudioStopMode::Immediate);
    StopAndRelease(boostSound, eng::AudioStopMode::Immediate);
    for (auto& s : hornSlots) StopAndRelease(s, eng::AudioStopMode::Immediate);
}

void Chase_Cadillac::Update() {
    if (GameState_PAUSE::IsUp()) return;
    const int phase = Phase();
    const float dt = eng::Time::Delta();
    if (phase != 5) {
        // Acceleration recovers by 2 per second up to the band's upper limit, so the 4 lost in a
        // crash at speed 10 takes two seconds to regain.
        tAcceleration += 2.0f * dt;
        ClampAcceleration();
        // Both values start each frame at zero because UpdatePlayer1Controls adds the axes to
        // them; without the reset the input would pile up from frame to frame.
        accelerator = steering = 0.0f;
        if (rePlayerOne) UpdatePlayer1Controls();
        // Countdowns is reached only through this call, so the nitro and super horn timers stand
        // still in phases -1 and 5, during a pause and without a passenger.
        if (rePlayerTwo && phase != -1) UpdatePlayer2Controls();
    }
    eng::RigidBody* body = rigidbody.Get();
    const float speed = body ? body->speed() : 0.0f;
    // Moves the engine's revs part of the way toward the value for the current speed: at dt 0.02
    // it covers 0.7 of the difference. The limit of 1 keeps a long frame from overshooting the
    // target.
    RPM += (speed / maxSpeed * (rpm_max - rpm_min) + 620.0f - RPM) * std::min(1.0f, dt * 35.0f);
    if (engineSound.IsValid()) engineSound.SetParameter("RPM", RPM);
}

void Chase_Cadillac::ShowIn(PlayerView& view) {
    PlayerView::Mount& m = ShowTheMount(view, *this, nullptr, true);
    m.player = playerOne;
    m.passenger = playerTwo;
    ShowTheDrive(m, *this);
    // In phase -1 AIFixedUpdate steers, and in phase 5 no player input is read, so the view must
    // not take the car as the player's.
    m.computerDriven = Phase() == -1 || Phase() == 5;
    for (auto [icon, action] : {std::pair{&hornIcon, "Attack0"}, {&nitroIcon, "Attack1"}, {&superHornIcon, "Block"}})
        if (const ChaseSkillIcon* i = icon->Get())
            view.skills.push_back({i->gameObject()->name(), action, playerTwo, i->Ready()});
}

void Chase_Cadillac::UpdatePlayer1Controls() {
    steering -= rePlayerOne->GetAxis("SteeringY0");
    accelerator += rePlayerOne->GetAxis("AcceleratorY0");
    // Where the touch arrows are present they replace the axis values instead of adding to them.
    // Opposite arrows held together cancel out to zero. Down steers toward positive x and left
    // gives gas.
    if (MobileInputManager* touch = mobileInputManager.Get()) {
        if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get()) {
            const bool up = Held(arrows->btnUp), down = Held(arrows->btnDown);
            const bool left = Held(arrows->btnLeft), right = Held(arrows->btnRight);
            steering = down == up ? 0.0f : (down ? 1.0f : -1.0f);
            accelerator = left == right ? 0.0f : (left ? 1.0f : -1.0f);
        }
    }
    eng::Controller* last = rePlayerOne->lastActiveController();
    // A pad driver is asked for the throttle trigger once: the chase stands still until he presses it. The
    // pause keeps its own time scale.
    if (isDumb && Phase() >= 0 && last && last->type() == eng::ControllerType::Joystick && !fakeController &&
        !Game::isPaused()) {
        // Any movement of the throttle counts, braking included. It is read in Update, after the
        // axes above, and the same step that hides the hint restores the time scale.
        if (accelerator != 0.0f) {
            isDumb = false;
            if (eng::GameObject* hint = gamepadTriggerHint.Get()) hint->SetActive(false);
            eng::Time::SetScale(1.0f);
        } else {
            if (eng::GameObject* hint = gamepadTriggerHint.Get()) hint->SetActive(true);
            eng::Time::SetScale(0.0f);
        }
    }
    if (HUDPlayerSkillButton* gas = gasSkillButton.Get()) gas->Show(rePlayerOne, "AcceleratorY0");
    eng::RigidBody* body = rigidbody.Get();
    const float forward = body ? body->velocity().z : 0.0f;
    lancettaRotationZGoal = NeedleGoal(forward);
    if (lancettaRotationZGoal <= -160.0f) lancettaRotationZGoal = -160.0f;
    lancettaRotationEuler.z = NeedleStep(lancettaRotationEuler.z, lancettaRotationZGoal, eng::Time::Delta());
    if (eng::Transform* needle = lancettaSpeed.Get()) needle->SetLocalRotation(eng::Quat::Euler(lancettaRotationEuler));
    // A mark's opacity is twice the forward speed less its own value: at speed 30 a mark at 59.5
    // gets 0.5, one at 60 or more is invisible, and one at 50 gets 10. Values above 1 are possible
    // here, and Countdowns brings them back to 1 before the marks fade out.
    if (nitroInUse)
        for (std::size_t i = 0; i < mphSprites.size() && i < mphSpeeds.size(); ++i)
            if (eng::SpriteRendererBase* s = mphSprites[i].Get())
                s->SetColor(s->color().WithAlpha(forward * 2.0f - mphSpeeds[i]));
}

void Chase_Cadillac::FixedUpdate() {
    if (HeldForPause()) return;
    const int phase = Phase();
    if (phase == 5) return;
    if (phase == -1) {
        AIFixedUpdate();
        return;
    }
    eng::RigidBody* body = rigidbody.Get();
    if (!body) return;
    const eng::Vec3 v = body->velocity();
    // The return comes before the steering and the sideways damping, so a standing car with the
    // brake held gets neither.
    if (accelerator < 0.0f && v.z <= 0.0f) return;  // no reverse gear
    // The sideways push grows with speed, so a car at rest cannot slide across the road; at half
    // of maxSpeed its factor equals the steering value. TURBO multiplies only the forward part:
    // full gas with TURBO 1.5 and tAcceleration 20 gives 30.
    const eng::Vec3 force = eng::Vec3::forward() * (accelerator * TURBO) +
                            eng::Vec3{1, 0, 0} * (steering * body->speed() / maxSpeed * 2.0f);
    body->AddForce(force * tAcceleration, eng::ForceMode::Acceleration);
    // Without steering the sideways speed dies away instead of carrying the car over the road. A
    // step of 0.02 removes 0.4 of it, while the speed along z stays as it was.
    if (v.x != 0.0f && steering == 0.0f) {
        const float f = std::min(1.0f, eng::Time::FixedStep() * 20.0f);
        body->SetVelocity(v + (eng::Vec3{0, 0, v.z} - v) * f);
    }
}

// Drives the car in phase -1: it looks 25 units ahead, matches its target speed to a body in front
// or eases back to maxSpeed on a clear road, and then pushes along the road and toward its lane. A
// hit without a rigid body changes neither the target speed nor the noted distance.
void Chase_Cadillac::AIFixedUpdate() {
    eng::RigidBody* body = rigidbody.Get();
    if (!body) return;
    const float step = eng::Time::FixedStep();
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 v = body->velocity();
    const eng::Vec3 along = v.Length() > 0.0001f ? v.Normalized() : eng::Vec3::forward();
    const auto hit = eng::Physics::BoxCast(p + eng::Vec3{0, 1, 0}, HalfExtents(), along, body->rotation(), 25.0f);
    eng::RigidBody* other = hit ? BodyOf(*hit) : nullptr;
    if (other) {
        obstacleDistanceFront = GapTo(other, p);
        FollowSpeed(other->speed(), step);
        // A new lane is sought only when no change is under way, and only on a chance draw, so the
        // car does not decide anew on each step behind a slower one.
        if (state == ChaseCarState::FORWARD && eng::Random::Int(0, 10) == 0) {
            myLane = nearestLane;
            CheckForFreeLanes();
        }
    } else if (!hit) {
        tMaxSpeed += (maxSpeed - tMaxSpeed) * std::min(1.0f, step * 15.0f);
        obstacleDistanceFront = 9999.0f;
    }
    KeepLane(false);
    eng::Vec3 push = eng::Vec3::forward() + changeLaneVector;
    // At its target speed and with less than 12 units to the car ahead, the forward push is
    // dropped and only the lane push remains. That can leave a zero vector, which the next line
    // tests for because it has no direction to normalize.
    if (body->speed() >= tMaxSpeed && obstacleDistanceFront < 12.0f) push = changeLaneVector;
    if (push.Length() > 0.00001f) body->AddForce(push.Normalized() * 15.0f, eng::ForceMode::Acceleration);
}

void Chase_Cadillac::OnCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || c.gameObject->layer() == 10) return;
    const float relative = c.relativeVelocity.Length();
    Chase_Obstacle* obstacle = c.gameObject->GetComponent<Chase_Obstacle>();
    // Only static obstacles and things that are not obstacles at all cost acceleration and crack
    // the glass. Contact with the other obstacle types still gives the sound, the particles and
    // the shake below.
    if (!obstacle || obstacle->obstacleType == ChaseObstacleType::STATIC) {
        tAcceleration -= CrashLoss(relative);
        ClampAcceleration();
        if (eng::GameObject* glass = brokenGlass.Get()) {
            eng::GameObject* crack = eng::Instantiate(glass, glass->transform()->parent());
            if (crack) {
                crack->transform()->SetLocalPosition(
                    {eng::Random::Float(-100.0f, 100.0f), eng::Random::Float(-60.0f, 60.0f), 0.5f});
                crack->SetActive(true);
                // One size drives both the scale and the fading time: a relative speed of 30 gives
                // 1.5, and that crack fades over 7.5 seconds. The limits keep it between 0.5 and
                // 3.
                const float size = std::clamp(relative / 20.0f, 0.5f, 3.0f);
                crack->transform()->SetLocalScale(crack->transform()->localScale() * size);
                const eng::Vec2 d = eng::Random::InCircle();
                eng::Tweens::PunchScale(crack->transform(), {d.x, d.y, 0.0f}, 0.5f, 10, 1.0f);
                if (auto* s = crack->GetComponentInChildren<eng::SpriteRendererBase>()) {
                    eng::Ref<eng::SpriteRendererBase> look = s;
                    eng::Tweens::To<eng::Color>(
                        look, [look] { return look ? look->color() : eng::Color{}; },
                        [look](const eng::Color& col) {
                            if (look) look->SetColor(col);
                        },
                        eng::Color{0, 0, 0, 0}, 5.0f * size);
                }
            }
        }
        if (MG_Chase_Manager* m = MG_Chase_Manager::Instance()) m->CrashDialogue();
    }
    AudioManager::PlayEvent("event:/LEVELS/HIGHWAY/HitCar", transform()->position(), 1.0f,
                            {AudioParam("Intensity", relative * 0.5f)});
    eng::RigidBody* body = rigidbody.Get();
    if (eng::ParticleSystem* ps = glassParticle.Get(); ps && !c.contacts.empty()) {
        ps->transform()->SetPosition(c.contacts.front().point);
        ps->Emit(2 * static_cast<int>(body ? body->speed() : 0.0f));
    }
    if (eng::ToolkitSprite* s = carSprite.Get()) {
        // The running shake is ended and the sprite put back before the next one starts. Otherwise
        // a second hit would begin from a displaced position and take that as its place of rest.
        tw.Kill();
        s->transform()->SetLocalPosition({});
        const eng::Vec3 dir = c.relativeVelocity.Normalized();
        eng::Ref<eng::ToolkitSprite> look = s;
        tw = eng::Tweens::PunchPosition(s->transform(), (eng::Vec3::down() + dir) / 15.0f, relative * 0.5f, 1, 1.0f)
                 .OnComplete([look] {
                     if (look) look->transform()->SetLocalPosition({});
                 });
    }
}

eng::Routine Chase_Cadillac::StopVibrateGamePad(eng::Ref<Chase_Cadillac> self, float duration) {
    co_await eng::Seconds(duration);
    // The car may have been destroyed during the wait, which is why the routine takes a reference
    // and tests it before touching the car.
    if (!self) co_return;
    if (self->rePlayerOne)
        for (eng::Controller* c : self->rePlayerOne->controllers()) c->StopVibration();
    co_await eng::Seconds(0.25f);
}

// ---- the passenger's skills ----

void Chase_Cadillac::UpdatePlayer2Controls() {
    // Null when there are no touch controls; the two helpers below test for that and then answer
    // from the input player alone.
    MobileMultiTouchButtons* touch = mobileInputManager ? mobileInputManager->mobileMultiTouchButtons.Get() : nullptr;
    const auto pressed = [&](const char* action, const char* button) {
        // Both sources are asked before the answers are joined, so a key press does not skip the
        // touch query.
        const bool key = rePlayerTwo->GetButtonDown(action);
        const bool tap = touch && touch->GetButtonDown(button);
        return key || tap;
    };
    const auto released = [&](const char* action, const char* button) {
        const bool key = rePlayerTwo->GetButtonUp(action);
        const bool tap = touch && touch->GetButtonUp(button);
        return key || tap;
    };
    const bool hornDown = pressed("Attack0", "Fire1"), hornUp = released("Attack0", "Fire1");
    const bool nitroDown = pressed("Attack1", "Fire2"), nitroUp = released("Attack1", "Fire2");
    const bool superDown = pressed("Block", "Fire3"), superUp = released("Block", "Fire3");
    // The plain pressed or released look is set first and the skills run afterwards, so that InUse
    // and InCooldown have the last word on the icon in the frame they start.
    for (auto [icon, action] : {std::pair{&hornIcon, "Attack0"}, {&nitroIcon, "Attack1"}, {&superHornIcon, "Block"}}) {
        ChaseSkillIcon* i = icon->Get();
        if (!i) continue;
        if (HUDPlayerSkillButton* b = i->hudButton.Get()) b->Show(rePlayerTwo, action);
        if (rePlayerTwo->GetButton(action)) i->SetPressed();
        else i->SetReleased();
    }
    Horn(hornDown, hornUp);
    Nitro(nitroDown, nitroUp);
    SuperHorn(superDown, superUp);
    Countdowns();
}

void Chase_Cadillac::Horn(bool press, bool release) {
    if (press) {
        if (ChaseSkillIcon* i = hornIcon.Get()) i->SetPressed();
        StopAndRelease(hornSound, eng::AudioStopMode::Immediate);
        StartAttached(hornSound, car_horn_path, transform());
        // Only the press calls out to a car that is being honked at; holding the horn keeps the
        // sound going but does not repeat the call.
        if (Chase_Car* car = HonkedAt(transform()->position(), this)) car->BeepBeep();
    } else if (release) {
        if (ChaseSkillIcon* i = hornIcon.Get()) i->SetReleased();
        StopAndRelease(hornSound, eng::AudioStopMode::Immediate);
    }
}

void Chase_Cadillac::Nitro(bool press, bool release) {
    if (press) {
        if (ChaseSkillIcon* i = nitroIcon.Get()) i->SetPressed();
        // A press during a use or a cooldown changes the icon's look and nothing more. This also
        // keeps boostSound from being overwritten while it plays.
        if (nitroInUse || nitroInCooldown) return;
        nitroInUseTimer = 0.0f;
        nitroInUse = true;
        if (ChaseSkillIcon* i = nitroIcon.Get()) i->InUse(true, nitroDuration);
        TURBO = 1.5f;
        // Crashes may have pulled the value under the phase's base; the nitro lifts it back to
        // that base and leaves a higher value alone.
        tAcceleration = std::max(tAcceleration, maxSpeedsByPhase[static_cast<std::size_t>(phaseIndex())]);
        if (eng::ParticleSystem* p = turboParticleSystem.Get()) p->Play();
        StartAttached(boostSound, "event:/LEVELS/HIGHWAY/Boost", transform());
        if (eng::ParticleSystem* p = nitroLensFlareParticle.Get()) p->Emit(10);
        for (const auto& l : nitroLights) {
            eng::SpriteRendererBase* s = l.Get();
            if (!s) continue;
            s->SetColor({1, 1, 1, 0});
            eng::Ref<eng::SpriteRendererBase> look = s;
            const auto get = [look] { return look ? look->color().a : 0.0f; };
            const auto set = [look](const float& a) {
                if (look) look->SetColor({1, 1, 1, a});
            };
            // The lights rise over 2 seconds and then sink over 5, whatever nitroDuration is. The
            // second tween starts from the first one's completion, so the two never pull on the
            // same colour at once.
            eng::Tweens::To<float>(look, get, set, 1.0f, 2.0f).SetEase(eng::Ease::Linear).OnComplete([look, get, set] {
                eng::Tweens::To<float>(look, get, set, 0.0f, 5.0f).SetEase(eng::Ease::Linear);
            });
        }
    } else if (release) {
        if (ChaseSkillIcon* i = nitroIcon.Get()) i->SetReleased();
    }
}

// The press only starts the warning sound; the release fires the blast and begins the cooldown.
// The cooldown is tested separately at both ends, so a release during it does nothing beyond the
// icon.
void Chase_Cadillac::SuperHorn(bool press, bool release) {
    if (press) {
        if (ChaseSkillIcon* i = superHornIcon.Get()) i->SetPressed();
        if (!superhornsInCooldown) {
            StopAndRelease(hornSlots[0], eng::AudioStopMode::Immediate);
            StartAttached(hornSlots[0], car_horns_paths[0], transform());
        }
    } else if (release) {
        if (ChaseSkillIcon* i = superHornIcon.Get()) i->SetReleased();
        if (superhornsInCooldown) return;
        timerSuperHorns = 0.0f;
        superhornsInCooldown = true;
        if (ChaseSkillIcon* i = superHornIcon.Get()) i->InCooldown(true, cdSuperHorns);
        for (auto& s : hornSlots) StopAndRelease(s, eng::AudioStopMode::AllowFadeout);
        AudioManager::PlayOneShot("event:/LEVELS/HIGHWAY/BigHorn_SHOOT", gameObject());
        if (eng::ParticleSystem* p = waveParticleSystem.Get()) p->Emit(100);
        BlastAhead();
    }
}

void Chase_Cadillac::BlastAhead() {
    std::vector<eng::RaycastHit> hits;
    const eng::Vec3 me = transform()->position();
    // The sphere starts 3 units ahead of the car and travels 15, so with its radius of 3.5 it
    // reaches up to 21.5 units in front.
    eng::Physics::SphereCastAll(hits, me + eng::Vec3::forward() * 3.0f, 3.5f, eng::Vec3::forward(), 15.0f);
    eng::RigidBody* own = rigidbody.Get();
    const float ownSpeed = own ? own->speed() : 0.0f;
    for (const eng::RaycastHit& hit : hits) {
        eng::RigidBody* body = BodyOf(hit);
        eng::GameObject* go = body ? body->gameObject() : hit.gameObject();
        Chase_Car* car = go ? go->GetComponent<Chase_Car>() : nullptr;
        if (!car || car == this) continue;
        eng::RigidBody* theirs = car->rigidbody.Get();
        if (theirs) theirs->SetDrag(0.1f);
        car->collisionCounter = 0;
        car->CollisionCounterEnd();  // leaves the counter at -1: a blasted car stops ramming until hit again
        const eng::Vec3 away = car->transform()->position() - me;
        // An impulse is divided by the body's mass, so a car with a mass of 1000 gains 25 units of
        // speed. Two cars at the same spot have no direction between them, and the push is left
        // out.
        if (theirs && away.Length() >= 0.00001f)
            theirs->AddForce(away.Normalized() * 25000.0f, eng::ForceMode::Impulse);
        // Cars on the lower x side go UP to a lower lane number, the others DOWN to a higher one,
        // so state and myLane agree with the direction of the push.
        if (car->transform()->position().x < me.x) {
            car->state = ChaseCarState::UP;
            --car->myLane;
        } else {
            car->state = ChaseCarState::DOWN;
            ++car->myLane;
        }
        AudioManager::PlayEvent("event:/LEVELS/HIGHWAY/HitCar", me, 1.0f, {AudioParam("Intensity", 5.0f)});
        if (eng::ParticleSystem* ps = glassParticle.Get()) {
            ps->transform()->SetPosition(hit.point);
            ps->Emit(2 * static_cast<int>(ownSpeed));
        }
    }
}

// Moves the timers on and ends each use or cooldown. The nitro goes through two stages, use with
// green digits and cooldown with red ones. The use is handled first, so when it runs out the
// cooldown block further down already shows its first red digit in the same frame.
void Chase_Cadillac::Countdowns() {
    const float dt = eng::Time::Delta();
    if (nitroInUse) {
        nitroInUseTimer += dt;
        if (nitroInUseTimer > nitroDuration) {
            nitroCooldownTimer = 0.0f;
            nitroInUse = false;
            nitroInCooldown = true;
            if (ChaseSkillIcon* i = nitroIcon.Get()) i->InCooldown(true, cdNitro);
            TURBO = 1.0f;
            if (eng::ParticleSystem* p = turboParticleSystem.Get()) p->Stop();
            StopAndRelease(boostSound, eng::AudioStopMode::AllowFadeout);
            for (const auto& l : mphSprites) {
                eng::SpriteRendererBase* s = l.Get();
                if (!s) continue;
                // The driver's code may have left an opacity far above 1. Without this the fade
                // would spend most of its 5 seconds on values that all look fully opaque.
                if (s->color().a > 1.0f) s->SetColor({1, 1, 1, 1});
                eng::Ref<eng::SpriteRendererBase> look = s;
                eng::Tweens::To<float>(
                    look, [look] { return look ? look->color().a : 0.0f; },
                    [look](const float& a) {
                        if (look) look->SetColor(look->color().WithAlpha(a));
                    },
                    0.0f, 5.0f);
            }
        } else {
            ShowText(nitroIcon, Countdown(nitroDuration - nitroInUseTimer), eng::Color{0, 1, 0, 1});
        }
    }
    // Runs outside a cooldown as well, which does no harm because SuperHorn sets it to zero when a
    // cooldown begins.
    timerSuperHorns += dt;
    if (superhornsInCooldown) {
        if (timerSuperHorns > cdSuperHorns) {
            HideText(superHornIcon);
            superhornsInCooldown = false;
            if (ChaseSkillIcon* i = superHornIcon.Get()) i->InCooldown(false, 0.0f);
        } else {
            ShowText(superHornIcon, Countdown(cdSuperHorns - timerSuperHorns), eng::Color{1, 0, 0, 1});
        }
    }
    nitroCooldownTimer += dt;
    if (nitroInCooldown) {
        if (nitroCooldownTimer > cdNitro) {
            HideText(nitroIcon);
            nitroInCooldown = false;
            // Passing false clears the icon's own flag and lights it again; the bar's tween alone
            // would leave it dark.
            if (ChaseSkillIcon* i = nitroIcon.Get()) i->InCooldown(false, 0.0f);
        } else {
            ShowText(nitroIcon, Countdown(cdNitro - nitroCooldownTimer), eng::Color{1, 0, 0, 1});
        }
    }
}

// Members not listed here, such as the seats' input players and fakeController, are worked out in
// Start.
static const auto kReg = eng::Register<Chase_Cadillac, Chase_Car>("Chase_Cadillac")
                             .Field("hornIcon", &Chase_Cadillac::hornIcon)
                             .Field("nitroIcon", &Chase_Cadillac::nitroIcon)
                             .Field("superHornIcon", &Chase_Cadillac::superHornIcon)
                             .Field("gasSkillButton", &Chase_Cadillac::gasSkillButton)
                             .Field("lancettaSpeed", &Chase_Cadillac::lancettaSpeed)
                             .Field("brokenGlass", &Chase_Cadillac::brokenGlass)
                             .Field("car_engine_path", &Chase_Cadillac::car_engine_path)
                             .Field("playerCount", &Chase_Cadillac::playerCount)
                             .Field("mphSprites", &Chase_Cadillac::mphSprites)
                             .Field("gamepadTriggerHint", &Chase_Cadillac::gamepadTriggerHint)
                             .Field("glassParticle", &Chase_Cadillac::glassParticle)
                             .Field("nitroLights", &Chase_Cadillac::nitroLights)
                             .Field("nitroLensFlareParticle", &Chase_Cadillac::nitroLensFlareParticle)
                             .Field("turboParticleSystem", &Chase_Cadillac::turboParticleSystem)
                             .Field("waveParticleSystem", &Chase_Cadillac::waveParticleSystem);

}  // namespace zot
