/*
 * Runs a brawl whose heroes stay hidden while their button presses feed a shared bar. A start
 * routine places and locks a hero, then InGame sets up the bar and opens input through
 * canProcessInput. From then on the input events go through Slaps, which reports hits and
 * knock-outs to the bar, while MinigameUpdate has CheckWin read that same bar. A full bar leads
 * through Win to OnEndAnimation and EndMinigame; an empty one resets the bar and the points, and
 * the brawl goes on.
 */
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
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
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/HUDButtonMG.h"

namespace zot {

using namespace slapsburst;

// ---------------------------------------------------------------- the brawl's loop

Minigame_SLAPSBURST_SoundFX::Minigame_SLAPSBURST_SoundFX(const std::string& slapburstFx,
                                                         MinigameSlapsBurstSlider* slider)
    : minigameSlider(slider) {
    // Without a camera manager or its handler the loop is placed at the world origin.
    eng::Vec3 at{};
    if (CameraManager* cm = CameraManager::existing())
        if (eng::Transform* holder = cm->gameCameraHandler()) at = holder->position();
    eventInstance = AudioManager::PlayEvent(slapburstFx, at, 1.0f);
    eventInstance.Start();
}

Minigame_SLAPSBURST_SoundFX::~Minigame_SLAPSBURST_SoundFX() {
    if (!eventInstance.IsValid()) return;
    eventInstance.Stop(eng::AudioStopMode::AllowFadeout);
    eventInstance.Release();
}

// Lower bounds are inclusive: 19.9 gives stage 1, exactly 20 gives 2. Values below 0 fall into
// stage 1 and values above 100 into stage 5, so no clamping is needed.
int Minigame_SLAPSBURST_SoundFX::StageFor(float p) {
    if (p < 20.0f) return 1;
    if (p < 40.0f) return 2;
    if (p < 60.0f) return 3;
    if (p < 80.0f) return 4;
    return 5;
}

// If the bar is gone, the event keeps the last stage it was given.
void Minigame_SLAPSBURST_SoundFX::SetSlapsStage() {
    if (MinigameSlapsBurstSlider* bar = minigameSlider.Get())
        eventInstance.SetParameter("Stage", static_cast<float>(StageFor(bar->Percentage())));
}

void Minigame_SLAPSBURST_SoundFX::End() {
    eventInstance.SetParameter("Stage", 6.0f);
    eventInstance.Release();
}

// ---------------------------------------------------------------- the rules

int Minigame_SLAPSBURST::GetDifficulty(float multiplier) {
    // With no options object the middle level is used.
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    // A level outside 0 to 2 gives a count of 0.
    int count = level == 0 ? enemyCountEASY : level == 1 ? enemyCountMID : level == 2 ? enemyCountHARD : 0;
    // Both steps cut off the fraction. On the middle level with a computer-driven hero, 28 * 0.65
    // = 18.2 becomes 18, and a multiplier of 1.5 then gives 27.
    if (EitherHeroCpu()) count = static_cast<int>(static_cast<float>(count) * 0.65f);
    return static_cast<int>(static_cast<float>(count) * multiplier);
}

void Minigame_SLAPSBURST::Execute() {
    SlapsburstMinigame::Execute();
    // A direct start reports both heroes ready at once, so nobody has to walk into a zone.
    if (directExecute) {
        PlayerReady(Quab());
        PlayerReady(Orvanel());
    }
}

void Minigame_SLAPSBURST::OnStart(Character* hero) {
    if (!hero) return;
    // The two numbers start equal but serve different ends: difficulty sizes the bar in Init and
    // Reset, while enemyCount is the target CheckWin uses when there is no bar.
    difficulty = enemyCount = GetDifficulty(difficultyMultiplier);
    if (Game::exists()) Game::instance()->StartRoutine(directExecute ? OnDirectStart(hero) : OnStartAnimation(hero));
}

void Minigame_SLAPSBURST::InGame(Character* hero) {
    Play(hero, CharacterAnimation::IDLE);
    // The heavy hero's sequence sets the game up; in a game without him, the agile hero's does.
    if (hero == Quab() || !isQuabNeeded) {
        if (MinigameSlapsBurstSlider* bar = slapsSlider.Get()) bar->Init(difficulty);
        ShowButtons();
    }
    // Set last in this sequence: once it is true, MinigameUpdate runs CheckWin, which takes a bar
    // at 0 or below as a loss.
    canProcessInput = true;
}

// The walk-in start. The game and the hero are held through refs and tested again after each wait,
// because either may be destroyed while the routine is suspended.
eng::Routine Minigame_SLAPSBURST::OnStartAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Minigame_SLAPSBURST> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    // Input stays closed until InGame opens it at the end of the sequence.
    canProcessInput = false;
    StepUp(hero, StepBackTowards(hero, ZoneOrPartnersZone(*this, hero)));
    LockIntoGame(hero, this);
    OnEnterMove();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeOut();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    InGame(hero);
}

