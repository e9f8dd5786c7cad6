/*
 * Runs a brawl that opens with a staged scene and then throws figures out of windows as enemies
 * are knocked out. OnStart launches a walk-up routine, and one of the heroes' routines goes on
 * into Intro, which moves the cast, sets up the bar, starts the sound loop and opens input. After
 * that, input events feed SlapFrame while Update checks the bar. Win ends the attempt and clears
 * the thrown figures; Fail punches both heroes out. The figures are collected in throwedEnemies,
 * which OnStart empties.
 */
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_ARCADE.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundEmitter.h"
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
using Arcade = Minigame_SLAPSBURST_ARCADE;

void Arcade::OnStart(Character* hero) {
    if (!hero) return;
    difficulty = Minigame_SLAPSBURST::GetDifficulty(difficultyMultiplier);
    // The walk-up and intro are skipped only once both heroes have performed theirs. Heroes are
    // told apart by their object's name, so one with another name sets neither flag.
    if (!(_startAnimationQuabAlreadyPerformed && _startAnimationOrvanelAlreadyPerformed)) {
        const std::string& name = hero->gameObject()->name();
        if (name == "Quab") _startAnimationQuabAlreadyPerformed = true;
        else if (name == "Orvanel") _startAnimationOrvanelAlreadyPerformed = true;
        if (Game::exists()) Game::instance()->StartRoutine(OnStartAnimation(hero));
    }
    eventEmitter = gameObject()->GetComponentInChildren<SoundEmitter>(true);
    // Drops the refs of an earlier start, so that Win and VisibilityToggle handle just the figures
    // thrown since.
    throwedEnemies.clear();
}

eng::Routine Arcade::OnStartAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Arcade> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    // Input stays closed for the whole intro: this routine never opens it, and Intro does so at
    // its very end.
    canProcessInput = false;
    StepUp(hero, StepBackTowards(hero, ZoneOrPartnersZone(*this, hero)));
    LockIntoGame(hero, this);
    co_await Game::StopOnPause{};
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeOut();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    Play(hero, CharacterAnimation::IDLE);
    // The other hero's routine ends here, leaving him idle and hidden while the intro plays.
    if (hero == Quab() || !isQuabNeeded) co_await Intro();  // one intro, by the first hero the game needs
}

