/*
 * Drives electric cubes that rise, shock whoever touches them, sink and rest, while a manager
 * keeps a limited number of them going. A cube moves from ACTIVATION to DAMAGER, with a detour
 * through HIT on contact, then to DEACTIVATION and COOLDOWN; timed routines run on the Game make
 * most of these steps, and Update ends the shocking time. After the rest the cube reports to
 * CubeAvailable, which returns it to the idle list and may start a random one. The manager moves
 * each cube between electricCubes and currentCubes, so a running cube cannot be picked twice.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_ElectricCubes.h"

#include <algorithm>

#include "engine/core/FieldCaps.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

using Cube = LVL09_MILITARYBASE_ElectricCube;
using Manager = LVL09_MILITARYBASE_ElectricCubesManager;

// ---- the cube ----

eng::Vec3 Cube::GetPosition() { return transform()->position(); }

void Cube::Awake() {
    SetActive(obstacle, false);
    if (damagerCollider) SetActive(damagerCollider->gameObject(), false);
    if (!cubeEvt.empty()) {
        // The sound is created once and stopped at once; ActivationCR starts this same instance on
        // each rise, and OnDestroy releases it.
        _cubeSfx = AudioManager::PlayEvent(cubeEvt, transform(), 1.0f, false);
        AudioManager::Follow(_cubeSfx, transform());
        if (_cubeSfx.IsValid()) _cubeSfx.Stop(eng::AudioStopMode::Immediate);
    }
}

void Cube::OnDestroy() {
    if (_cubeSfx.IsValid()) {
        _cubeSfx.Stop(eng::AudioStopMode::Immediate);
        _cubeSfx.Release();
    }
}

// Frames divided by frame rate: 12 frames at 24 per second last 0.5 seconds. A missing clip or a
// rate of zero gives 0, so the steps that wait for an animation go straight on.
float Cube::ClipLength(const std::string& clip) const {
    const eng::SpriteAnimator* a = cube.Get();
    const eng::SpriteClip* c = a && !clip.empty() ? a->GetClipByName(clip) : nullptr;
    return c && c->fps > 0.0f ? float(c->frameCount()) / c->fps : 0.0f;
}

void Cube::Play(const std::string& clip) {
    if (eng::SpriteAnimator* a = cube.Get(); a && !clip.empty()) a->Play(clip);
}

// The Game runs the routines, so one can outlast its cube; that is why they test self after their
// waits.
void Cube::Run(eng::Routine r) {
    if (Game* g = Game::existing()) g->StartRoutine(std::move(r));
}

void Cube::SetActivation() {
    _state = CUBE_STATE::ACTIVATION;
    Run(ActivationCR(this));
}

// The activation clip plays as a warning before anything blocks the way. The obstacle appears when
// the raise begins, but the damager comes on only in SetDamager, once the raise clip has run out.
eng::Routine Cube::ActivationCR(eng::Ref<Cube> self) {
    co_await Game::WaitForSecondsWithPause(self->startTime);
    if (!self) co_return;
    self->Play(self->activationAnim);
    if (self->_cubeSfx.IsValid()) {
        self->_cubeSfx.SetParameter("Damager", 0.0f);
        self->_cubeSfx.Start();
    }
    co_await Game::WaitForSecondsWithPause(self->activationTime);
    if (!self) co_return;
    SetActive(self->obstacle, true);
    self->Play(self->raiseAnim);
    if (self->_cubeSfx.IsValid()) self->_cubeSfx.SetParameter("Damager", 1.0f);
    co_await Game::WaitForSecondsWithPause(self->ClipLength(self->raiseAnim));
    if (!self) co_return;
    self->SetDamager();
}

void Cube::SetDamager() {
    _state = CUBE_STATE::DAMAGER;
    // The shocking time is reset here and not on the return from a hit, so each rise gets one
    // damagerTime in total.
    _t = 0.0f;
    Play(activeAnim);
    if (damagerCollider) SetActive(damagerCollider->gameObject(), true);
}

void Cube::Update() {
    // The clock runs in DAMAGER only, so _t holds its value during HIT for HitCR to use.
    if (_state != CUBE_STATE::DAMAGER) return;
    _t += eng::Time::Delta();
    if (_t > damagerTime) SetDeactivation();
}

void Cube::OnTriggerEnter(eng::Collider* other) {
    if (_state != CUBE_STATE::DAMAGER || !other) return;
    eng::GameObject* o = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    Character* c = o->GetComponent<Character>();
    if (!c) return;
    // An ignorable character takes no hit but still discharges the cube, since SetHit follows
    // either way. Leaving DAMAGER there also makes further contacts count for nothing during the
    // discharge.
    if (!c->IsIgnorable() && c->commander) c->commander->ProcessHit(this, {1, 1, 1}, DamagerHitType::ENVIRONMENTAL);
    SetHit();
}

void Cube::SetHit() {
    _state = CUBE_STATE::HIT;
    if (!hitEvt.empty()) AudioManager::PlayOneShot(hitEvt, gameObject());
    Play(dischargeAnim);
    Run(HitCR(this));
}

eng::Routine Cube::HitCR(eng::Ref<Cube> self) {
    if (self->syncHit) {
        // A synchronised cube stays discharged for the rest of its time and sinks when it would
        // have without the hit. With a damagerTime of 3 and a hit at _t = 1 it waits 2 seconds
        // more; otherwise a discharge of 0.5 seconds would delay the sinking to 3.5. The state
        // stays HIT meanwhile, so Update cannot start a second deactivation.
        co_await Game::WaitForSecondsWithPause(self->damagerTime - self->_t);
        if (self) self->SetDeactivation();
        co_return;
    }
    co_await Game::WaitForSecondsWithPause(self->ClipLength(self->dischargeAnim));
    if (!self) co_return;
    // The shocking time goes on from where it stood: the discharge does not count.
    self->_state = CUBE_STATE::DAMAGER;
    self->Play(self->activeAnim);
}

// The damager goes off before the cube sinks, while the obstacle goes on blocking until the
// descend clip has run out in DeactivationCR.
void Cube::SetDeactivation() {
    _state = CUBE_STATE::DEACTIVATION;
    if (damagerCollider) SetActive(damagerCollider->gameObject(), false);
    Play(descendAnim);
    if (_cubeSfx.IsValid()) _cubeSfx.Stop(eng::AudioStopMode::AllowFadeout);
    Run(DeactivationCR(this));
}

eng::Routine Cube::DeactivationCR(eng::Ref<Cube> self) {
    co_await Game::WaitForSecondsWithPause(self->ClipLength(self->descendAnim));
    if (!self) co_return;
    SetActive(self->obstacle, false);
    self->SetCooldown();
}

void Cube::SetCooldown() {
    _state = CUBE_STATE::COOLDOWN;
    Run(CooldownCR(this));
}

eng::Routine Cube::CooldownCR(eng::Ref<Cube> self) {
    co_await Game::WaitForSecondsWithPause(self->cooldownTime);
    if (!self) co_return;
    // The state stays COOLDOWN until the manager picks the cube again; without a manager it rests
    // until SetActivation is called.
    if (Manager* m = Manager::instance()) m->CubeAvailable(self.Get());
}

// ---- the manager ----

Manager* Manager::instance() {
    if (Manager* m = _instance.Get()) return m;
    // Covers a call made before the manager's Awake, or after the stored one has gone.
    _instance = eng::World::FindFirst<Manager>();
    return _instance.Get();
}

void Manager::Awake() { _instance = this; }

void Manager::OnDestroy() {
    // Clears the pointer only if it is this manager's own, so a successor that has already
    // registered itself is kept.
    if (_instance.Get() == this) _instance = nullptr;
}

void Manager::Start() {
    // Without random delays the cubes start together, and syncHit stops a hit from putting one out
    // of step. This must come before StartRandomCubes, which moves cubes out of the list walked
    // here.
    if (!randomDelay)
        for (const auto& c : electricCubes)
            if (Cube* cube = c.Get()) cube->syncHit = true;
    StartRandomCubes();
}

void Manager::StartRandomCubes() {
    // The random delay of up to 2 seconds spreads the first starts only; later ones from
    // CubeAvailable use 0. Calls beyond the number of idle cubes return without effect.
    for (int i = 0; i < maxCubes; ++i) ActivateRandomCube(randomDelay ? eng::Random::Float(0.0f, 2.0f) : 0.0f);
}

void Manager::ActivateRandomCube(float startDelay) {
    if (electricCubes.empty()) return;
    // The upper bound is taken as exclusive: 3 idle cubes give index 0, 1 or 2. The empty list has
    // been ruled out above.
    const std::size_t i = std::size_t(eng::Random::Int(0, int(electricCubes.size())));
    const eng::Ref<Cube> picked = electricCubes[i];
    electricCubes.erase(electricCubes.begin() + std::ptrdiff_t(i));
    currentCubes.push_back(picked);
    if (Cube* c = picked.Get()) {
        c->startTime = startDelay;
        c->SetActivation();
    }
}

void Manager::CubeAvailable(Cube* cube) {
    if (!cube) return;
    const auto at = std::find(currentCubes.begin(), currentCubes.end(), eng::Ref<Cube>(cube));
    // A cube that is not listed as running is ignored, which keeps a repeated report from entering
    // it twice in the idle list.
    if (at == currentCubes.end()) return;
    currentCubes.erase(at);
    // The cube goes back before the next pick, so it may be drawn again at once; with a single
    // cube it has to be. With maxCubes 2 and two running, one report leaves 1, and one new start
    // brings it back to 2.
    electricCubes.emplace_back(cube);
    if (int(currentCubes.size()) < maxCubes) ActivateRandomCube(0.0f);
}

struct CubesStatics {
    static void Reset() { Manager::_instance = nullptr; }
};
// The comma expression registers the reset during static initialisation and leaves true as the
// value to store.
static const bool kStatics = (eng::Statics::Register(&CubesStatics::Reset), true);

// The states are registered by name, so each new one needs its entry here.
static const bool kRegState = (eng::RegisterEnum<Cube::CUBE_STATE>("LVL09_MILITARYBASE_ElectricCube.CUBE_STATE",
                                                                   {{"COOLDOWN", Cube::CUBE_STATE::COOLDOWN},
                                                                    {"ACTIVATION", Cube::CUBE_STATE::ACTIVATION},
                                                                    {"DAMAGER", Cube::CUBE_STATE::DAMAGER},
                                                                    {"DEACTIVATION", Cube::CUBE_STATE::DEACTIVATION},
                                                                    {"HIT", Cube::CUBE_STATE::HIT}}),
                               true);
static const auto kRegCube = eng::Register<Cube, eng::Component>("LVL09_MILITARYBASE_ElectricCube")
                                 .Field("cube", &Cube::cube)
                                 .Field("damagerCollider", &Cube::damagerCollider)
                                 .Field("obstacle", &Cube::obstacle)
                                 .Field("damage", &Cube::damage)
                                 .Field("startTime", &Cube::startTime)
                                 .Field("cooldownTime", &Cube::cooldownTime)
                                 .Field("activationTime", &Cube::activationTime)
                                 .Field("damagerTime", &Cube::damagerTime)
                                 .Field("activationAnim", &Cube::activationAnim)
                                 .Field("raiseAnim", &Cube::raiseAnim)
                                 .Field("descendAnim", &Cube::descendAnim)
                                 .Field("activeAnim", &Cube::activeAnim)
                                 .Field("dischargeAnim", &Cube::dischargeAnim)
                                 .Field("hitEvt", &Cube::hitEvt)
                                 .Field("cubeEvt", &Cube::cubeEvt)
                                 .Field("syncHit", &Cube::syncHit)
                                 .Method("SetActivation", &Cube::SetActivation)
                                 .Method("SetDamager", &Cube::SetDamager)
                                 .Method("SetHit", &Cube::SetHit)
                                 .Method("SetDeactivation", &Cube::SetDeactivation)
                                 .Method("SetCooldown", &Cube::SetCooldown);
// currentCubes is left out, as it is filled only while the manager runs.
static const auto kRegManager = eng::Register<Manager, eng::Component>("LVL09_MILITARYBASE_ElectricCubesManager")
                                    .Field("electricCubes", &Manager::electricCubes)
                                    .Field("maxCubes", &Manager::maxCubes)
                                    .Field("randomDelay", &Manager::randomDelay)
                                    .Method("StartRandomCubes", &Manager::StartRandomCubes)
                                    .Method("ActivateRandomCube", &Manager::ActivateRandomCube);
// Cubes started per round, one call each.
static const bool kCaps = eng::CapField("LVL09_MILITARYBASE_ElectricCubesManager", "maxCubes", 1000);

}  // namespace zot