// The counterpart of OnStartAnimation without the walk: the hero is put on the spot and his drawer
// is switched off instead of faded. Both routines end in InGame.
eng::Routine Minigame_SLAPSBURST::OnDirectStart(eng::Ref<Character> heroRef) {
    eng::Ref<Minigame_SLAPSBURST> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    canProcessInput = false;
    hero->ToggleIgnorable(true);
    hero->ToggleNavMeshAgent(false);
    LockIntoGame(hero, this);
    KeepInView(hero, false);
    // An item with no teleport point uses its own position, the same fallback as HitSoundAt.
    hero->transform()->SetPosition(teleportPoint ? teleportPoint->position() : transform()->position());
    if (CharacterDrawer* d = hero->drawer.Get()) d->Toggle(false);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    // The camera fade adds its own half second, so input opens after 1.0 s instead of 0.5 s.
    if (FadeOnExecute) {
        if (CameraManager* cm = CameraManager::existing()) cm->FadeIn(0.5f);
        co_await Game::WaitForSecondsWithPause(0.5f);
        if (!self || !(hero = heroRef.Get())) co_return;
    }
    InGame(hero);
}

eng::Vec3 Minigame_SLAPSBURST::HitSoundAt() const {
    return teleportPoint ? teleportPoint->position() : transform()->position();
}

// Shared by both heroes' input events. The counter and the points come in by reference, so each
// hero keeps his own tally, while the bar and enemyThrowed are common to both. CountSlaps gets one
// callback for a hit and one for a knock-out, with hitToKillAnEnemy as the threshold.
void Minigame_SLAPSBURST::Slaps(InputState& input, Character* hero, int& counter, float& points,
                                const std::string& light, const std::string& medium, bool quab) {
    MinigameSlapsBurstSlider* bar = slapsSlider.Get();
    CountSlaps(
        input, counter, points, hitToKillAnEnemy,
        [&](int button) {
            HitEnemy();
            // The bar may be missing; hits and knock-outs still count then, and CheckWin falls
            // back to the number of enemies thrown.
            if (bar) quab ? bar->QuabHit() : bar->OrvanelHit();
            PlayAt(button == 0 ? light : medium, hero ? hero->GetPosition() : HitSoundAt());
        },
        [&] {
            ThrowEnemy();
            if (bar) quab ? bar->QuabKill() : bar->OrvanelKill();
        });
}

void Minigame_SLAPSBURST::QuabInputEvent(InputState& input) {
    Slaps(input, Quab(), iQuabHit, pointsQuab, QuabAttackL, QuabAttackM, true);
}

void Minigame_SLAPSBURST::OrvanelInputEvent(InputState& input) {
    Slaps(input, Orvanel(), iOrvanelHit, pointsOrvanel, OrvanelAttackL, OrvanelAttackM, false);
}