// The mini-boss looks the heroes over and leaves; the queue of enemies files in and goes; the brawl is on.
eng::Routine Arcade::Intro() {
    // The waits add up to 5.1 s with a boss, 3.1 s plus 0.3 s per queue entry with a queue, and
    // 0.2 s at the end. A boss and three enemies take 5.1 + 4.0 + 0.2 = 9.3 s; with neither, the
    // brawl starts after 0.2 s.
    eng::Ref<Arcade> self(this);
    // The intro's marks are laid out from the item: it stands at the arcade's corner.
    const eng::Vec3 origin = transform()->position();
    eng::GameObject* bossObject = eng::World::FindByName("Miniboss");
    Miniboss = bossObject ? bossObject->GetComponent<Character>() : nullptr;
    eng::Ref<Character> boss = Miniboss;
    if (!boss) eng::Log::Warning("The arcade has no \"Miniboss\": its brawl starts without the intro");
    // The boss is fetched from his ref again for each stage, so if he vanishes during a wait the
    // remaining stages are skipped and the brawl still starts.
    if (Character* b = boss.Get()) {
        Play(b, CharacterAnimation::WALK);
        const eng::Vec3 p = b->GetPosition();
        // The step is capped at 2 units: from (10, 0, 3) he walks to (8, 0, 3).
        MoveLinear(b->transform(), eng::Vec3::MoveTowards(p, {p.x - 2.0f, 0, p.z}, 2.0f), 1.1f);
        co_await Game::WaitForSecondsWithPause(1.1f);
        if (!self) co_return;
    }
    if (Character* b = boss.Get()) {
        if (CharacterDrawer* d = b->drawer.Get()) d->SetAnimationClipName(CharacterAnimation::IDLE, "idle", true);
        Play(b, CharacterAnimation::IDLE);
        co_await Game::WaitForSecondsWithPause(4.0f);
        if (!self) co_return;
    }
    if (Character* b = boss.Get()) {
        if (CharacterDrawer* d = b->drawer.Get()) d->FadeOut();
        Play(b, CharacterAnimation::WALK);
        // Nothing waits for this walk, so the queue is placed while the boss is still fading. The
        // cap of 2 units makes it a short step towards the mark, not a walk all the way to it.
        MoveLinear(b->transform(), eng::Vec3::MoveTowards(b->GetPosition(), origin + eng::Vec3{36.44f, 0, 0}, 2.0f),
                   0.5f);
    }
    // A copy, because the loops below suspend and the member could change in the meantime.
    const std::vector<eng::Ref<Character>> queue = enemyQueue;
    if (!queue.empty()) {
        // Enemies line up 3 units apart, at x offsets 61.29, 64.29, 67.29 and so on.
        for (std::size_t i = 0; i < queue.size(); ++i)
            if (Character* e = queue[i].Get())
                e->transform()->SetPosition(origin + eng::Vec3{61.29f + 3.0f * static_cast<float>(i), 0, -5.78f});
        co_await Game::WaitForSecondsWithPause(0.1f);
        if (!self) co_return;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            Character* e = queue[i].Get();
            if (!e) continue;
            const float fi = static_cast<float>(i);
            Play(e, CharacterAnimation::WALK);
            // The upper bound is exclusive, so this is -1 or 0. The front enemy is about 20.2
            // units from the mark and walks 18 or 19; the next is about 23.2 away and walks 21 or
            // 22. Each further place adds 3 units, so they all stop a little short of the same
            // spot.
            const float r = static_cast<float>(eng::Random::Int(-1, 1));
            MoveLinear(
                e->transform(),
                eng::Vec3::MoveTowards(e->GetPosition(), origin + eng::Vec3{41.29f, 0, -2.78f}, 19.0f + 3.0f * fi + r),
                3.0f + 0.3f * fi);
        }
        // This covers the front enemy's walk. The enemy at index i walks for 3.0 + 0.3 * i
        // seconds, and the 0.3 s wait in the loop below makes him leave just as he arrives.
        co_await Game::WaitForSecondsWithPause(3.0f);
        if (!self) co_return;
        for (const auto& ref : queue) {
            if (Character* e = ref.Get()) {
                if (CharacterDrawer* d = e->drawer.Get()) d->FadeOut();
                MoveLinear(e->transform(), eng::Vec3::MoveTowards(e->GetPosition(), origin + eng::Vec3{30, 0, 0}, 5.0f),
                           1.5f);
            }
            // An empty entry still takes its 0.3 s, which keeps the enemies behind it in step with
            // their walks.
            co_await Game::WaitForSecondsWithPause(0.3f);
            if (!self) co_return;
        }
    }
    co_await Game::WaitForSecondsWithPause(0.2f);
    if (!self) co_return;
    if (Character* b = boss.Get())
        if (CharacterDrawer* d = b->drawer.Get())
            d->SetAnimationClipName(CharacterAnimation::IDLE, "idle_pause_R", true);
    // No wait separates this from the bar's Init, so Update never runs between the two and cannot
    // see open input with the bar not yet set up.
    canProcessInput = true;
    if (MinigameSlapsBurstSlider* bar = slapsSlider.Get()) bar->Init(difficulty);
    // Constructing the object starts the loop. Assigning it destroys any earlier one, whose
    // destructor fades out and releases its event.
    slapburstSound = std::make_unique<Minigame_SLAPSBURST_SoundFX>(FIGHT_LOOP, slapsSlider.Get());
    ShowButtons();
}

void Arcade::ProcessInput(Character* sender, InputState& inputState) {
    if (!canProcessInput) return;
    // The stage is refreshed before the input is handled, so it reflects the bar as it stood
    // before this press.
    if (slapburstSound) slapburstSound->SetSlapsStage();
    SlapsburstMinigame::ProcessInput(sender, inputState);
}

void Arcade::QuabInputEvent(InputState& input) {
    SlapFrame(*this, input, true, [](int) {});
}

void Arcade::OrvanelInputEvent(InputState& input) {
    SlapFrame(*this, input, false, [](int) {});
}

void Arcade::HitEnemy() { GruntHit(transform()->position()); }

