/*
 * Two riders on motorcycles chase a plane along a scrolling road and must catch it before a
 * countdown runs out. Enter hides the heroes and hands them to the minigame; from then on their
 * input reaches the bikes through ProcessInput, while Update moves the background and steps the
 * state from INTRO to PLANE_FAR and on to END or GAMEOVER. The two paths meet in playersX: rider
 * input and scroll speed both add to it, and its distance to airplaneX is the lead still to close.
 * Barrels cost ground by setting the shared scroll speed to zero. ExitFromMinigame undoes what
 * Enter changed.
 */
#include "game/minigames/level/airport/Minigame_PLANECHASE.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/InputState.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/trainchase/RollingBarrel.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {

namespace {
// Without Options the index is 1, which both GetDifficulty methods answer with their middle value.
int DifficultyIndex() { return Options::instance() ? Options::instance()->difficultyIndex() : 1; }

// v moved toward `to` by the fraction f of the gap.
eng::Vec3 Approach(const eng::Vec3& v, const eng::Vec3& to, float f) { return v + (to - v) * f; }
}  // namespace

// ---- the motorcycle ----

namespace LVL_PLANECHASE {

// The length of the stop after a barrel strike, used by Hit as the delay before the bike restarts.
// It is read anew at each strike, unlike the chase's own multiplier, which Enter reads once.
float Motorcycle::GetDifficulty() {
    switch (DifficultyIndex()) {
        case 0: return 0.25f;
        case 2: return 1.0f;
        default: return 0.5f;
    }
}

// Start and OnEnable both come here, so the first line must let a sound that is already playing go
// on. Otherwise a second engine would start and the handle to the first would be overwritten,
// leaving nothing to stop it with.
void Motorcycle::StartEngine() {
    if (brum.IsValid() && brum.GetPlaybackState() != eng::AudioPlaybackState::Stopped) return;
    brum = AudioManager::PlayEvent(kEngineSound, transform(), 1.0f, false);
    rpm = brum.GetParameter("Speed");
    pitch = brum.GetParameter("Pitch");
}

void Motorcycle::Start() { StartEngine(); }
void Motorcycle::OnEnable() { StartEngine(); }

// The handle is cleared after its release, so that UpdateSfx does nothing while the bike is
// disabled and StartEngine begins a new sound when it is enabled again.
void Motorcycle::OnDisable() {
    if (!brum.IsValid()) return;
    brum.Stop(eng::AudioStopMode::AllowFadeout);
    brum.Release();
    brum = {};
}

void Motorcycle::PlayBoth(const char* clip) {
    if (eng::SpriteAnimator* m = mAnimator.Get()) m->Play(clip);
    if (eng::SpriteAnimator* r = rAnimator.Get()) r->Play(clip);
}

// While _stopped is set, ProcessInput replaces the rider's forward input with a backward push.
// RestartAnimation ends this; it is invoked by its name, so the string has to match the method
// registered at the end of the file.
void Motorcycle::Hit() {
    PlayBoth("idleStop");
    _stopped = true;
    Invoke("RestartAnimation", GetDifficulty());
}

void Motorcycle::RestartAnimation() {
    _stopped = false;
    PlayBoth("throttle");
}

// The caller's rpm is scaled down by 250: a scroll speed of 10 gives 800 plus or minus 100, so
// "Speed" swings between 2.8 and 3.6. The pitch is passed on unscaled.
void Motorcycle::UpdateSfx(float rpmF, float pitchF) {
    if (!brum.IsValid()) return;
    rpm = rpmF / 250.0f;
    brum.SetParameter("Speed", rpm);
    pitch = pitchF;
    brum.SetParameter("Pitch", pitch);
}

// Moves the bike by the smoothed input and writes that smoothed vector back into inputState, where
// UpdateCharacter reads it for the engine pitch. Once _endAnimation is set the input is ignored,
// because EndMoveMotor then drives the bike.
void Motorcycle::ProcessInput(InputState& inputState) {
    if (_endAnimation) return;
    const float dt = eng::Time::Delta();
    if (_stopped) inputState.moveVector.x = -0.5f;
    eng::Vec3 move = inputState.moveVector;
    move.x = eng::Mathf::Clamp(move.x, -0.5f, 1.0f);
    move.z *= 0.5f;
    // Closes a part of the gap per frame, a tenth at 60 frames a second. The clamp keeps a long
    // frame from overshooting the target.
    _moveVector = Approach(_moveVector, move, eng::Mathf::Clamp01(6.0f * dt));
    eng::Transform* t = transform();
    // A steady drift of 5 units a second to the left acts against the rider. Full forward input
    // nets 20 - 5 = 15 to the right, no input loses 5, and full backward input or a stopped bike
    // falls back at 10 + 5 = 15.
    t->SetPosition(t->position() + _moveVector * (20.0f * dt) + eng::Vec3::left() * (5.0f * dt));
    // The road limits are in the parent's space, so the world position is written first and then
    // read back as a local one for clamping. The height is left as it is.
    eng::Vec3 local = t->localPosition();
    local.x = eng::Mathf::Clamp(local.x, roadMin.x, roadMax.x);
    local.z = eng::Mathf::Clamp(local.z, roadMin.z, roadMax.z);
    t->SetLocalPosition(local);
    inputState.moveVector = _moveVector;
}

// Does nothing until the end animation is on, then turns the bike toward _endRotation. The second
// animator gets the same rotation instead of its own slerp, so the two cannot drift apart.
void Motorcycle::Update() {
    if (!_endAnimation) return;
    eng::SpriteAnimator* m = mAnimator.Get();
    if (!m) return;
    const eng::Quat to = eng::Quat::Slerp(m->transform()->localRotation(), _endRotation, 10.0f * eng::Time::Delta());
    m->transform()->SetLocalRotation(to);
    if (eng::SpriteAnimator* r = rAnimator.Get()) r->transform()->SetLocalRotation(to);
}

}  // namespace LVL_PLANECHASE

