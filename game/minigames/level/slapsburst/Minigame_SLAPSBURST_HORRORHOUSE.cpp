/*
 * Runs the funfair brawl from step-up to result. OnStart picks the difficulty and starts a routine
 * for the hero, which moves the camera, locks and fades the hero, prepares the bar and the fight
 * loop, and only then opens the input. From there presses go through SlapFrame while Update checks
 * the bar, both held back by canProcessInput. Win hands OnEndAnimation to WinAttempt; Fail goes to
 * PunchBothOut instead.
 */
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_HORRORHOUSE.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundEmitter.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/devtools/StateDump.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/HUDButtonMG.h"

namespace zot {

using namespace slapsburst;
using Horror = Minigame_SLAPSBURST_HORRORHOUSE;

void Horror::OnStart(Character* hero) {
    if (!hero) return;
    // Has to come before the routine starts, which passes difficulty on to the bar's Init.
    difficulty = Minigame_SLAPSBURST::GetDifficulty(difficultyMultiplier);
    if (Game::exists()) Game::instance()->StartRoutine(OnStartAnimation(hero));
    eventEmitter = gameObject()->GetComponentInChildren<SoundEmitter>(true);
}

eng::Routine Horror::OnStartAnimation(eng::Ref<Character> heroRef) {
    // The waits below span many frames, in which the game or the hero can go away. Both references
    // are therefore tested again after each co_await, before a member or the hero is touched.
    eng::Ref<Horror> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    canProcessInput = false;
    StepUp(hero, StepBackTowards(hero, ZoneOrPartnersZone(*this, hero)));
    // With both heroes in play only Quab's routine takes the camera, so the other one can't
    // overwrite previousArea after the area has been cleared.
    if (hero == Quab() || !isQuabNeeded)
        if (CameraManager* cm = CameraManager::existing()) {
            previousArea = cm->GetArea();
            cm->SetArea(nullptr);
            cm->FollowObjects({}, 1.0f);
            // The view is an offset from the item: at (100, 0, 50) the default rideView sends the
            // camera to (325, 4, 55) in two seconds.
            if (eng::Transform* cam = cm->gameCameraHandler())
                eng::Tweens::Move(cam, transform()->position() + rideView, 2.0f);
        }
    LockIntoGame(hero, this);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeOut();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    Play(hero, CharacterAnimation::IDLE);
    if (MinigameSlapsBurstSlider* bar = slapsSlider.Get()) bar->Init(difficulty);
    slapburstSound = std::make_unique<Minigame_SLAPSBURST_SoundFX>(FIGHT_LOOP, slapsSlider.Get());
    // Opened last, a second after the step-up, so that Update and the presses find the bar and the
    // sound ready.
    canProcessInput = true;
    ShowButtons();
}

void Horror::QuabInputEvent(InputState& input) {
    SlapFrame(*this, input, true, [this](int) { PlayAt(FIGHT_HIT, transform()->position()); });
}

void Horror::OrvanelInputEvent(InputState& input) {
    SlapFrame(*this, input, false, [this](int) { PlayAt(FIGHT_HIT, transform()->position()); });
}

void Horror::HitEnemy() { GruntHit(transform()->position()); }

// The emitter's "Destroy" follows the knock-outs in sixes, as in the arcade.
void Horror::ThrowEnemy() {
    if (eng::GameObject* ride = HorrorHouse.Get()) eng::Registry::CallOnObject(*ride, "EnableEnemy");
    // Integer division on the count before this knock-out: the first six send 0, the seventh to
    // twelfth send 1.
    if (SoundEmitter* emitter = eventEmitter.Get())
        emitter->SetParameter("Destroy", static_cast<float>(enemyThrowed / 6));
    ++enemyThrowed;
}

void Horror::Update() {
    if (!canProcessInput) return;
    PauseIfNoJoystick();
    if (slapburstSound) slapburstSound->SetSlapsStage();
    CheckBar(*this);
}

void Horror::Win() {
    eng::Log::Info(gameObject()->name() + ": the brawl is won");
    StateDump::NoteMilestone(gameObject()->name() + ": brawl won");
    SetZones(false);
    WinAttempt(*this, [this](Character* h) { return OnEndAnimation(h); });
    if (slapburstSound) slapburstSound->End();
}

eng::Routine Horror::OnEndAnimation(eng::Ref<Character> /*hero*/) {
    eng::Ref<Horror> self(this);
    // Stops Update from checking the decided bar again during the wait.
    canProcessInput = false;
    co_await Game::WaitForSecondsWithPause(0.25f);
    if (!self) co_return;
    EndMinigame();
    // Read after EndMinigame, which may have changed the state; input opens again only if the game
    // goes on.
    canProcessInput = state != MinigameState::END;
}

void Horror::OnEnd(Character* hero) { BackToPlay(hero); }

void Horror::Fail() {
    eng::Log::Info(gameObject()->name() + ": the brawl is lost");
    SetZones(false);
    LoseAttempt(*this);
    // The difficulty is passed as a member pointer because each brawl class declares its own;
    // SlapsburstBrawl has none.
    PunchBothOut(this, [this] { return FistsPunchOut(*this, &Horror::difficulty); });
}

static const auto kReg = eng::Register<Horror, SlapsburstBrawl>("Minigame_SLAPSBURST_HORRORHOUSE")
                             .Field("HorrorHouse", &Horror::HorrorHouse)
                             .Field("vagoncino", &Horror::vagoncino)
                             .Field("minigameEnemy", &Horror::minigameEnemy)
                             .Field("quabTrigger", &Horror::quabTrigger)
                             .Field("orvanelTrigger", &Horror::orvanelTrigger)
                             .Field("difficultyMultiplier", &Horror::difficultyMultiplier)
                             .Field("rideView", &Horror::rideView);

}  // namespace zot
