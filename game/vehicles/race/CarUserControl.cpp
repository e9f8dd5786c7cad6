/*
 * Turns a player's pad or touch input into calls on the buggy's CarController and swaps the wheel
 * between the player and CarAIControl. FixedUpdate drives, while Update watches for the first
 * throttle and the horn. The swap works by enabling one of the two components and disabling the
 * other, so neither FixedUpdate nor Update runs here while the computer drives. The respawn
 * methods all meet in PutBackOnRoute, which moves the buggy and ends in GiveControlToAI; before
 * the finish, a timer started there brings the player back.
 */
#include "game/vehicles/race/CarUserControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/Options.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/IMobileMove.h"
#include "game/vehicles/race/CarAIControl.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/DuneBugged_Car.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/DuneBugged_RaceState.h"
#include "game/vehicles/race/WaypointProgressTracker.h"

namespace zot {
namespace {

using Phase = DuneBugged_RaceState::RacePhase;
using Command = CarUserControl::RepairCommandListType;
// InitCommandList draws its index with a literal bound of 4, so adding or removing an entry means
// changing that number too.
constexpr Command kRandomCommand[] = {Command::UP, Command::DOWN, Command::LEFT, Command::RIGHT};

const char* CommandName(Command c) {
    switch (c) {
        case Command::UP: return "UP";
        case Command::RIGHT: return "RIGHT";
        case Command::DOWN: return "DOWN";
        case Command::LEFT: return "LEFT";
    }
    return "?";
}

void SetQuadColor(eng::Renderer* r, const eng::Color& c) {
    if (eng::Material* m = r ? r->material() : nullptr) m->SetColor("_Color", c);
}

// Raises isVibrating for the length of the rumble, which makes VibrateGamepad turn down new
// requests until the motors have been stopped. The component can be destroyed during the wait, so
// the reference is tested again before it is used.
eng::Routine StopVibrationAfter(eng::Ref<CarUserControl> self, float seconds) {
    if (self) self->isVibrating = true;
    co_await eng::Seconds(seconds);
    if (!self) co_return;
    if (eng::InputPlayer* p = self->rePlayerOne())
        for (eng::Controller* c : p->controllers())
            if (c->type() == eng::ControllerType::Joystick) c->StopVibration();
    self->isVibrating = false;
}

}  // namespace

eng::InputPlayer* CarUserControl::rePlayerOne() const { return eng::Input::Player(playerIndex); }

// Works on both signs: in the respawn phase full throttle 1 becomes 0.35 and full reverse -1
// becomes -0.35. FixedUpdate passes the result as throttle and foot brake alike, so braking is
// weakened as well.
float CarUserControl::ScaledThrottle(float axis) {
    return DuneBugged_RaceState::RaceStatus == Phase::WAIT_FOR_RESPAWN ? axis * 0.35f : axis;
}

bool CarUserControl::TouchControls() { return MobileInputManager::instance() != nullptr; }

// A current mobile move replaces the two touch axes rather than adding to them. Only the sign
// survives, so a push of 0.2 steers as hard as one of 1.
eng::Vec3 CarUserControl::TouchArrows() {
    eng::Vec3 v{eng::Touch::GetAxis("Horizontal"), 0.0f, eng::Touch::GetAxis("Vertical")};
    if (MobileInputManager* m = MobileInputManager::instance())
        if (IMobileMove* move = m->CurrentMobileMove()) v = move->GetMoveVector();
    const auto sign = [](float f) { return f > 0.0f ? 1.0f : (f < 0.0f ? -1.0f : 0.0f); };
    return {sign(v.x), 0.0f, sign(v.z)};
}

bool CarUserControl::HornDown(eng::InputPlayer* p) {
    return (TouchControls() && eng::Touch::GetButtonDown("Fire1")) || (p && p->GetButtonDown("Attack0"));
}

bool CarUserControl::HornUp(eng::InputPlayer* p) {
    return (TouchControls() && eng::Touch::GetButtonUp("Fire1")) || (p && p->GetButtonUp("Attack0"));
}

// Angles in degrees about z, measured from DOWN, which is the arrow's unturned pose.
eng::Vec3 CarUserControl::RepairCommandRotation(RepairCommandListType c) {
    switch (c) {
        case Command::UP: return {0, 0, 180};
        case Command::DOWN: return {0, 0, 0};
        case Command::LEFT: return {0, 0, -90};
        case Command::RIGHT: return {0, 0, 90};
    }
    return {};
}

void CarUserControl::Start() {
    m_Car = eng::Ref<CarController>(GetComponent<CarController>());
    PlayerManager::Setup();
    playerOne = playerTwo = &PlayerManager::player(playerIndex);
    // The race's own keys and stick: steering, throttle, horn and the four arrows.
    if (eng::InputPlayer* p = rePlayerOne()) p->SetMapsEnabled(true, "DuneBuggy");
    // Drag falls as the difficulty index rises: index 0 gives 0.3 and 0.2, index 2 gives 0.2 and
    // 0.1. Without options, or with an index outside 0 to 2, the middle pair is used, which also
    // keeps the array reads in bounds.
    if (eng::RigidBody* body = GetComponent<eng::RigidBody>()) {
        const int difficulty = Options::instance() ? Options::instance()->difficultyIndex() : 1;
        const float drag[] = {0.3f, 0.25f, 0.2f}, angular[] = {0.2f, 0.15f, 0.1f};
        const int d = difficulty < 0 || difficulty > 2 ? 1 : difficulty;
        body->SetDrag(drag[d]);
        body->SetAngularDrag(angular[d]);
    }
    InitCommandList();
}

void CarUserControl::InitCommandList() {
    std::string names;
    for (std::size_t i = 0; i < RepairCommandList.size(); ++i) {
        RepairCommandList[i] = kRandomCommand[eng::Random::Int(0, 4)];
        names += std::string(i ? " " : "") + CommandName(RepairCommandList[i]);
        // There may be fewer arrow objects than commands, or empty slots among them; the command
        // is still drawn and logged, just not shown.
        if (i < RepairArrowSpriteRenderers.size())
            if (eng::GameObject* arrow = RepairArrowSpriteRenderers[i].Get()) {
                arrow->transform()->SetLocalEulerAngles(RepairCommandRotation(RepairCommandList[i]));
                eng::Tweens::Scale(arrow->transform(), eng::Vec3{0.1f, 0.1f, 0.1f}, 0.5f);
            }
    }
    // A new list starts again from its first command.
    iRepair = 0;
    eng::Log::Info(names);
}

void CarUserControl::ShowTheBuggy(PlayerView& view) {
    PlayerView::Mount& m = ShowTheMount(view, *this, nullptr, true);
    m.player = playerIndex;
    m.computerDriven = isControlledByAI;
    ShowTheDrive(m, *this);
    DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance();
    const DuneBugged_Car* tag = GetComponentInChildren<DuneBugged_Car>(true);
    if (!race || !tag) return;
    m.laps = DuneBugged_RaceState::TotalLaps;
    // The lap being driven is one more than those completed, capped at the total: in a three-lap
    // race, three completed laps still show 3, not 4.
    if (const WaypointProgressTracker* tracker = tag->btProgressionTraker.Get())
        m.lap = std::min(WaypointProgressTracker::CompletedLaps(tracker->progressDistance) + 1, m.laps);
    // The place is the buggy's position in CarList, so it is right only while that list is kept in
    // race order. A buggy that is not in the list leaves the place untouched.
    for (std::size_t i = 0; i < race->CarList.size(); ++i)
        if (race->CarList[i].Get() == tag) m.place = static_cast<int>(i) + 1;
}

void CarUserControl::FixedUpdate() {
    CarController* car = m_Car.Get();
    eng::InputPlayer* p = rePlayerOne();
    if (isDumb || !car || !p || GameState_PAUSE::IsUp()) return;
    float a = p->GetAxis("AcceleratorY");
    float s = p->GetAxis("SteeringX");
    // With touch controls in the scene, the pad's throttle and steering are replaced, not mixed
    // in. If both pedals are held, Fire2 wins and the throttle is 1.
    if (TouchControls()) {
        a = eng::Touch::GetButton("Fire2") ? 1.0f : (eng::Touch::GetButton("Fire3") ? -1.0f : 0.0f);
        s = TouchArrows().x;
    }
    a = ScaledThrottle(a);
    // The throttle is the foot brake too: pulled back, the buggy brakes, then reverses at half strength.
    car->Move(s, a, a, 0.0f, false);
}

void CarUserControl::Update() {
    if (!DuneBugged_RaceState::IsStarted || GameState_PAUSE::IsUp()) return;
    eng::InputPlayer* p = rePlayerOne();
    if (!p) return;
    const bool touchGas = TouchControls() && (eng::Touch::GetButton("Fire2") || eng::Touch::GetButton("Fire3"));
    // Throttle counts only once the race has started, because of the return above. Until then
    // isDumb stays set and FixedUpdate leaves the car alone.
    if (isDumb && (touchGas || p->GetAxis("AcceleratorY") != 0.0f)) {
        isDumb = false;
        eng::Time::SetScale(1.4f);
    }
    if (HornDown(p)) {
        horn = eng::Audio::GetEvent(car_horn_path).CreateInstance();
        AudioManager::Follow(horn, transform());
        horn.Start();
    }
    // The button can come up with no horn sounding, for instance when it was pressed before the
    // start, hence the validity test.
    if (HornUp(p) && horn.IsValid()) {
        horn.Stop(eng::AudioStopMode::Immediate);
        horn.Release();
    }
}

// Handing over to the computer disables this component, and Update then no longer sees the horn
// button come up. Stopping the horn here keeps it from sounding on.
void CarUserControl::OnDisable() {
    if (horn.IsValid()) {
        horn.Stop(eng::AudioStopMode::Immediate);
        horn.Release();
    }
}

// Lifts the top speed to 400 and drops the mass to 1000 for the computer driver. FadeOut checks
// the phase itself, so the blinking begins only after the finish.
void CarUserControl::GiveControlToAI() {
    isControlledByAI = true;
    if (myAtlasDrawer.Get()) FadeOut();
    if (CarController* car = m_Car.Get()) car->m_Topspeed = 400.0f;
    if (eng::RigidBody* body = GetComponent<eng::RigidBody>()) body->SetMass(1000.0f);
    SetEnabled(false);
    if (CarAIControl* ai = GetComponent<CarAIControl>()) ai->SetEnabled(true);
    // Before the finish the computer has the wheel for 10 seconds. After it there is no timer: the
    // computer keeps the buggy, with the top speed put back to 88.
    if (DuneBugged_RaceState::RaceStatus != Phase::FINISH) {
        Invoke("GiveControlToPlayer", 10.0f);
    } else if (CarController* car = m_Car.Get()) {
        car->m_Topspeed = 88.0f;
    }
}

void CarUserControl::GiveControlToPlayer() {
    isControlledByAI = false;
    // The fade has to be killed before the colour is reset, or its next step would write over the
    // white.
    if (twFade.IsActive()) twFade.Kill();
    SetQuadColor(myAtlasDrawer.Get(), eng::Color{1, 1, 1, 1});
    if (CarController* car = m_Car.Get()) car->m_Topspeed = 88.0f;
    if (eng::RigidBody* body = GetComponent<eng::RigidBody>()) body->SetMass(5000.0f);
    SetEnabled(true);
    if (CarAIControl* ai = GetComponent<CarAIControl>()) ai->SetEnabled(false);
    // Drops a timer that is still pending when control comes back early, so the handover does not
    // run a second time.
    CancelInvoke("GiveControlToPlayer");
}

// Fades to white, then starts FadeIn, which fades to light green and starts this again: one blink
// takes 1.3 seconds. Both test the phase on entry, so the loop ends by itself once the race leaves
// FINISH.
void CarUserControl::FadeOut() {
    eng::Renderer* r = myAtlasDrawer.Get();
    if (DuneBugged_RaceState::RaceStatus != Phase::FINISH || !r || !r->material()) return;
    eng::Ref<CarUserControl> self(this);
    eng::Material* m = r->material();
    twFade = eng::Tweens::To<eng::Color>(
                 eng::Ref<eng::Object>(r), [m] { return m->GetColor("_Color"); },
                 [m](const eng::Color& c) { m->SetColor("_Color", c); }, eng::Color{1, 1, 1, 1}, 0.65f)
                 .OnComplete([self] {
                     if (CarUserControl* me = self.Get()) me->FadeIn();
                 });
}

void CarUserControl::FadeIn() {
    eng::Renderer* r = myAtlasDrawer.Get();
    if (DuneBugged_RaceState::RaceStatus != Phase::FINISH || !r || !r->material()) return;
    eng::Ref<CarUserControl> self(this);
    eng::Material* m = r->material();
    twFade = eng::Tweens::To<eng::Color>(
                 eng::Ref<eng::Object>(r), [m] { return m->GetColor("_Color"); },
                 [m](const eng::Color& c) { m->SetColor("_Color", c); }, eng::Color{0.5f, 1, 0.5f, 1}, 0.65f)
                 .OnComplete([self] {
                     if (CarUserControl* me = self.Get()) me->FadeOut();
                 });
}

// Sets the tracker 20 units behind the given progress, so 150 becomes 130, and places the buggy
// there, 2 units above the route. The tracker is changed first because the route point is read
// from its new value. Without a tracker or circuit nothing changes, and control stays where it is.
void CarUserControl::PutBackOnRoute(float referenceProgress) {
    WaypointProgressTracker* tracker = GetComponent<WaypointProgressTracker>();
    WaypointCircuit* circuit = tracker ? tracker->circuit.Get() : nullptr;
    if (!tracker || !circuit) return;
    tracker->progressDistance = referenceProgress - 20.0f;
    const WaypointCircuit::RoutePoint at = circuit->GetRoutePoint(tracker->progressDistance);
    eng::RigidBody* body = GetComponent<eng::RigidBody>();
    transform()->SetPosition(at.position + eng::Vec3::up() * 2.0f);
    // A zero direction gives no heading to look along, so the buggy then keeps its rotation.
    if (at.direction.SqrLength() > 0.0f) transform()->SetRotation(eng::Quat::LookRotation(at.direction));
    // Starts it rolling along the route at 10 units a second, about 22 miles per hour.
    if (body) body->SetVelocity(at.direction.Normalized() * 10.0f);
    GiveControlToAI();
}

// Uses the buggy's own progress, so each call costs it 20 units of route.
void CarUserControl::ResetRotation() {
    if (WaypointProgressTracker* tracker = GetComponent<WaypointProgressTracker>())
        PutBackOnRoute(tracker->progressDistance);
}

void CarUserControl::TeleportToFriend() {
    CarUserControl* mate = MyFriend.Get();
    WaypointProgressTracker* theirs = mate ? mate->GetComponent<WaypointProgressTracker>() : nullptr;
    if (!theirs || !GetComponent<WaypointProgressTracker>()) return;
    PutBackOnRoute(theirs->progressDistance);
}

// The reverse of TeleportToFriend: the mate is moved behind this buggy, and it is the mate that
// goes to the computer driver.
void CarUserControl::TeleportFriend() {
    CarUserControl* mate = MyFriend.Get();
    WaypointProgressTracker* mine = GetComponent<WaypointProgressTracker>();
    if (!mate || !mine || !mate->GetComponent<WaypointProgressTracker>()) return;
    mate->PutBackOnRoute(mine->progressDistance);
}

// A request made during a rumble is dropped, neither queued nor used to lengthen it. The option
// blocks rumble only when it exists and is off.
void CarUserControl::VibrateGamepad(float forceRight, float forceLeft, float duration) {
    Options* options = Options::instance();
    if (options && options->vibration && !options->vibration->boolValue()) return;
    eng::InputPlayer* p = rePlayerOne();
    if (!p || isVibrating) return;
    for (eng::Controller* c : p->controllers()) {
        if (c->type() != eng::ControllerType::Joystick || !c->SupportsVibration() || c->MotorCount() < 1) continue;
        c->SetVibration(0, forceRight);
        c->SetVibration(1, forceLeft);
    }
    Game::RoutineHost(this)->StartRoutine(StopVibrationAfter(eng::Ref<CarUserControl>(this), duration));
}

void CarUserControl::PlayRepairEvent(float intensity) {
    eng::AudioInstance e = AudioManager::PlayEvent("event:/VEHICLE/Dunebuggy/Arrows", transform(), 1.0f, false);
    if (e.IsValid()) {
        e.SetParameter("Steps", intensity);
        e.Release();
    }
}

// GiveControlToAI and GiveControlToPlayer refer to the timed method by its name as a string, so a
// rename must cover those strings and this entry together.
static const auto kReg = eng::Register<CarUserControl, eng::Component>("CarUserControl")
                             .Field("isControlledByAI", &CarUserControl::isControlledByAI)
                             .Field("MyFriend", &CarUserControl::MyFriend)
                             .Field("myAtlasDrawer", &CarUserControl::myAtlasDrawer)
                             .Field("playerIndex", &CarUserControl::playerIndex)
                             .Field("car_horn_path", &CarUserControl::car_horn_path)
                             .Field("RepairArrowSpriteRenderers", &CarUserControl::RepairArrowSpriteRenderers)
                             .Method("GiveControlToPlayer", &CarUserControl::GiveControlToPlayer)
                             .Method("GiveControlToAI", &CarUserControl::GiveControlToAI)
                             .Method("FadeIn", &CarUserControl::FadeIn)
                             .Method("FadeOut", &CarUserControl::FadeOut);

}  // namespace zot
