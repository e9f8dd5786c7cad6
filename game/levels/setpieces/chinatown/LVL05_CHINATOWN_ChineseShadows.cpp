/*
 * Runs the stage fight as coroutines started on Game, which share a few flags and the list of
 * dropped enemies. OnStart lights the stage and starts a walk-on routine that fades the hero out,
 * moves him onto the stage, sets camera and music, then drops enemies through SpawnEnemy.
 * MinigameUpdate waits for that routine's completion flag and for the dropped enemies to be gone,
 * then calls Win, which starts the closing routine. That one walks the needed heroes off and calls
 * EndMinigame. OnEnd puts back the stage root, the light, the hint offset and the hero's normal
 * control. Heroes and this object can vanish during a wait, so the routines hold them as refs and
 * test them again afterwards.
 */
#include "game/levels/setpieces/chinatown/LVL05_CHINATOWN_ChineseShadows.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Effects.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/devtools/StateDump.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/props/Placement.h"
#include "game/ui/prompts/HintManager.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {
namespace {

using Self = LVL05_CHINATOWN_ChineseShadows;

// The offset lives in the level's shared hint manager, so it outlasts this fight unless it is put
// back: OnStart sets it and OnEnd returns it to zero. Without a level or a hint manager nothing
// happens.
void SetHintOffset(const eng::Vec3& offset) {
    if (LevelManager::exists())
        if (HintManager* hints = LevelManager::instance()->hintManager.get()) hints->globalOffset = offset;
}

// Falls back to the world origin when there is no camera, so callers can pass the result on
// without a test.
eng::Vec3 CameraPosition() {
    CameraManager* cm = CameraManager::existing();
    eng::Transform* cam = cm ? cm->gameCameraHandler() : nullptr;
    return cam ? cam->position() : eng::Vec3{};
}

// Compares with the level's own reference, not the object's name. Without a LevelManager the
// answer is false, so the hero is then placed as the other one.
bool IsQuab(Character* c) { return LevelManager::exists() && c == LevelManager::instance()->quab.Get(); }

void Play(Character* c, std::int32_t animation) {
    if (CharacterDrawer* d = c->drawer.Get()) d->PlayAnimation(animation, 0.0f, 0.0f);
}

}  // namespace

void Self::OnStart(Character* hero) {
    if (!hero) return;
    // Once both flags are set no further walk-on starts, but the lighting and the hint offset
    // below are still handled on each call.
    if (!(_startAnimationQuabAlreadyPerformed && _startAnimationOrvanelAlreadyPerformed)) {
        const std::string& name = hero->gameObject()->name();
        if (name == "Quab") _startAnimationQuabAlreadyPerformed = true;
        else if (name == "Orvanel") _startAnimationOrvanelAlreadyPerformed = true;
        if (Game::exists()) Game::instance()->StartRoutine(OnStartAnimation(hero));
    }
    // The stage root doubles as the "already lit" mark: a second hero arriving finds it active and
    // does not restart the light from 10.
    if (eng::GameObject* root = renderingRoot.Get(); root && !root->activeSelf()) {
        root->SetActive(true);
        if (eng::Light* light = backLight.Get()) {
            light->range = 10.0f;
            // The light needs its own switch-on, because OnEnd takes it out from under the root
            // and switches its object off separately.
            light->gameObject()->SetActive(true);
            // The tween callbacks run after this call has returned, so they capture a ref and cope
            // with a light destroyed while it is still widening from 10 to 53.
            eng::Ref<eng::Light> ref(light);
            eng::Tweens::To<float>(
                eng::Ref<eng::Object>(light), [ref] { return ref ? ref->range : 0.0f; },
                [ref](const float& r) {
                    if (eng::Light* l = ref.Get()) l->range = r;
                },
                53.0f, 1.0f);
        }
    }
    SetHintOffset({3, 0, -75});
}