// ---- the chase ----

using LVL_PLANECHASE::Motorcycle;
using LVL_TRAINCHASE::RollingBarrel;

// Divides the riders' basic gain in UpdateCharacter, so a larger value makes the chase harder:
// each rider gains about 0.67, 0.5 or 0.4 units a second before steering is counted.
float Minigame_PLANECHASE::GetDifficulty() {
    switch (DifficultyIndex()) {
        case 0: return 0.75f;
        case 2: return 1.25f;
        default: return 1.0f;
    }
}

// Turns the lead into the plane's place on screen. A lead of 0 gives 32 and a lead of 5 gives 42;
// from 7 upward the plane stays at 46, and a negative lead leaves it at 32.
float Minigame_PLANECHASE::PlaneLocalX(float lead) { return eng::Mathf::Clamp(2.0f * lead + 32.0f, 32.0f, 46.0f); }

// The plane's mark runs from 640 to 1215 as the countdown falls to 0. With a start of 100 and 60
// left it is 0.4 * 575 + 640 = 870. A start of zero or less returns 640 and avoids the division.
float Minigame_PLANECHASE::PlaneTickX(float startCountDown, float countdown) {
    if (startCountDown <= 0.0f) return 640.0f;
    return (startCountDown - countdown) / startCountDown * 575.0f + 640.0f;
}

// Takes the heroes out of normal play or puts them back. Drawer, state and nav agent must be
// switched as a set in both directions; a step added to one branch needs its counterpart in the
// other.
void Minigame_PLANECHASE::SwitchHeroes(bool toChase) {
    for (Character* hero : {Quab(), Orvanel()}) {
        if (!hero) continue;
        if (toChase) {
            if (CharacterDrawer* d = hero->drawer.Get()) d->Toggle(false);
            if (hero->stateMachine)
                if (auto* st = hero->stateMachine->ChangeState<CharacterState_MINIGAME>()) st->minigame = this;
            // The agent is off during the chase because SetCharactersOnSpawnPointsOnEnd writes the
            // heroes' positions directly.
            hero->ToggleNavMeshAgent(false);
            // The riders' sticks are the chase's: an item before it may have taken them away.
            if (IInput* in = hero->commander ? hero->commander->input() : nullptr) in->SetActive(true);
        } else {
            if (CharacterDrawer* d = hero->drawer.Get()) d->Toggle(true);
            if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
            hero->ToggleNavMeshAgent(true);
        }
    }
}

