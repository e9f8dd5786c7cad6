/*
 * Runs the saloon brawl without a walk-in. Execute declares both heroes ready at once, and the
 * start routine hides and locks them, prepares the bar, sound and prompts, and sets the heroes
 * side by side. Slaps then go through SlapFrame while Update checks the bar, as long as
 * canProcessInput is set. ThrowEnemy collects the flung figures in throwedEnemies, which Win hands
 * over for removal and the next OnStart empties.
 */
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_SALOON.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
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
using Saloon = Minigame_SLAPSBURST_SALOON;

// No walking in: the brawl takes the heroes wherever they are.
void Saloon::Execute() {
    // The base goes first, so that the game is already running its own Execute steps before the
    // heroes are reported ready.
    SlapsburstMinigame::Execute();
    PlayerReady(Quab());
    PlayerReady(Orvanel());
}

void Saloon::OnStart(Character* hero) {
    if (!hero) return;
    difficulty = Minigame_SLAPSBURST::GetDifficulty(difficultyMultiplier);
    if (Game::exists()) Game::instance()->StartRoutine(OnStartAnimation(hero));
    throwedEnemies.clear();
}

eng::Routine Saloon::OnStartAnimation(eng::Ref<Character> heroRef) {
    // Guards the code after the waits: the game or the hero may be gone by then, so both
    // references are tested before use.
    eng::Ref<Saloon> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    canProcessInput = false;
    hero->ToggleIgnorable(true);
    hero->ToggleNavMeshAgent(false);
    MinigameTrigger* first = TriggersList.empty() ? nullptr : TriggersList.front().Get();
    // Nobody walked through a trigger here, so the hero is entered by hand under the first one.
    // The EnteredBy test keeps a second start from adding the same hero twice.
    if (first && !EnteredBy(hero)) EnteredCharacter.emplace_back(hero, first);
    LockIntoGame(hero, this);
    if (CharacterDrawer* d = hero->drawer.Get()) d->SetFade(1.0f);
    co_await Game::StopOnPause{};
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    Play(hero, CharacterAnimation::IDLE);
    if (hero == Quab() || !isQuabNeeded) {  // set up once, by the first hero the game needs
        // No frame can pass between here and ShowButtons, as there is no co_await: Update first
        // sees the open input with the bar and the sound in place.
        canProcessInput = true;
        if (MinigameSlapsBurstSlider* bar = slapsSlider.Get()) bar->Init(difficulty);
        slapburstSound = std::make_unique<Minigame_SLAPSBURST_SoundFX>(BRAWL, slapsSlider.Get());
        ShowButtons();
    }
    // Without a trigger the item's own position serves as the meeting point.
    const eng::Vec3 at = first ? first->transform()->position() : transform()->position();
    auto place = [](Character* c, const eng::Vec3& p) {
        if (!c) return;
        // The agent is off while the position is set, so that it can't work against the jump, and
        // comes back on at the new spot.
        c->ToggleNavMeshAgent(false);
        KeepInView(c, false);
        c->transform()->SetPosition(p);
        c->ToggleNavMeshAgent(true);
    };
    // Each hero's routine places both heroes, with the same result: around x = 10 Quab stands at
    // 11 and Orvanel at 9. A hero who isn't there is skipped.
    place(Quab(), at + eng::Vec3{1, 0, 0});
    place(Orvanel(), at - eng::Vec3{1, 0, 0});
}

void Saloon::Update() {
    if (!canProcessInput) return;
    PauseIfNoJoystick();
    if (slapburstSound) slapburstSound->SetSlapsStage();
    CheckBar(*this);
}

void Saloon::QuabInputEvent(InputState& input) {
    SlapFrame(*this, input, true, [](int) {});
}

void Saloon::OrvanelInputEvent(InputState& input) {
    SlapFrame(*this, input, false, [](int) {});
}

void Saloon::HitEnemy() { GruntHit(transform()->position()); }