// The hero is taken as a ref by value because the coroutine outlives its caller; a raw pointer
// could dangle after a wait. Each resume tests self before touching members and fetches the hero
// pointer anew.
eng::Routine Self::OnStartAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Self> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    hero->ToggleIgnorable(true);
    Play(hero, CharacterAnimation::WALK);
    // The agent is off while tweens and direct placement move the hero, so that navigation does
    // not pull against them; it comes back on when the stage walk is over.
    hero->ToggleNavMeshAgent(false);
    MinigameTrigger* zone = EnteredBy(hero);
    const eng::Vec3 zoneAt = zone ? zone->transform()->position() : hero->GetPosition();
    // The walk aims 4 units beyond the zone in z but is capped at 2 units. With the hero at z 0
    // and the zone at z 1, the target is z 5 and he stops at z 2. Without a zone the aim starts
    // from his own position, so he still walks 2 units. It takes 1 s, as long as the two
    // half-second waits before he is moved to the stage.
    eng::Tweens::Move(hero->transform(), eng::Vec3::MoveTowards(hero->GetPosition(), zoneAt + eng::Vec3{0, 0, 4}, 2.0f),
                      1.0f)
        .SetEase(eng::Ease::Linear);
    if (hero->stateMachine)
        if (auto* st = hero->stateMachine->ChangeState<CharacterState_MINIGAME>()) st->minigame = this;
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;

    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeOut();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;

    Play(hero, CharacterAnimation::IDLE);
    hero->ToggleIgnorable(false);
    eng::Vec3 p = playersSpawnPoint ? playersSpawnPoint->position() : hero->GetPosition();
    // Both heroes share one spawn point, so Quab is shifted by 2 in x and 1 in z to keep them from
    // standing in each other.
    if (IsQuab(hero)) p = p + eng::Vec3{2, 0, 1};
    if (auto* clamp = hero->gameObject()->GetComponentInChildren<ClampInCameraArea>(true)) clamp->SetEnabled(false);
    hero->ToggleNavMeshAgent(false);
    // The jump comes after the fade-out and its half-second wait, and before FadeIn, so it is not
    // seen as a jump.
    hero->transform()->SetPosition(p);
    std::ostringstream line;
    line << "--1----> " << hero->gameObject()->name() << " at (" << hero->GetPosition().x << ", "
         << hero->GetPosition().z << ") to (" << p.x << ", " << p.z << ")";
    eng::Log::Info(line.str());
    StateDump::NoteMilestone("shadow stage: " + hero->gameObject()->name());
    if (CharacterState* s = hero->currentState()) s->ForceDirection({1, 0, 0});
    Play(hero, CharacterAnimation::WALK);
    // Ten units in 2 s. The waits before the agent and the IDLE state return add up to 0.5 + 1.666
    // = 2.166 s, so the walk has ended by the time normal control is back.
    eng::Tweens::Move(hero->transform(), p + eng::Vec3{10, 0, 0}, 2.0f).SetEase(eng::Ease::Linear);
    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeIn();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;

    // The camera first gets the entry area while it moves towards the fixed one and zooms for 2 s.
    // The fixed area itself is set after the next wait.
    if (CameraManager* cm = CameraManager::existing(); cm && camAreaIn && camAreaFix) {
        cm->SetArea(camAreaIn.Get());
        cm->FollowObjects({eng::Ref<eng::Transform>(camAreaFix->transform())}, 2.0f);
        cm->ZoomIn(2.0f, false);
    }
    // Each hero's routine passes here, so the flag keeps the second from starting the music again
    // over the first.
    if (!_music.IsValid() && !_musicPlaying) _music = AudioManager::PlayEvent(MUSIC, CameraPosition(), 1.0f);
    _musicPlaying = true;
    co_await Game::WaitForSecondsWithPause(1.666f);
    if (!self || !(hero = heroRef.Get())) co_return;

    if (CameraManager* cm = CameraManager::existing(); cm && camAreaFix) cm->SetArea(camAreaFix.Get());
    hero->ToggleNavMeshAgent(true);
    if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
    co_await Game::WaitForSecondsWithPause(1.666f);
    // From here on the hero is no longer used and no longer tested, so the gong and the drops go
    // on even if he is gone.
    if (!self) co_return;

    if (!_gongDone) AudioManager::PlayEvent(GONG, CameraPosition());
    _gongDone = true;
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (!self) co_return;

    // Two plain enemies and a ninja, twice over, five seconds apart.
    const eng::TemplateRef* drops[] = {&enemyBaseTemplate, &enemyBaseTemplate, &enemyNinjaTemplate,
                                       &enemyBaseTemplate, &enemyBaseTemplate, &enemyNinjaTemplate};
    // The first drop comes at once and the other five wait 5 s each, which spreads the six over 25
    // s.
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        if (i > 0) {
            co_await Game::WaitForSecondsWithPause(DROP_INTERVAL);
            if (!self) co_return;
        }
        SpawnEnemy(*drops[i]);
    }
    // MinigameUpdate must not judge the fight before this is set, or beating the first enemy
    // before the second drop would already count as a win.
    _enemyHordeCompleted = true;
}