void Minigame_PLANECHASE::Enter() {
    if (MobileInputManager* touch = MobileInputManager::instance()) {
        touch->IgnoreHUDvisibility = true;
        SetActive(touch->mobileMoveButtons, true);
        const std::pair<eng::Ref<eng::Transform>, eng::Ref<eng::Transform>> arrows[] = {
            {btnUp, btnUpRef}, {btnDown, btnDownRef}, {btnLeft, btnLeftRef}, {btnRight, btnRightRef}};
        // Each button's position is saved before it is moved, since ExitFromMinigame puts the
        // buttons back from this list. Clearing it first drops entries left by an earlier entry,
        // and a button without a reference place stays where it is.
        _touchArrowsHome.clear();
        for (const auto& [button, place] : arrows) {
            if (button == nullptr || place == nullptr) continue;
            _touchArrowsHome.emplace_back(button, button->position());
            button->SetPosition(place->position());
        }
        SetActive(touch->mobileMultiTouchButtons, false);
    }
    difficultyMultiplier = GetDifficulty();
    SetActive(objToActivate, true);
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    SwitchHeroes(true);
    CameraManager* cm = CameraManager::existing();
    if (cm) cm->SetFree();
    for (auto& moto : {quabMoto, orvanelMoto})
        if (moto != nullptr) moto->minigame = this;
    if (eng::Transform* handler = cm ? cm->gameCameraHandler() : nullptr)
        handler->SetLocalPosition(_cameraFixedPosition);
    // The full time is kept because countdown itself is run down, and PlaneTickX needs both to
    // work out the share that has passed.
    _startCountDown = countdown;
    SetActive(HUDroot, true);
    LMinigame::Enter();
}

// Any sender other than Quab() steers orvanelMoto.
void Minigame_PLANECHASE::ProcessInput(Character* sender, InputState& inputState) {
    if (!sender) return;
    if (sender == Quab()) UpdateCharacter(sender, quabMoto.Get(), inputState);
    else UpdateCharacter(sender, orvanelMoto.Get(), inputState);
}

