/*
 * Reads the player's input for the chase car. FixedUpdate turns steering and throttle into the
 * car's Move, while Update judges the repair arrows, completes a repair and sounds the horn; both
 * stand still behind the pause menu. The arrows must be released in the order of
 * RepairCommandList, with iRepair as the position reached. A finished row repairs the car, and a
 * wrong arrow damages it and starts a new list. FadeOut and FadeIn call each other through Blink
 * to make an AI-driven car pulse until the race is finished.
 */
#include "game/vehicles/chase/CarHornsUserControl.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/DuneBugged_RaceState.h"

namespace zot {
namespace {

using Phase = DuneBugged_RaceState::RacePhase;
using Command = CarUserControl::RepairCommandListType;

void OneShot(const char* path, eng::GameObject* on) { AudioManager::PlayOneShot(path, on); }

}  // namespace

void CarHornsUserControl::Start() {
    m_Car = eng::Ref<CarController>(GetComponent<CarController>());
    PlayerManager::Setup();
    // One player fills both roles here, so the driver also presses the repair arrows. Setup comes
    // first, as the player is looked up right after it.
    playerOne = playerTwo = &PlayerManager::player(playerIndex);
    // The street's car takes the race's steering, throttle, horn and arrows from every pad.
    for (eng::InputPlayer* p : eng::Input::Players())
        if (p) p->SetMapsEnabled(true, "DuneBuggy");
    eng::Log::Info("Init");
    InitCommandList();
}

void CarHornsUserControl::FixedUpdate() {
    CarController* car = m_Car.Get();
    eng::InputPlayer* p = rePlayerOne();
    if (!car || !p || GameState_PAUSE::IsUp()) return;
    float s = p->GetAxis("SteeringX");
    float a = p->GetAxis("AcceleratorY");
    if (TouchControls()) {
        // On the street the up and down arrows steer across the lanes, right and left give gas and brake.
        const eng::Vec3 arrows = TouchArrows();
        s = arrows.z;
        a = arrows.x;
    }
    // The hint stays up until the first throttle input of either sign, then goes for good. The
    // test uses the raw value, before ScaledThrottle changes it.
    if (isDumb) {
        if (a == 0.0f) {
            if (eng::GameObject* hint = gamepadTriggerHint.Get()) hint->SetActive(true);
        } else {
            isDumb = false;
            if (eng::GameObject* hint = gamepadTriggerHint.Get()) hint->SetActive(false);
        }
    }
    a = ScaledThrottle(a);
    // The same signed value goes in as both throttle and footbrake; handbrake and nitro are unused
    // on the street.
    car->Move(s, a, a, 0.0f, false);
}

// Returns false only when the row is already complete, which tells Update to stop judging. A wrong
// arrow still returns true, so another arrow released in the same frame is judged as well.
bool CarHornsUserControl::JudgeRepairPress(Command pressed) {
    if (iRepair >= static_cast<int>(RepairCommandList.size())) return false;
    if (RepairCommandList[static_cast<std::size_t>(iRepair)] == pressed) {
        // There may be fewer sprites than commands; the press counts even when there is no arrow
        // to shrink.
        if (static_cast<std::size_t>(iRepair) < RepairArrowSpriteRenderers.size())
            if (eng::GameObject* arrow = RepairArrowSpriteRenderers[static_cast<std::size_t>(iRepair)].Get())
                eng::Tweens::Scale(arrow->transform(), eng::Vec3{0, 0, 0}, 0.5f);
        ++iRepair;
        // Sent after the increment, so the first correct arrow passes 1, the second 2 and so on.
        PlayRepairEvent(static_cast<float>(iRepair));
        return true;
    }
    if (DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance())
        race->DamagePlayerCar(eng::Random::Float(0.1f, 0.5f));
    OneShot(kBuggyFail, gameObject());
    ShakeArrows();
    InitCommandList();
    return true;
}

void CarHornsUserControl::FinishRepairFrame() {
    // Equal means that every command was matched: with four commands, iRepair is 4 after the last
    // one.
    if (iRepair != static_cast<int>(RepairCommandList.size())) return;
    if (DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance()) race->RepairPlayerCar(1.0f);
    OneShot(kBuggyFix, gameObject());
    iRepair = 0;
    InitCommandList();
}

void CarHornsUserControl::ShakeArrows() {
    if (RepairArrowSpriteRenderers.empty() || !RepairArrowSpriteRenderers.front().Get()) return;
    // The arrows' common parent is shaken, so the row moves as one. The first arrow stands for all
    // of them.
    eng::Transform* row = RepairArrowSpriteRenderers.front()->transform()->parent();
    if (!row) return;
    // The row may be destroyed before the shake ends, so the callback holds a checked reference
    // instead of the raw pointer.
    eng::Ref<eng::Transform> back(row);
    eng::Tweens::ShakePosition(row, 0.75f, 10.0f, 10, 90.0f, false, true).OnComplete([back] {
        if (eng::Transform* t = back.Get()) t->SetLocalPosition({0, 0, 0});
    });
}

// The instance is kept in horn from press to release, since the sound has to be stopped by hand.
// The validity check covers a release that had no press before it.
void CarHornsUserControl::Honk(eng::InputPlayer* p) {
    if (HornDown(p)) {
        horn = eng::Audio::GetEvent(car_horn_path).CreateInstance();
        AudioManager::Follow(horn, transform());
        horn.Start();
        // Only the press makes a car answer, not the holding of the horn, and there may be no car
        // to answer.
        if (Chase_Car* car = Chase_Car::HonkedAt(transform()->position())) car->BeepBeep();
    }
    if (HornUp(p) && horn.IsValid()) {
        horn.Stop(eng::AudioStopMode::Immediate);
        horn.Release();
    }
}

void CarHornsUserControl::Update() {
    eng::InputPlayer* p = rePlayerTwo();
    if (!p || GameState_PAUSE::IsUp()) return;
    const std::pair<const char*, Command> arrows[] = {
        {"Up", Command::UP}, {"Down", Command::DOWN}, {"Right", Command::RIGHT}, {"Left", Command::LEFT}};
    // Arrows released in the same frame are judged in this order: Up, Down, Right, Left.
    for (const auto& [action, command] : arrows)
        if (p->GetButtonUp(action) && !JudgeRepairPress(command)) break;
    // Runs after the arrows, so the last correct one completes the repair in the same frame.
    FinishRepairFrame();
    Honk(rePlayerOne());
}

// Before the finish each fade starts the other when it ends, so alpha swings between 0.25 and
// 0.75, taking 0.35 s each way. Once the race is finished, the next call goes to the base class
// and the swing ends.
void CarHornsUserControl::FadeOut() {
    if (DuneBugged_RaceState::RaceStatus == Phase::FINISH) return CarUserControl::FadeOut();
    Blink(0.25f, &CarHornsUserControl::FadeIn);
}

void CarHornsUserControl::FadeIn() {
    if (DuneBugged_RaceState::RaceStatus == Phase::FINISH) return CarUserControl::FadeIn();
    Blink(0.75f, &CarHornsUserControl::FadeOut);
}

void CarHornsUserControl::Blink(float alpha, void (CarHornsUserControl::*then)()) {
    eng::Renderer* r = myAtlasDrawer.Get();
    // Returning here also breaks the chain: a car no longer driven by AI is not faded again until
    // something calls a fade anew.
    if (!isControlledByAI || !r || !r->material()) return;
    eng::Ref<CarHornsUserControl> self(this);
    eng::Material* m = r->material();
    twFade = eng::Tweens::To<float>(
                 eng::Ref<eng::Object>(r), [m] { return m->GetColor("_Color").a; },
                 [m](const float& a) {
                     // The colour is read afresh at each step and only its alpha replaced, so a
                     // tint set meanwhile survives.
                     eng::Color c = m->GetColor("_Color");
                     c.a = a;
                     m->SetColor("_Color", c);
                 },
                 alpha, 0.35f)
                 .OnComplete([self, then] {
                     // The control may be gone when the tween ends; the chain then simply stops.
                     if (CarHornsUserControl* me = self.Get()) (me->*then)();
                 });
}

static const auto kReg = eng::Register<CarHornsUserControl, CarUserControl>("CarHornsUserControl")
                             .Field("gamepadTriggerHint", &CarHornsUserControl::gamepadTriggerHint);

}  // namespace zot