void Saloon::ThrowEnemy() {
    const int n = static_cast<int>(ThrowPoints.size());
    if (n > 0) {
        // The index is used below as a subscript of ThrowPoints without another check, so the draw
        // has to stay below n.
        const int index = eng::Random::Int(0, n);
        // The list may be shorter than the points: with one pane, index 1 shows no glass, yet its
        // figure still flies.
        if (index <= 1 && index < static_cast<int>(WindowsList.size())) {
            if (eng::GameObject* pane = WindowsList[static_cast<std::size_t>(index)].Get()) {
                pane->SetActive(true);
                if (eng::ParticleSystem* glass = windowParticle.Get()) {
                    glass->transform()->SetPosition(pane->transform()->position());
                    glass->Emit(eng::Random::Int(100, 300));
                }
            }
        } else if (index == 2) {
            if (eng::SpriteAnimator* door = saloonDoor.Get()) {
                door->Play(DOOR_CLIP);
                if (!doorSound.empty()) AudioManager::PlayOneShot(doorSound, door->gameObject());
            }
        }
        const Minigame_SLAPSBURST_ThrowEnemyPoint& point = ThrowPoints[static_cast<std::size_t>(index)];
        const eng::Vec3 at = point.go ? point.go->transform()->position() : transform()->position();
        // Sideways the push is random; along z it is -3 for the windows and the door, but just
        // -0.1 for point 3.
        const eng::Vec3 push{eng::Random::Float(-1.0f, 1.0f), 0.2f, index == 3 ? -0.1f : -3.0f};
        // ThrowFigure may give back no drawer, so only real figures enter the list.
        if (CharacterDrawer* d = ThrowFigure(minigameEnemy.Get(), transform(), at, EnemiesFallAnimations, push))
            throwedEnemies.emplace_back(d);
    }
    // Outside the block above: a knock-out counts and shakes the camera even if the item has no
    // throw points.
    ++enemyThrowed;
    ShakeGameCamera(1.0f, false);
}

void Saloon::Win() {
    eng::Log::Info(gameObject()->name() + ": the brawl is won");
    StateDump::NoteMilestone(gameObject()->name() + ": brawl won");
    SetZones(false);
    WinAttempt(*this, [this](Character* h) { return OnEndAnimation(h); });
    if (slapburstSound) slapburstSound->End();
    if (Game::exists()) Game::instance()->StartRoutine(FlashAndRemove(throwedEnemies, false));
}

eng::Routine Saloon::OnEndAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Saloon> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    // Covers the waits below, which come to at most 0.5 + 0.4 = 0.9 seconds.
    totalEndAnimationTimer = 1.0f;
    // Keeps Update from checking the decided bar again while the hero walks out.
    canProcessInput = false;
    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeIn();
    Play(hero, CharacterAnimation::WALK);
    const eng::Vec3 p = hero->GetPosition();
    // A hero at x = 10, z = 5 ends between 8 and 12 in x and between 2.5 and 3.5 in z.
    MoveLinear(hero->transform(), {p.x + eng::Random::Float(-2.0f, 2.0f), p.y, p.z - eng::Random::Float(1.5f, 2.5f)},
               0.5f);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self) co_return;
    // The random extra wait lets two heroes finish at different moments.
    co_await Game::WaitForSecondsWithPause(eng::Random::Float(0.1f, 0.4f));
    if (!self) co_return;
    EndMinigame();
    canProcessInput = true;
    // The game is over: the next frame's check must not read the hidden bar as a new result.
    if (state == MinigameState::END) canProcessInput = false;
}

void Saloon::OnEnd(Character* hero) { BackToPlay(hero); }

void Saloon::Fail() {
    eng::Log::Info(gameObject()->name() + ": the brawl is lost");
    SetZones(false);
    LoseAttempt(*this);
    // PunchBothOut gets a function that builds the punch-out, not a finished one. The member
    // pointer gives the shared helper access to this class's own difficulty.
    PunchBothOut(this, [this] { return FistsPunchOut(*this, &Saloon::difficulty); });
}

// Reaches just the figures in the list, thus those thrown since the last start.
void Saloon::VisibilityToggle(bool toggle) { ToggleFigures(throwedEnemies, toggle); }

// Runs during static initialisation, without a call. ThrowPoints, slapsSlider and the other common
// fields are registered with SlapsburstBrawl.
static const auto kReg = eng::Register<Saloon, SlapsburstBrawl>("Minigame_SLAPSBURST_SALOON")
                             .Field("minigameEnemy", &Saloon::minigameEnemy)
                             .Field("windowParticle", &Saloon::windowParticle)
                             .Field("WindowsList", &Saloon::WindowsList)
                             .Field("difficultyMultiplier", &Saloon::difficultyMultiplier)
                             .Field("saloonDoor", &Saloon::saloonDoor)
                             .Field("doorSound", &Saloon::doorSound);

}  // namespace zot