// Runs once per rider, so both riders' gains add up in the one playersX. For a CPU rider the input
// is first replaced by the steering worked out here, except during INTRO.
void Minigame_PLANECHASE::UpdateCharacter(Character* character, Motorcycle* motorcycle, InputState& inputState) {
    if (!character || !motorcycle) return;
    const float dt = eng::Time::Delta();
    if (dynamic_cast<CharacterCommander_CPU*>(character->commander.Get()) && state != MINIGAME_STATE::INTRO) {
        // The cast starts 2 units ahead of the bike and 2 above its position, and looks 10 units
        // further along the road.
        const eng::Vec3 from = motorcycle->transform()->position() + eng::Vec3::right() * 2.0f + eng::Vec3::up() * 2.0f;
        _hitInfo = eng::Physics::SphereCast(from, 1.5f, eng::Vec3::right(), 10.0f);
        eng::Vec3 d;
        if (_hitInfo) {
            const eng::GameObject* hit = _hitInfo->gameObject();
            // Despite its name this tests the lane. An obstacle at z -3 sends the rider toward
            // lower z, one at -8 toward higher z, in both cases while falling back a little.
            const bool ahead = hit && hit->transform()->position().z > -6.0f;
            const eng::Vec3 v = ahead ? eng::Vec3{0, 0, -1} : eng::Vec3{0, 0, 1};
            d = (eng::Vec3::left() * 0.6f + v * 2.0f).Normalized();
        } else {
            const float g = Game::instance() ? Game::instance()->gameStateTime() : 0.0f;
            // With a free road the forward push swings between 0.15 and 1.15 over time, so the
            // CPU's pace varies; ProcessInput cuts it off at 1.
            d = eng::Vec3::right() * (0.5f * std::cos(g) + 0.65f);
        }
        _aiMoveVector = Approach(_aiMoveVector, d, eng::Mathf::Clamp01(10.0f * dt));
        inputState.moveVector = _aiMoveVector;
    }
    // Must be read before ProcessInput overwrites the vector with its smoothed one. Because of the
    // normalizing only the direction counts, not how far the stick is pushed. At multiplier 1 a
    // rider gains 0.5 + 1/12, about 0.58 a second, steering straight forward, and about 0.42
    // steering straight back.
    const float x = inputState.moveVector.Normalized().x;
    playersX += dt * (0.5f / difficultyMultiplier + x / 12.0f);
    motorcycle->ProcessInput(inputState);
    const float t = static_cast<float>(eng::Time::Now());
    // The nested sine makes the wobble uneven, so the engine does not hum in a plain repeating
    // wave.
    const float rpmF = scrollableBGSpeed * 80.0f + std::cos(t + std::sin(4.0f * t)) * 100.0f;
    const float pitchF = inputState.moveVector.Length() * 90.0f + std::cos(t + std::sin(0.6f * t)) * 10.0f;
    motorcycle->UpdateSfx(rpmF, pitchF);
}

// Uses the smoothed lead airplaneDX, not the raw difference, so the plane glides when a strike
// changes the lead abruptly.
void Minigame_PLANECHASE::PlacePlane() {
    if (airplane == nullptr) return;
    airplane->transform()->SetLocalPosition({PlaneLocalX(airplaneDX), -0.837890625f, -0.08203125f});
}

// The HUD slides to height 79 during PLANE_FAR and to 420 in the other states, so a state change
// alone brings it in or sends it off.
void Minigame_PLANECHASE::UpdateHUD(float dt) {
    if (HUDroot == nullptr) return;
    const eng::Vec3 to = state == MINIGAME_STATE::PLANE_FAR ? eng::Vec3{0, 79, 0} : eng::Vec3{0, 420, 0};
    eng::Transform* t = HUDroot->transform();
    t->SetLocalPosition(Approach(t->localPosition(), to, eng::Mathf::Clamp01(10.0f * dt)));
}

void Minigame_PLANECHASE::ShowIn(PlayerView& view) {
    if (!entered()) return;
    for (auto [moto, hero] : {std::pair{quabMoto.Get(), Quab()}, std::pair{orvanelMoto.Get(), Orvanel()}})
        if (moto) ShowTheMount(view, *moto, hero, true);
}