// Makes one enemy and enters it in the list that decides the win. A template that fails or carries
// no Character is logged, its instance destroyed, and neither the list nor the count changes.
void Self::SpawnEnemy(const eng::TemplateRef& enemy) {
    auto t = enemy.Get();
    eng::GameObject* go = t ? eng::Instantiate(t) : nullptr;
    Character* c = go ? go->GetComponent<Character>() : nullptr;
    if (!c) {
        if (go) eng::Destroy(go);
        eng::Log::Warning("ChineseShadows " + gameObject()->name() + ": enemy template " + enemy.path() +
                          " gives no character");
        return;
    }
    if (Game::exists()) Game::instance()->AddToBeatEmUp(go->transform());
    if (auto* cpu = go->GetComponentInChildren<CharacterCommander_CPU>(true))
        cpu->PlugAI(MainChartOf(cpu->AI_FC_TemplateName));
    if (!enemySpawnPoint.empty()) {
        eng::Transform* at =
            enemySpawnPoint[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(enemySpawnPoint.size())))]
                .Get();
        if (at) go->transform()->SetPosition(at->position());
    }
    if (CharacterStats* s = c->stats.Get()) s->alwaysInView = true;
    // Switched on last, after its parent, AI, position and view flag are set. MinigameUpdate reads
    // an inactive enemy as beaten, so it must be active by the time it is listed.
    go->SetActive(true);
    _enemies.emplace_back(c);
    ++_dropped;
}

void Self::MinigameUpdate() {
    // The empty test also keeps the win from repeating: the list is cleared right after Win, so
    // later updates stop here.
    if (!_enemyHordeCompleted || _enemies.empty()) return;
    // A dropped enemy that no longer exists has left the stage as surely as one switched off.
    for (const auto& e : _enemies)
        if (Character* c = e.Get(); c && c->gameObject()->activeInHierarchy()) return;
    Win();
    _enemies.clear();
}

void Self::Win() {
    if (Game::exists()) Game::instance()->StartRoutine(OnEndAnimation());
}

// Directs the exit. Each needed hero gets a routine of his own, whose waits add up to 0.5 + 2 +
// 0.5 = 3 s, half a second less than the first wait here, so the camera changes area after they
// have reappeared outside.
eng::Routine Self::OnEndAnimation() {
    eng::Ref<Self> self(this);
    if (Game::exists()) {
        if (isQuabNeeded)
            if (Character* q = Quab()) Game::instance()->StartRoutine(OnEndAnimation(eng::Ref<Character>(q)));
        if (isOrvanelNeeded)
            if (Character* o = Orvanel()) Game::instance()->StartRoutine(OnEndAnimation(eng::Ref<Character>(o)));
    }
    co_await eng::Seconds(3.5f);
    if (!self) co_return;
    if (CameraManager* cm = CameraManager::existing(); cm && camAreaEnding) cm->SetArea(camAreaEnding.Get());
    co_await eng::Seconds(0.5f);
    if (!self) co_return;
    EndMinigame();
    if (_music.IsValid() && _musicPlaying) _music.Stop(eng::AudioStopMode::AllowFadeout);
    _musicPlaying = false;
}