void Minigame_SLAPSBURST::HitEnemy() {
    const eng::Vec3 at = HitSoundAt();
    PlayAt(enemyHitEvt, at);
    // The upper bound is exclusive, as the indexing in ThrowEnemy relies on, so about one hit in
    // ten shakes the camera.
    if (eng::Random::Int(0, 10) == 0) {
        // The callback may run after this object is gone, so it holds a ref and tests it instead
        // of capturing this.
        eng::Ref<Minigame_SLAPSBURST> self(this);
        ShakeGameCamera(1.0f, true, [self, at] {
            if (self) PlayAt(self->enemyHitEvt, at);
        });
    }
}

void Minigame_SLAPSBURST::ThrowEnemy() {
    const int n = static_cast<int>(ThrowPoints.size());
    // With no throw points the index is -1 and no figure is made, but the knock-out is still
    // counted below, so a brawl without a bar can still be won.
    const int index = n > 0 ? eng::Random::Int(0, n) : -1;
    if (index >= 0) {
        OnThrowEnemy(index);
        const Minigame_SLAPSBURST_ThrowEnemyPoint& point = ThrowPoints[static_cast<std::size_t>(index)];
        const eng::Vec3 at = point.go ? point.go->transform()->position() : transform()->position();
        // The random vector added to the point's own force makes figures from the same point fly
        // differently.
        ThrowFigure(minigameEnemyGO.Get(), transform(), at, EnemiesFallAnimations,
                    point.force + eng::Random::InSphere());
    }
    ++enemyThrowed;
    ShakeGameCamera(1.4f, true);
}

void Minigame_SLAPSBURST::MinigameUpdate() {
    if (canProcessInput) CheckWin();
}

// With a bar, 100 wins and 0 loses. Without one the brawl can only be won, by throwing enemyCount
// enemies.
void Minigame_SLAPSBURST::CheckWin() {
    if (MinigameSlapsBurstSlider* bar = slapsSlider.Get()) {
        const float p = bar->Percentage();
        if (p >= 100.0f) Win();
        else if (p <= 0.0f) Fail();
    } else if (enemyThrowed >= enemyCount) {
        Win();
    }
}

void Minigame_SLAPSBURST::Win() {
    eng::Log::Info(gameObject()->name() + ": the brawl is won");
    StateDump::NoteMilestone(gameObject()->name() + ": brawl won");
    SetZones(false);
    // WinAttempt receives a function that builds the end routine for a given hero, not a routine
    // already made.
    WinAttempt(*this, [this](Character* h) { return OnEndAnimation(h); });
}

eng::Routine Minigame_SLAPSBURST::OnEndAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Minigame_SLAPSBURST> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    // Closing input also stops MinigameUpdate from running CheckWin again on a bar that is still
    // full.
    canProcessInput = false;
    if (CharacterDrawer* d = hero->drawer.Get()) {
        // A direct start switched the drawer off, so it has to be switched on before the fade can
        // show anything.
        if (directExecute) d->Toggle(true);
        d->FadeIn();
    }
    const float w = eng::Random::Float(0.1f, 0.4f);
    co_await Game::WaitForSecondsWithPause(w);
    if (!self || !(hero = heroRef.Get())) co_return;
    // The random delay is taken out of the walking time: with a timer of 1.0 and a delay of 0.3
    // the walk lasts 0.7 s. The floor of 0.2 keeps the tween's duration positive.
    totalEndAnimationTimer = std::max(totalEndAnimationTimer - w, 0.2f);
    Play(hero, CharacterAnimation::WALK);
    eng::Tweens::MoveZ(hero->transform(), hero->GetPosition().z - 2.0f, totalEndAnimationTimer)
        .SetEase(eng::Ease::Linear);
    OnEnterMove();
    // The extra 0.2 s lets the walk finish before the game is ended.
    co_await Game::WaitForSecondsWithPause(totalEndAnimationTimer + 0.2f);
    if (!self) co_return;
    EndMinigame();
    canProcessInput = true;
}

void Minigame_SLAPSBURST::OnEnd(Character* hero) { BackToPlay(hero); }