void Minigame_PLANECHASE::Update() {
    if (!_entered) return;
    const float dt = eng::Time::Delta();
    UpdateHUD(dt);
    // After a strike has set the speed to 0 it climbs back to the plane's speed. The ground lost
    // on the way is about a fifth of kPlaneSpeed: at a speed of 10, roughly 2 units.
    scrollableBGSpeed += (kPlaneSpeed - scrollableBGSpeed) * eng::Mathf::Clamp01(5.0f * dt);
    if (eng::Transform* bg = scrollableBG.Get())
        bg->SetPosition(bg->position() + eng::Vec3::left() * (scrollableBGSpeed * dt));
    switch (state) {
        case MINIGAME_STATE::INTRO:
            _introTime += dt;
            // Only the plane is advanced here, which builds up the lead the riders have to close.
            // What playersX has gained from rider input meanwhile first counts in PLANE_FAR.
            airplaneX += kPlaneSpeed * dt;
            airplaneDX = airplaneX;
            PlacePlane();
            if (_introTime > kIntroTime) {
                state = MINIGAME_STATE::PLANE_FAR;
                eng::Log::Info("Plane chase: the plane is " + std::to_string(airplaneDX) + " ahead");
            }
            break;
        case MINIGAME_STATE::PLANE_FAR: {
            // Comes before playersX is advanced, so a strike in this frame already costs this
            // frame's scroll distance.
            UpdateBarrels();
            playersX += scrollableBGSpeed * dt;
            airplaneX += kPlaneSpeed * dt;
            // The shown lead follows the real one with a lag of about a second. The catch below is
            // tested on this smoothed value, so drawing level with the plane for an instant need
            // not end the chase.
            airplaneDX += (airplaneX - playersX - airplaneDX) * eng::Mathf::Clamp01(dt);
            PlacePlane();
            if (eng::Transform* plane = planeTick.Get()) {
                plane->SetLocalPosition({PlaneTickX(_startCountDown, countdown), -38.0f, 0.0f});
                // The riders' marks trail the plane's by 20 units for each unit of lead. With the
                // plane's mark at 800 and a lead of 10 they centre on 600: the bike in front goes
                // to 630, the other to 570. At equal x both take the rear place.
                const float d = eng::Mathf::Clamp(plane->localPosition().x - 20.0f * airplaneDX, 30.0f, 1200.0f);
                const float qx = quabMoto != nullptr ? quabMoto->transform()->position().x : 0.0f;
                const float ox = orvanelMoto != nullptr ? orvanelMoto->transform()->position().x : 0.0f;
                const float k = eng::Mathf::Clamp01(10.0f * dt);
                if (eng::Transform* q = quabTick.Get())
                    q->SetLocalPosition(
                        Approach(q->localPosition(), {qx > ox ? d + 30.0f : d - 30.0f, -38.0f, 0.0f}, k));
                if (eng::Transform* o = orvanelTick.Get())
                    o->SetLocalPosition(
                        Approach(o->localPosition(), {ox > qx ? d + 30.0f : d - 30.0f, -38.0f, 0.0f}, k));
            }
            countdown -= dt;
            // Tested before the catch, so if both fall in the same frame the time limit wins. The
            // break skips the rest of the case.
            if (countdown <= 0.0f) {
                if (Game* game = Game::instance()) game->GameOverState();
                state = MINIGAME_STATE::GAMEOVER;
                break;
            }
            // Repeated in each frame of PLANE_FAR and END, which holds the undrawn heroes at the
            // place where play resumes.
            SetCharactersOnSpawnPointsOnEnd();
            if (airplaneDX < 0.0f) {
                // The agents go off before END because EndMoveMotor moves the bikes by their
                // transforms and lifts them off the ground, where an agent would hold them down.
                for (auto& moto : {quabMoto, orvanelMoto})
                    if (moto != nullptr)
                        if (auto* agent = moto->GetComponent<eng::NavAgent>()) agent->SetEnabled(false);
                state = MINIGAME_STATE::END;
                eng::Log::Info("Plane chase: the plane is reached");
                StateDump::NoteMilestone("plane reached");
                AudioManager::StopMusic();
                if (CameraManager* cm = CameraManager::existing()) cm->FadeOut(2.0f);
            }
            break;
        }
        case MINIGAME_STATE::END:
            SetCharactersOnSpawnPointsOnEnd();
            EndMoveMotor(orvanelMoto.Get(), -9.0f);
            EndMoveMotor(quabMoto.Get(), -7.0f);
            _endTime += dt;
            // ExitFromMinigame disables this component. The state stays END, so without that the
            // exit would run again on the next frame.
            if (_endTime > kEndTime) {
                ExitFromMinigame();
                if (CameraManager* cm = CameraManager::existing()) cm->FadeIn(2.0f);
            }
            break;
        case MINIGAME_STATE::GAMEOVER: break;
    }
}