void Arcade::ThrowEnemy() {
    // Taken before the count goes up: the first six knock-outs send 0, the seventh sends 1, the
    // thirteenth 2.
    const int sixes = enemyThrowed / 6;
    eng::Log::Info(std::to_string(sixes));
    if (SoundEmitter* emitter = eventEmitter.Get()) emitter->SetParameter("Destroy", static_cast<float>(sixes));
    const int n = static_cast<int>(WindowsList.size());
    // An empty list or an empty entry gives no window; the figure then starts from the item
    // itself.
    eng::GameObject* window = n > 0 ? WindowsList[static_cast<std::size_t>(eng::Random::Int(0, n))].Get() : nullptr;
    const eng::Vec3 at = window ? window->transform()->position() : transform()->position();
    // The sprite's enabled flag doubles as the record of whether this window is broken. Later
    // throws through it still happen, but without glass.
    if (window)
        if (auto* pane = window->GetComponent<eng::SpriteRendererBase>(); pane && pane->enabled()) {
            pane->SetEnabled(false);
            if (eng::ParticleSystem* glass = windowParticle.Get()) {
                glass->transform()->SetPosition(at);
                glass->Emit(eng::Random::Int(100, 300));
            }
        }
    // ThrowFigure can come back with nothing, and only real figures are kept for the clean-up.
    if (CharacterDrawer* d =
            ThrowFigure(minigameEnemy.Get(), transform(), at, EnemiesFallAnimations, eng::Random::InSphere()))
        throwedEnemies.emplace_back(d);
    ++enemyThrowed;
    ShakeGameCamera(1.0f, false);
}

void Arcade::Update() {
    if (!canProcessInput) return;
    PauseIfNoJoystick();
    CheckBar(*this);
}

void Arcade::Win() {
    eng::Log::Info(gameObject()->name() + ": the brawl is won");
    StateDump::NoteMilestone(gameObject()->name() + ": brawl won");
    SetZones(false);
    WinAttempt(*this, [this](Character* h) { return OnEndAnimation(h); });
    if (slapburstSound) slapburstSound->End();
    if (Game::exists()) Game::instance()->StartRoutine(FlashAndRemove(throwedEnemies, false));
}

// The hero is neither moved nor shown here; the routine just delays EndMinigame by a random
// moment.
eng::Routine Arcade::OnEndAnimation(eng::Ref<Character> /*hero*/) {
    eng::Ref<Arcade> self(this);
    totalEndAnimationTimer = 1.0f;
    canProcessInput = false;
    co_await Game::WaitForSecondsWithPause(eng::Random::Float(0.1f, 0.4f));
    if (!self) co_return;
    EndMinigame();
    // Read after EndMinigame because that call can finish the game; input reopens only if it has
    // not.
    canProcessInput = state != MinigameState::END;
}

void Arcade::OnEnd(Character* hero) { BackToPlay(hero); }

void Arcade::Fail() {
    eng::Log::Info(gameObject()->name() + ": the brawl is lost");
    SetZones(false);
    LoseAttempt(*this);
    // The function builds a fresh set of steps at each call. The member pointer tells
    // FistsPunchOut which field holds this game's count; the yard passes enemyCount instead.
    PunchBothOut(this, [this] { return FistsPunchOut(*this, &Arcade::difficulty); });
}

void Arcade::VisibilityToggle(bool toggle) { ToggleFigures(throwedEnemies, toggle); }

// The base SlapsburstBrawl is registered as the parent, so only the fields this class adds are
// listed.
static const auto kReg = eng::Register<Arcade, SlapsburstBrawl>("Minigame_SLAPSBURST_ARCADE")
                             .Field("minigameEnemy", &Arcade::minigameEnemy)
                             .Field("windowParticle", &Arcade::windowParticle)
                             .Field("WindowsList", &Arcade::WindowsList)
                             .Field("quabTrigger", &Arcade::quabTrigger)
                             .Field("orvanelTrigger", &Arcade::orvanelTrigger)
                             .Field("enemyQueue", &Arcade::enemyQueue)
                             .Field("difficultyMultiplier", &Arcade::difficultyMultiplier);

}  // namespace zot