// Walks one hero off and shows him again outside. He stays ignorable and without his agent when
// this ends; OnEnd restores both for the hero it is given.
eng::Routine Self::OnEndAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Self> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    const bool agile = !IsQuab(hero);
    hero->ToggleNavMeshAgent(false);
    if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_MINIGAME>();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;

    hero->ToggleIgnorable(true);
    if (CharacterState* s = hero->currentState()) s->ForceDirection({1, 0, 0});
    Play(hero, CharacterAnimation::WALK);
    // The hero who is not Quab is placed 1 unit lower in z, at the exit and again outside, so the
    // two do not overlap.
    const eng::Vec3 lower = agile ? eng::Vec3{0, 0, -1} : eng::Vec3{};
    if (playersExitPoint) eng::Tweens::Move(hero->transform(), playersExitPoint->position() + lower, 2.0f);
    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeOut();
    co_await Game::WaitForSecondsWithPause(2.0f);
    if (!self || !(hero = heroRef.Get())) co_return;

    Play(hero, CharacterAnimation::IDLE);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;

    // He is moved while faded out, and FadeIn follows once he stands at the new place.
    if (playersExitFromBuildingPoint) hero->transform()->SetPosition(playersExitFromBuildingPoint->position() + lower);
    if (CharacterDrawer* d = hero->drawer.Get()) d->FadeIn();
}

void Self::OnEnd(Character* hero) {
    if (eng::GameObject* root = renderingRoot.Get(); root && root->activeSelf()) {
        if (eng::Light* light = backLight.Get()) {
            // The root is switched off below and would take a light beneath it along at once.
            // Moved up to the root's parent, the light can dim to 0 over 1 s and is then switched
            // off by OnComplete.
            light->transform()->SetParent(root->transform()->parent(), true);
            eng::Ref<eng::Light> ref(light);
            eng::Tweens::To<float>(
                eng::Ref<eng::Object>(light), [ref] { return ref ? ref->range : 0.0f; },
                [ref](const float& r) {
                    if (eng::Light* l = ref.Get()) l->range = r;
                },
                0.0f, 1.0f)
                .OnComplete([ref] {
                    if (eng::Light* l = ref.Get()) l->gameObject()->SetActive(false);
                });
        }
        root->SetActive(false);
    }
    // This part stands outside the root test, so a second hero is released too, although the stage
    // is already dark by then.
    if (hero) {
        if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
        hero->ToggleNavMeshAgent(true);
        hero->ToggleIgnorable(false);
    }
    if (MobileInputManager* touch = MobileInputManager::instance()) touch->IgnoreHUDvisibility = false;
    SetHintOffset({0, 0, 0});
}

// The strings are the names the members are registered under. The underscored members are left
// out, being state of the running fight.
static const auto kReg = eng::Register<Self, InGameMinigame>("LVL05_CHINATOWN_ChineseShadows")
                             .Field("renderingRoot", &Self::renderingRoot)
                             .Field("playersSpawnPoint", &Self::playersSpawnPoint)
                             .Field("playersExitPoint", &Self::playersExitPoint)
                             .Field("playersExitFromBuildingPoint", &Self::playersExitFromBuildingPoint)
                             .Field("backLight", &Self::backLight)
                             .Field("enemyTemplateToSpawn", &Self::enemyTemplateToSpawn)
                             .Field("enemyBaseTemplate", &Self::enemyBaseTemplate)
                             .Field("enemyNinjaTemplate", &Self::enemyNinjaTemplate)
                             .Field("enemySpawnPoint", &Self::enemySpawnPoint)
                             .Field("camAreaIn", &Self::camAreaIn)
                             .Field("camAreaFix", &Self::camAreaFix)
                             .Field("camAreaEnding", &Self::camAreaEnding);

}  // namespace zot