// Spawns a barrel every 1 to 2 seconds, then tests the live barrels against the bikes. It is
// called only in PLANE_FAR, so no strike happens in the intro or the ending.
void Minigame_PLANECHASE::UpdateBarrels() {
    const float dt = eng::Time::Delta();
    _spawnBarrelTime += dt;
    if (_spawnBarrelTime > _nextSpawnTime) {
        _spawnBarrelTime = 0.0f;
        _nextSpawnTime = eng::Random::Float(1.0f, 2.0f);
        if (!itemsToSpawn.empty() && itemSpawner != nullptr) {
            // The upper bound of Random::Int is excluded, so the list's size is the right limit
            // here.
            const eng::TemplateRef& pick =
                itemsToSpawn[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(itemsToSpawn.size())))];
            const eng::Vec3 at = itemSpawner->transform()->position();
            const float z = -static_cast<float>(eng::Random::Int(1, 10));  // a lane from -9 to -1
            const auto tpl = pick.Get();
            eng::GameObject* go = tpl ? eng::Instantiate(tpl, {at.x, at.y, z}, eng::Quat::identity()) : nullptr;
            RollingBarrel* barrel = go ? go->GetComponent<RollingBarrel>() : nullptr;
            if (barrel) {
                go->SetActive(true);
                // The subscription lets hRemoveBarrel take the barrel out of _barrels when it
                // explodes, whether or not a bike caused it.
                barrel->OnExplode.Add(this, &Minigame_PLANECHASE::hRemoveBarrel);
                _barrels.emplace_back(barrel);
                if (Game* game = Game::instance()) game->AddToBeatEmUp(go->transform());
            } else if (go) {
                eng::Log::Error("Minigame_PLANECHASE: " + pick.path() + " is no rolling barrel");
                eng::Destroy(go);
            }
        }
    }
    // Only human riders can be struck. A missing hero counts as human here, because the cast of a
    // null pointer is null, but it is sorted out below when rider stays null.
    const bool quabHuman = !dynamic_cast<CharacterCommander_CPU*>(Quab() ? Quab()->commander.Get() : nullptr);
    const bool orvanelHuman = !dynamic_cast<CharacterCommander_CPU*>(Orvanel() ? Orvanel()->commander.Get() : nullptr);
    const std::vector<eng::Ref<RollingBarrel>> pass = _barrels;  // smashed ones leave the list meanwhile
    std::vector<eng::Collider*> near;
    for (const auto& ref : pass) {
        RollingBarrel* barrel = ref.Get();
        // A barrel in the copied list may have been destroyed since the copy was made, or be
        // waiting for its destruction, and must not strike again.
        if (!barrel || barrel->gameObject()->IsDestroyPending()) continue;
        near.clear();
        eng::Physics::OverlapSphere(near, barrel->transform()->position(), RollingBarrel::kStrikeReach);
        for (eng::Collider* c : near) {
            // The search goes up through the parents, so a collider on a child object still finds
            // its bike.
            Motorcycle* owner = c ? c->gameObject()->GetComponentInParent<Motorcycle>() : nullptr;
            if (!owner) continue;
            Character* rider = nullptr;
            if (owner == quabMoto.Get() && quabHuman) rider = Quab();
            else if (owner == orvanelMoto.Get() && orvanelHuman) rider = Orvanel();
            if (!rider) continue;
            // The loop goes on after a strike, so one barrel can stop both bikes when both are
            // within reach.
            StopMoto(owner, barrel);
            if (auto* pad = dynamic_cast<Input_PLAYER*>(rider->commander ? rider->commander->input() : nullptr))
                pad->VibrateGamepad(1.0f, 1.0f, 0.1f);
        }
    }
}

// The strike's effect on the whole chase: the scroll speed is shared, so one struck bike costs
// both riders ground. The barrel may already be waiting for destruction when a second collider
// brings it here, hence the check before Destroy.
void Minigame_PLANECHASE::StopMoto(Motorcycle* motorcycle, RollingBarrel* barrel) {
    CameraServices::Shake(0.5f, 1.0f, false);
    if (motorcycle) eng::Log::Info("Plane chase: a barrel strikes " + motorcycle->gameObject()->name());
    if (barrel && !barrel->gameObject()->IsDestroyPending()) barrel->Destroy();
    if (motorcycle) motorcycle->Hit();
    scrollableBGSpeed = 0.0f;
}