// The heroes stay in the brawl: points go back to zero and the bar restarts for the same
// difficulty. Zones are left alone and enemyThrowed keeps its count.
void Minigame_SLAPSBURST::Fail() {
    eng::Log::Info(gameObject()->name() + ": the brawl is lost");
    pointsQuab = pointsOrvanel = 0.0f;
    if (MinigameSlapsBurstSlider* bar = slapsSlider.Get()) bar->Reset(difficulty);
}

// Unlike Fail, this closes the zones and gives the attempt up as lost.
void Minigame_SLAPSBURST::ResetOnFail() {
    SetZones(false);
    LoseAttempt(*this);
}

// Not a coroutine itself: it fills in the steps and returns the routine PunchOutRoutine makes from
// them. The callbacks run later, so each one captures a ref and tests it first.
eng::Routine Minigame_SLAPSBURST::OnFailAnimation(eng::Ref<Character> hero) {
    eng::Ref<Minigame_SLAPSBURST> self(this);
    PunchOut steps;
    steps.punches = {"event:/Characters/Enemies/EnemieBase/Atk/Slaps", "event:/Characters/Enemies/EnemieBase/Atk/Punch",
                     "event:/Characters/Quab/Specials/Hammerfist"};
    steps.hides = true;
    steps.onBegin = [self](Character*) {
        if (!self) return;
        // OnEndAnimation shortens this timer, so it is put back to its full second for the next
        // attempt.
        self->totalEndAnimationTimer = 1.0f;
        if (MinigameSlapsBurstSlider* bar = self->slapsSlider.Get()) bar->Show(false);
    };
    steps.onMove = [self](Character*) {
        if (self) self->OnEnterMove();
    };
    // A position must be returned even if the game is gone; the hero's own position then means he
    // stays where he is.
    steps.walkTo = [self](Character* h) {
        if (!self) return h->GetPosition();
        if (self->directExecute) return StepBackTowards(h, self->teleportPoint.Get());
        return StepBackTowards(h, ZoneOrPartnersZone(*self, h));
    };
    // Repeats what the start did after the hero arrived: lock him in, set up the bar, open input,
    // show the prompts.
    steps.onBack = [self](Character* h) {
        if (!self) return;
        LockIntoGame(h, self.Get());
        if (MinigameSlapsBurstSlider* bar = self->slapsSlider.Get()) bar->Init(self->difficulty);
        if (HUDManager* hud = HUDManager::instance()) hud->Hide();
        self->canProcessInput = true;
        self->ShowButtons();
    };
    return PunchOutRoutine(eng::Ref<eng::Object>(this), std::move(hero), std::move(steps));
}

void Minigame_SLAPSBURST::ShowButtons() {
    eng::Log::Info("---------------------------- SHOW BUTTONS -----------------");
    ShowSlapPrompts(PromptsOf(*this));
}

void Minigame_SLAPSBURST::HideButtons() { HideSlapPrompts(PromptsOf(*this), true); }

// The strings are the registered names and are separate from the member names, so renaming a
// member leaves them as they are. Values worked out at start, such as difficulty, are not
// registered.
static const auto kReg = eng::Register<Minigame_SLAPSBURST, SlapsburstBrawl>("Minigame_SLAPSBURST")
                             .Field("directExecute", &Minigame_SLAPSBURST::directExecute)
                             .Field("teleportPoint", &Minigame_SLAPSBURST::teleportPoint)
                             .Field("difficultyMultiplier", &Minigame_SLAPSBURST::difficultyMultiplier)
                             .Field("minigameEnemyGO", &Minigame_SLAPSBURST::minigameEnemyGO)
                             .Field("enemyHitEvt", &Minigame_SLAPSBURST::enemyHitEvt)
                             .Field("QuabAttackL", &Minigame_SLAPSBURST::QuabAttackL)
                             .Field("QuabAttackM", &Minigame_SLAPSBURST::QuabAttackM)
                             .Field("OrvanelAttackL", &Minigame_SLAPSBURST::OrvanelAttackL)
                             .Field("OrvanelAttackM", &Minigame_SLAPSBURST::OrvanelAttackM);

}  // namespace zot