// A barrel that is not in the list is ignored.
void Minigame_PLANECHASE::hRemoveBarrel(RollingBarrel* barrel) {
    auto it = std::find_if(_barrels.begin(), _barrels.end(), [&](const auto& b) { return b.Get() == barrel; });
    if (it != _barrels.end()) _barrels.erase(it);
}

// Drives one bike during END in place of rider input, without the road limits. It calls
// EndAnimation on each frame, so that method has to bear being repeated.
void Minigame_PLANECHASE::EndMoveMotor(Motorcycle* motorcycle, float z) {
    if (!motorcycle) return;
    const float dt = eng::Time::Delta();
    eng::Transform* t = motorcycle->transform();
    eng::Vec3 p = t->position() + eng::Vec3::right() * (10.0f * dt);
    t->SetPosition(p);
    const float planeX = airplane != nullptr ? airplane->transform()->localPosition().x : 0.0f;
    // The climb starts within 25 units of the plane. PLANE_FAR ends with a negative lead, which
    // leaves the plane at 32, so the bike rises once its local x is past 7.
    if (t->localPosition().x > planeX - 25.0f) t->SetPosition(t->position() + eng::Vec3::up() * (5.0f * dt));
    eng::Vec3 local = t->localPosition();
    // Each bike eases into the lane given by the caller, -9 or -7, so the two do not end up in one
    // another.
    local.z += (z - local.z) * eng::Mathf::Clamp01(2.0f * dt);
    t->SetLocalPosition(local);
    motorcycle->EndAnimation();
}

void Minigame_PLANECHASE::SetCharactersOnSpawnPointsOnEnd() {
    if (endSpawnPoint == nullptr) return;
    for (Character* hero : {Quab(), Orvanel()})
        if (hero) hero->transform()->SetPosition(endSpawnPoint->position());
}

// Reverses Enter: touch controls, HUD and heroes go back to normal play and the chase's objects
// are switched off. It is also registered by name at the end of the file.
void Minigame_PLANECHASE::ExitFromMinigame() {
    if (MobileInputManager* touch = MobileInputManager::instance()) {
        touch->IgnoreHUDvisibility = false;
        SetActive(touch->mobileMultiTouchButtons, true);
        for (auto& [button, home] : _touchArrowsHome)
            if (button != nullptr) button->SetPosition(home);
    }
    OnSuccess();
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    // The heroes are placed before SwitchHeroes turns their nav agents on again, so the agents
    // start from the final spot.
    SetCharactersOnSpawnPointsOnEnd();
    SwitchHeroes(false);
    for (auto& moto : {quabMoto, orvanelMoto}) SetActive(moto, false);
    SetActive(scrollableBG, false);
    SetActive(objToActivate, false);
    DisableLogicItem();
    SetEnabled(false);
}

// Gives each of the two player slots an indicator above the bike it rides. The bike follows from
// the slot's character, not its number, so slot 0 may well be on orvanelMoto.
void Minigame_PLANECHASE::hPlayersChanged(int /*mode*/) {
    for (int slot = 0; slot < 2; ++slot) {
        const Player& p = PlayerManager::player(slot);
        // Slots count from 0 but the templates from 1: a human in slot 0 loads
        // "HUD/HUDP1Indicator". CPU players share one template.
        const std::string path =
            p.isHuman() ? "HUD/HUDP" + std::to_string(slot + 1) + "Indicator" : std::string("HUD/HUDCPUIndicator");
        eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(path));
        auto* indicator = go ? go->GetComponent<HUDPlayerIndicator>() : nullptr;
        const bool quab = p.character == Player::CHARACTER::QUAB;
        Motorcycle* moto = quab ? quabMoto.Get() : orvanelMoto.Get();
        // The object is already in the scene by now, so it has to be destroyed when it has no
        // indicator component or there is no bike to follow.
        if (!indicator || !moto) {
            if (go) eng::Destroy(go);
            continue;
        }
        indicator->SetTarget(moto->transform());
        indicator->offset = eng::Vec3::up() * 300.0f;
    }
}

namespace {
using MS = Minigame_PLANECHASE::MINIGAME_STATE;
// The comma expression turns the registration into a value, so initializing this constant runs it
// at program start.
const bool kEnums =
    (eng::RegisterEnum<MS>(
         "Minigame_PLANECHASE.MINIGAME_STATE",
         {{"INTRO", MS::INTRO}, {"PLANE_FAR", MS::PLANE_FAR}, {"END", MS::END}, {"GAMEOVER", MS::GAMEOVER}}),
     true);

// The strings are the names by which fields and methods are looked up, so they must stay in step
// with their users, such as the Invoke call in Hit.
const auto kRegMoto = eng::Register<Motorcycle, eng::Component>("ZOT.LVL_PLANECHASE.Motorcycle")
                          .Field("mAnimator", &Motorcycle::mAnimator)
                          .Field("rAnimator", &Motorcycle::rAnimator)
                          .Field("_endRotation", &Motorcycle::_endRotation)
                          .Field("roadMin", &Motorcycle::roadMin)
                          .Field("roadMax", &Motorcycle::roadMax)
                          .Method("RestartAnimation", &Motorcycle::RestartAnimation)
                          .Method("Hit", &Motorcycle::Hit);

const auto kReg = eng::Register<Minigame_PLANECHASE, LMinigame>("Minigame_PLANECHASE")
                      .Field("quabMoto", &Minigame_PLANECHASE::quabMoto)
                      .Field("orvanelMoto", &Minigame_PLANECHASE::orvanelMoto)
                      .Field("scrollableBG", &Minigame_PLANECHASE::scrollableBG)
                      .Field("scrollableBGSpeed", &Minigame_PLANECHASE::scrollableBGSpeed)
                      .Field("_cameraFixedPosition", &Minigame_PLANECHASE::_cameraFixedPosition)
                      .Field("itemsToSpawn", &Minigame_PLANECHASE::itemsToSpawn)
                      .Field("itemSpawner", &Minigame_PLANECHASE::itemSpawner)
                      .Field("airplane", &Minigame_PLANECHASE::airplane)
                      .Field("airplaneX", &Minigame_PLANECHASE::airplaneX)
                      .Field("countdown", &Minigame_PLANECHASE::countdown)
                      .Field("HUDroot", &Minigame_PLANECHASE::HUDroot)
                      .Field("quabTick", &Minigame_PLANECHASE::quabTick)
                      .Field("orvanelTick", &Minigame_PLANECHASE::orvanelTick)
                      .Field("planeTick", &Minigame_PLANECHASE::planeTick)
                      .Field("endSpawnPoint", &Minigame_PLANECHASE::endSpawnPoint)
                      .Field("objToActivate", &Minigame_PLANECHASE::objToActivate)
                      .Field("btnLeftRef", &Minigame_PLANECHASE::btnLeftRef)
                      .Field("btnRightRef", &Minigame_PLANECHASE::btnRightRef)
                      .Field("btnUpRef", &Minigame_PLANECHASE::btnUpRef)
                      .Field("btnDownRef", &Minigame_PLANECHASE::btnDownRef)
                      .Field("btnUp", &Minigame_PLANECHASE::btnUp)
                      .Field("btnDown", &Minigame_PLANECHASE::btnDown)
                      .Field("btnRight", &Minigame_PLANECHASE::btnRight)
                      .Field("btnLeft", &Minigame_PLANECHASE::btnLeft)
                      .Method("ExitFromMinigame", &Minigame_PLANECHASE::ExitFromMinigame);
}  // namespace

}  // namespace zot
