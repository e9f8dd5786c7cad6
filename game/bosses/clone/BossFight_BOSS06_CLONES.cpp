/*
 * Runs the four-phase ballroom fight: a timed siege, the black widow, the two clones, then Druvex.
 * BeginFight builds the phases, and each phase decides in its Update when to call GoToNextPhase
 * or, in the last one, to start the ending that calls Success. Entrances and the ending are
 * routines that wait between steps and test after their waits that the fight still exists. The
 * phases share `enableSpawn` and the henchmen list, so a phase that stops spawning relies on the
 * next to turn it on again. Director rules added by a phase bend the heroes' attacks on the widow
 * and on Druvex and are taken off by that phase.
 */
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/ai/AI.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/clone/BalloonSpawner.h"
#include "game/bosses/clone/CharacterAttack_BLACKWIDOW_KICK.h"
#include "game/bosses/clone/CharacterState_BLACKWIDOW.h"
#include "game/bosses/clone/CharacterState_DANCEROLL.h"
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/DirectorConditions.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/heroes/orvanel/attacks/CharacterAttackSelector_ORVANEL.h"
#include "game/heroes/quab/attacks/CharacterAttackSelector_QUAB.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/SpacePartitioning.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {
namespace {

using Self = BossFight_BOSS06_CLONES;
using Pause = Game::WaitForSecondsWithPause;

const eng::Vec3 kOverHead = eng::Vec3::up() * 4.666f;
constexpr const char* NPC_VOICE = "event:/Voice/NPCs_VOX";
constexpr const char* QUAB_VOICE = "event:/Voice/Quab_VOX";
constexpr const char* ORVANEL_VOICE = "event:/Voice/Orvanel_VOX";

// The handle is emptied even without a Game, so stopping twice does no harm.
void StopHandle(eng::RoutineHandle& handle) {
    if (Game* game = Game::existing(); game && handle) game->StopRoutine(handle);
    handle = {};
}

// The widow and Druvex wait inactive when the fight begins: their stats are not bound yet.
void SetCantDie(Character* c, bool on) {
    // Without bound stats the children are searched, inactive ones included; a character with none
    // is left as he is.
    CharacterStats* s = c ? (c->stats ? c->stats.Get() : c->GetComponentInChildren<CharacterStats>(true)) : nullptr;
    if (s) s->cantDie = on;
}

void SetInput(Character* c, bool on) {
    if (IInput* in = c && c->commander ? c->commander->input() : nullptr) in->SetActive(on);
}

void ToIdle(Character* c) {
    if (c && c->stateMachine) c->stateMachine->ChangeState<CharacterState_IDLE>();
}

void Say(const char* sentence, Character* over, const eng::Vec3& offset, const char* voice, const std::string& key) {
    if (over) HUDTextBalloon::ShowMessage_AUDIOTABLE(sentence, over, offset, voice, key);
}

void RunTo(Character* c, const eng::Ref<eng::Transform>& to, const char* clip, bool run) {
    // With no character or target nobody is moved. MoveEnded then finds no cutscene state and
    // reports true, so an entrance goes on instead of hanging.
    if (!c || !to) return;
    const eng::Vec3 target = to->position();
    if (run)
        CharacterState_CUTSCENE::RunCharacterTo(c, target, &CharacterState_CUTSCENE::MoveToCallbackToIdle, clip, true);
    else
        CharacterState_CUTSCENE::MoveCharacterTo(c, target, &CharacterState_CUTSCENE::MoveToCallbackToIdle, clip, true);
}

// A hero knocked out as the fight is won gets up for the ending with what his partner's help would have
// given him: the ending walks both heroes to Druvex and has them punch, which a body on the floor at no
// health cannot do (he would stand through it at nothing and end the level so).
void GetUp(Character* c) {
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (!s || s->health > 0.0f) return;
    // The share shrinks with each earlier knock-out: at a maximum of 100, a stunnedCount of 1
    // gives 50 and of 3 gives 25. The added 1 also keeps the division valid at a count of 0.
    s->health = s->maxHealth / static_cast<float>(s->stunnedCount + 1);
    s->resQTY += 1;
}

// A scripted move is over once the character left it (its end put it back to idle) or stands at its end.
bool MoveEnded(const eng::Ref<Character>& c) {
    // A missing or inactive character counts as arrived; otherwise the loops that wait on a move
    // would never finish.
    if (!c || !c->gameObject()->activeInHierarchy()) return true;
    auto* s = dynamic_cast<CharacterState_CUTSCENE*>(c->currentState());
    return !s || s->IsMoveEnded();
}

void Face(Character* c, float x) {
    if (!c) return;
    // The direction is given to the character and to his current state, so the state does not go
    // on with its own.
    c->SetDirection({x, 0.0f, 0.0f});
    if (CharacterState* s = c->currentState()) s->ForceDirection({x, 0.0f, 0.0f});
}

// The camera frames the arena for an entrance: over the fight object, wherever a level puts the ballroom.
void TweenCameraIn(const Self* f) {
    CameraManager* cam = CameraManager::existing();
    if (!cam) return;
    cam->ZoomIn(2.0f, false);
    // The camera is set free before its handler is moved. The tween takes 0.666 seconds and both
    // callers wait a full second, so the frame stands still when the next step starts.
    cam->SetFree();
    const eng::Vec3 target{f->transform()->position().x, Self::CAMERA_HANDLER_Y, Self::CAMERA_HANDLER_Z};
    if (eng::Transform* handler = cam->gameCameraHandler()) eng::Tweens::Move(handler, target, 0.666f);
}

// True once the fight object or the phase that started the routine has gone. The entrance routines
// hold a plain pointer to their phase, so this must be tested after a wait and before that pointer
// is used.
bool Gone(const eng::Ref<Self>& f, const std::weak_ptr<void>& life) { return !f || life.expired(); }

bool IsStunned(const Character* c) { return c && dynamic_cast<CharacterState_STUNNED*>(c->currentState()) != nullptr; }

// Missing characters or stats count as dead, so a level without one of the summoners can still
// finish phase 4.
bool StatsDead(Character* c) { return !c || !c->stats || c->stats->IsDead(); }

void ActivateWithInputOff(Character* c) {
    if (!c) return;
    c->gameObject()->SetActive(true);
    CharacterCommander_CPU::ToggleInput(c, false);
}

}  // namespace

// An index outside 0 to 2 keeps the present number, so an unknown difficulty changes nothing.
int Self::BalloonsForDifficulty(int difficulty, int current) {
    switch (difficulty) {
        case 0: return 1;
        case 1: return 3;
        case 2: return 4;
        default: return current;
    }
}

void Self::BeginFight() {
    if (Options* o = Options::instance())
        MAX_BALLOONS_TO_ATTACH = BalloonsForDifficulty(o->difficultyIndex(), MAX_BALLOONS_TO_ATTACH);
    // Taken out of its parent with its world placement kept, so the balloons no longer move or
    // switch off with that parent.
    if (eng::ParticleSystem* ps = balloonsParticles.Get()) ps->transform()->SetParent(nullptr, true);
    if (Game* game = Game::existing()) {
        // The token tests keep a second BeginFight from subscribing twice, which would run each
        // handler twice and leave one subscription without a token to remove it by.
        if (!_pauseToken) _pauseToken = game->OnPause.Add(this, &Self::hOnPause);
        if (!_resumeToken) _resumeToken = game->OnResume.Add(this, &Self::hOnResume);
    }
    BuildPhases<Phase1, Phase2, Phase3, Phase4>();
    // The widow is beaten by balloons and not by damage. Druvex stays unkillable until phase 4
    // finds both summoners dead and lifts this.
    SetCantDie(blackWidow.Get(), true);
    SetCantDie(druvex.Get(), true);
    if (eng::GameObject* cs = druvexCutscene.Get()) {
        cs->SetActive(false);
        if (eng::Transform* parent = cs->transform()->parent()) parent->gameObject()->SetActive(false);
    }
    // Without a start point a hero is set where he already stands; the zero vector merely fills
    // the argument when there is no hero.
    BossFightPhase::SetCharacterPosition(Quab(), startPosition_quab ? startPosition_quab->position()
                                                 : Quab()           ? Quab()->GetPosition()
                                                                    : eng::Vec3{});
    BossFightPhase::SetCharacterPosition(Orvanel(), startPosition_orvanel ? startPosition_orvanel->position()
                                                    : Orvanel()           ? Orvanel()->GetPosition()
                                                                          : eng::Vec3{});
    if (eng::SpriteRendererBase* net = balloonNet.Get())
        if (eng::Material* m = net->material()) m->SetFloat("_Open", 1.0f);
    // The base begins last, when the phases exist, the two bosses cannot die and the heroes are in
    // place.
    BossFight::BeginFight();
}

void Self::UpdateFight() {
    BossFight::UpdateFight();
    _ballonSfxCooldown -= eng::Time::Delta();
    eng::ParticleSystem* ps = balloonsParticles.Get();
    if (!ps) return;
    const int n = ps->particleCount();
    // A fall in the particle count is heard as a burst. Drops during the cooldown merge into one
    // sound: from a stored 40, a count of 37 plays and is stored, and a further fall to 30 before
    // the cooldown ends plays once after it.
    if (n < _lastBalloonsCount && _ballonSfxCooldown <= 0.0f) {
        Character* quab = Quab();
        // The sound comes from a random spot within 20 units of Quab, or of the fight object when
        // he is missing.
        const eng::Vec3 at = (quab ? quab->GetPosition() : transform()->position()) + eng::Random::InSphere() * 20.0f;
        AudioManager::PlayEvent("event:/Boss/BallRoom/BaloonExplode", at, 1.0f);
        _lastBalloonsCount = n;
        _ballonSfxCooldown = eng::Random::Float(0.2f, 0.666f);
    }
}

void Self::hOnPause() {
    if (eng::ParticleSystem* ps = balloonsParticles.Get()) ps->main.simulationSpeed = BALLOONS_FROZEN_SPEED;
}

void Self::hOnResume() {
    if (eng::ParticleSystem* ps = balloonsParticles.Get()) ps->main.simulationSpeed = BALLOONS_SPEED;
}

// The handlers were added with this object as their receiver, so they have to come off before it
// goes. Zeroed tokens let a later BeginFight subscribe again.
void Self::OnDestroyClear() {
    if (Game* game = Game::existing()) {
        if (_pauseToken) game->OnPause.Remove(_pauseToken);
        if (_resumeToken) game->OnResume.Remove(_resumeToken);
    }
    _pauseToken = _resumeToken = 0;
    BossFight::OnDestroyClear();
}

void Self::SetupAfterRestart() {
    BossFight::SetupAfterRestart();
    // Runs after the base has set up its restart, so these objects end up off even if that step
    // switched them on.
    for (const auto& o : objectsToDisableOnRestart) SetActive(o, false);
}

void Self::TurnOnFallingBallons() {
    if (eng::ParticleSystem* ps = balloonsParticles.Get()) ps->gameObject()->SetActive(true);
}

void Self::ToggleBalloonSpawners(bool toggle) {
    // The stands' enabled flag is read by their CanInteract and Begin, and ShowIn reports it as
    // `lit`.
    for (const auto& s : balloonSpawners)
        if (BalloonSpawner* spawner = s.Get()) spawner->SetEnabled(toggle);
}

void Self::FlashBalloonSpawners(bool toggle) {
    for (const auto& s : balloonSpawners)
        if (BalloonSpawner* spawner = s.Get()) spawner->FlashFx(toggle);
}

Character* Self::SpawnHenchman(const std::vector<eng::TemplateRef>& templates, int maxHenchemenQty,
                               bool removeDisabled) {
    // Pruning comes before the count, so henchmen who are gone do not take up places.
    if (removeDisabled) PruneHenchmen();
    // The test is "more than", so a limit of 3 still admits a newcomer when three are listed and
    // refuses when four are.
    if (static_cast<int>(_henchmens.size()) > maxHenchemenQty || !enableSpawn) return nullptr;
    if (henchmenSpawnPoints.empty() || templates.empty()) return nullptr;
    eng::Transform* point =
        henchmenSpawnPoints[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(henchmenSpawnPoints.size())))]
            .Get();
    auto t = templates[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(templates.size())))].Get();
    // A chosen point or template may be unset; the call then returns null, and the spawn loop
    // simply tries again in its next round.
    if (!point || !t) return nullptr;
    return SpawnHenchmanAt(*point, t);
}

eng::Routine Self::SpawnHenchmenCR(eng::Ref<Self> fight, const std::vector<eng::TemplateRef>* templates,
                                   const int* cap) {
    // Never ends by itself while the fight lives: with `enableSpawn` off it keeps turning without
    // spawning, and the phase's StopSpawning ends it. Both pointers lead to members of the fight,
    // hence the test before each use; the limit is read afresh each round, so a change to it takes
    // effect at once.
    while (fight) {
        fight->SpawnHenchman(*templates, *cap, true);
        co_await Game::StopOnPause{};
        co_await Pause(1.0f);
    }
}

// ---- the phases' shared part ----

void Self::BossFightPhase_Base::StopSpawning() { StopHandle(_spawnEnemyCR); }

// ---- phase 1: the siege ----

void Self::Phase1::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    if (Game* game = Game::existing())
        _spawnEnemyCR =
            game->StartRoutine(SpawnHenchmenCR(f, &f->henchmanTemplates_phase1, &f->maxHenchemenQty_phase1));
    f->ToggleBalloonSpawners(false);
    f->TurnOnFallingBallons();
    CharacterCommander_CPU::ToggleInput(f->fornaxi.Get(), false);
    CharacterCommander_CPU::ToggleInput(f->tellumo.Get(), false);
    // The widow and Druvex are put on the scene now but without input, so they do nothing of their
    // own accord until their entrances give it back.
    ActivateWithInputOff(f->blackWidow.Get());
    ActivateWithInputOff(f->druvex.Get());
}

void Self::Phase1::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    _time += eng::Time::Delta();
    // The bar shows the time left and not anyone's health: a quarter of `_maxTime` gone gives
    // 0.75.
    if (HUDBossFightBar* bar = f->bar()) bar->SetValueOfCurrentPiece(1.0f - eng::Mathf::Clamp01(_time / _maxTime));
    if (_time <= _maxTime) return;
    // When the time is up no more henchmen come, but the phase lasts until those still listed are
    // beaten. The flag stays off, and the next phase's Begin sets it again.
    f->enableSpawn = false;
    if (f->GetHenchemenQty() == 0) f->GoToNextPhase();
}

void Self::Phase1::End() {
    BossFightPhase::End();
    StopSpawning();
}

// ---- phase 2: the black widow ----

void Self::Phase2::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    if (Cutscene* cs = f->csBlackWidowEnter.Get()) {
        // The entrance routine sends the actors to idle and moves the camera itself, so the
        // cutscene must not do either at its end.
        cs->setActorsToIdleStateOnEnd = false;
        cs->setCameraBackToPreviousStateOnEnd = false;
        StartCutscene(cs, {}, WidowMoveDownIntoArenaCR(this, life(), f));
    }
    f->ToggleBalloonSpawners(true);
    Character* widow = f->blackWidow.Get();
    // Repeats what phase 1 did, so the widow is also there when the fight starts at this phase.
    if (widow) widow->gameObject()->SetActive(true);
    _blackWidowStats = CharacterStats_BLACKWIDOW::Get(widow);
    if (widow && widow->stats) widow->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID_PASSIVE;
    if (Director::exists()) {
        Director* d = Director::instance();
        // The rules are kept as shared pointers, because End finds them in the director's list by
        // identity.
        _quabPushOnlyWidowRule = std::make_shared<DANCEROLL_ON_ATTACKED_WIDOW>(Quab(), "QUAB_ALIAS");
        _orvanelPushOnlyWidowRule = std::make_shared<DANCEROLL_ON_ATTACKED_WIDOW>(Orvanel(), "ORVANEL_ALIAS");
        d->rules().push_back(_quabPushOnlyWidowRule);
        d->rules().push_back(_orvanelPushOnlyWidowRule);
        d->disableAutoAttacks = true;
    }
    CharacterCommander_CPU::ToggleInput(f->fornaxi.Get(), false);
    CharacterCommander_CPU::ToggleInput(f->tellumo.Get(), false);
    if (Game* game = Game::existing())
        _spawnEnemyCR =
            game->StartRoutine(SpawnHenchmenCR(f, &f->henchmanTemplates_phase2, &f->maxHenchemenQty_phase2));
    // The siege left this off; without it the loop started above would add nobody.
    f->enableSpawn = true;
}

eng::Routine Self::Phase2::WidowMoveDownIntoArenaCR(Phase2* self, std::weak_ptr<void> life, eng::Ref<Self> f) {
    if (Gone(f, life)) co_return;
    // The obstacles are out of the way while she runs down from the mezzanine and come back once
    // she has arrived.
    SetActive(f->mezzanineObstaclesContainer, false);
    if (Cutscene* cs = Cutscene::currentCutscene()) cs->SetAllActorPlaced();
    co_await Pause(0.1f);
    if (Gone(f, life)) co_return;

    TweenCameraIn(f.Get());
    co_await Pause(1.0f);
    if (Gone(f, life)) co_return;

    const eng::Ref<Character> widow(f->blackWidow.Get());
    if (Character* w = widow.Get()) {
        // Her speed is raised to 13 for the run into the arena alone and set to 9 when it is over.
        if (w->stats) w->stats->runSpeed = 13.0f;
        Say("CS04_THEATER_01", w, kOverHead, NPC_VOICE, "NPCs/CS04_THEATER_01");
    }
    co_await Pause(0.3f);
    if (Gone(f, life)) co_return;

    if (Character* w = widow.Get(); w && w->drawer) w->drawer->PlayCutsceneAnimation("idleJump");
    co_await Pause(1.2f);
    if (Gone(f, life)) co_return;

    RunTo(widow.Get(), f->blackWidowEndingTarget, "run", true);
    if (CameraManager* cam = CameraManager::existing()) {
        cam->SetArea(f->cameraArea1X.Get());
        if (Character* w = widow.Get()) cam->FollowObjects({eng::Ref<eng::Transform>(w->transform())}, 1.0f);
    }
    // One frame is let through before the first test, since MoveEnded is true for anyone not yet
    // in the cutscene state and would end the wait before the run began.
    co_await eng::EndOfFrame;
    while (!MoveEnded(widow)) co_await eng::EndOfFrame;
    if (Gone(f, life)) co_return;

    if (Character* w = widow.Get(); w && w->stats) w->stats->runSpeed = 9.0f;
    if (CameraManager* cam = CameraManager::existing()) cam->SetArea(f->cameraArea2X.Get());
    SetActive(f->mezzanineObstaclesContainer, true);
    // Play is handed back in order: input to the heroes, the routine flag cleared, everyone to
    // idle, and the widow's own input on. She has arrived by then, so no scripted move is cut
    // short.
    SetInput(Quab(), true);
    SetInput(Orvanel(), true);
    self->_duringCutsceneRoutineRunning = false;
    ToIdle(Quab());
    ToIdle(Orvanel());
    CharacterCommander_CPU::ToggleInput(widow.Get(), true);
    ToIdle(widow.Get());
    co_await Pause(1.666f);
    if (Gone(f, life)) co_return;

    if (CameraManager* cam = CameraManager::existing()) cam->ZoomOut(2.0f, false);
    // The stands start to flash only after the camera has begun to pull back; End switches the
    // flashing off.
    f->FlashBalloonSpawners(true);
}

void Self::Phase2::BeginAfterCutscene(Cutscene* cutscene) {
    BossFightPhase::BeginAfterCutscene(cutscene);
    // Her navigation is turned on only after the cutscene, when the scripted moves are done with
    // her position.
    if (Character* w = bossFight()->blackWidow.Get()) w->ToggleNavMeshAgent(true);
}

void Self::Phase2::Update() {
    Self* f = bossFight();
    Character* widow = f->blackWidow.Get();
    CharacterStats_BLACKWIDOW* stats = _blackWidowStats.Get();
    HUDBossFightBar* bar = f->bar();
    // The bar falls with each balloon tied to her: with 4 needed, 1 attached shows 0.75 and 4 show
    // 0. The lower limit of 1 keeps the division valid.
    if (bar && stats)
        bar->SetValueOfCurrentPiece(1.0f -
                                    eng::Mathf::Clamp01(static_cast<float>(stats->attachedBalloonsQty) /
                                                        static_cast<float>(std::max(1, MAX_BALLOONS_TO_ATTACH))));
    // Replaces the type given in Begin from the first update on, and is written each frame, so
    // another value would not last.
    if (stats) stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::BUSY;
    // The phase is won by her flight and not by the balloon count itself: it waits until the
    // flying state reports `stopped`.
    if (auto* fly = widow ? dynamic_cast<CharacterState_FLY_BACKWIDOW*>(widow->currentState()) : nullptr) {
        if (bar) bar->HideHint();
        if (fly->stopped) {
            f->GoToNextPhase();
            // Leaves before the base update, which would otherwise run on a phase that has just
            // been left.
            return;
        }
    }
    BossFightPhase::Update();
}

void Self::Phase2::End() {
    BossFightPhase::End();
    if (Director::exists()) {
        auto& rules = Director::instance()->rules();
        // Removes just this phase's two rules and leaves any others in the list. Left in, they
        // would go on answering blows at the widow in later phases.
        std::erase_if(rules, [this](const Director::RulePtr& r) {
            return r == _quabPushOnlyWidowRule || r == _orvanelPushOnlyWidowRule;
        });
    }
    StopSpawning();
    bossFight()->FlashBalloonSpawners(false);
}

// ---- phase 3: the clones ----

void Self::Phase3::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    // No routine goes with this cutscene; the clones are woken in BeginAfterCutscene.
    StartCutscene(f->csClonesEnter.Get(), {}, {});
    f->enableSpawn = true;
    if (Game* game = Game::existing())
        _spawnEnemyCR =
            game->StartRoutine(SpawnHenchmenCR(f, &f->henchmanTemplates_phase3, &f->maxHenchemenQty_phase3));
    CharacterCommander_CPU::ToggleInput(f->fornaxi.Get(), false);
    CharacterCommander_CPU::ToggleInput(f->tellumo.Get(), false);
    // Each clone gets a node of its own, and with it a timer of its own, so one clone's dash does
    // not delay the other's.
    for (Character* clone : {f->quabClone.Get(), f->orvanelClone.Get()})
        f->AI_AddAlwaysExectNode(clone, std::make_unique<DO_RUNNING_ATTACKS>());
    if (SpacePartitioning* sp = SpacePartitioning::instance()) sp->SetMode(SpacePartitioning::MODE::NEAR);
}

void Self::Phase3::BeginAfterCutscene(Cutscene* cutscene) {
    BossFightPhase::BeginAfterCutscene(cutscene);
    Self* f = bossFight();
    for (Character* clone : {f->quabClone.Get(), f->orvanelClone.Get()}) {
        if (!clone) continue;
        // The clones are shown only now, and put to idle so they start from a state that can act.
        clone->gameObject()->SetActive(true);
        ToIdle(clone);
    }
}

void Self::Phase3::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* q = f->quabClone.Get();
    Character* o = f->orvanelClone.Get();
    // The two percentages are added and scaled to 0 to 1: 100 and 100 give 1, 60 and 20 give 0.4.
    if (HUDBossFightBar* bar = f->bar())
        bar->SetValueOfCurrentPiece((HealthPercentage(q) + HealthPercentage(o)) * 0.005f);
    // Both clones must be stunned at the same moment. Spawning then stops, and the phase moves on
    // in an update that finds them both still down and no henchman left.
    if (!IsStunned(q) || !IsStunned(o)) return;
    if (HUDBossFightBar* bar = f->bar()) bar->HideHint();
    f->enableSpawn = false;
    if (f->GetHenchemenQty() == 0) f->GoToNextPhase();
}

void Self::Phase3::End() {
    BossFightPhase::End();
    StopSpawning();
}

// ---- phase 4: Druvex ----

void Self::Phase4::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    f->enableSpawn = true;
    SetActive(f->mezzanineObstaclesContainer, false);
    // The index counts from 0, so this is a fight started straight at Druvex. Phase 1 has then not
    // switched him on, and his commander has to be set up here.
    if (f->startingPhaseID == 3) {
        if (Character* d = f->druvex.Get()) {
            d->gameObject()->SetActive(true);
            if (d->commander) d->commander->Initialize();
            CharacterCommander_CPU::ToggleInput(d, true);
        }
    }
    if (Cutscene* cs = f->csDruvexEnter.Get()) {
        // The entrance routine sets the camera for the arena, so the cutscene must not put the old
        // view back.
        cs->setCameraBackToPreviousStateOnEnd = false;
        StartCutscene(cs, {}, DruvexIntoArenaCR(this, life(), f));
    }
}

eng::Routine Self::Phase4::DruvexIntoArenaCR(Phase4* self, std::weak_ptr<void> life, eng::Ref<Self> f) {
    // Two frames pass before the camera and Druvex are touched, which lets the cutscene get under
    // way first.
    co_await eng::EndOfFrame;
    co_await eng::EndOfFrame;
    if (Gone(f, life)) co_return;
    TweenCameraIn(f.Get());
    co_await Pause(1.0f);
    if (Gone(f, life)) co_return;

    const eng::Ref<Character> druvex(f->druvex.Get());
    if (Character* d = druvex.Get(); d && d->drawer) d->drawer->PlayCutsceneAnimation("_cs_idleFearFlipHead");
    co_await Pause(0.5f);
    if (Gone(f, life)) co_return;

    Say("CS03_CUBA_20", druvex.Get(), kOverHead, NPC_VOICE, "NPCs/CS03_CUBA_20");
    co_await Pause(0.5f);
    if (Gone(f, life)) co_return;

    SetActive(f->staticEnemiesContainer, false);
    for (int i = 0; i < DRUVEX_HENCHMEN; ++i) {
        // One henchman a frame, so their creation is spread out. Passing false skips the pruning,
        // so entries of henchmen already gone still count toward the limit. This phase runs no
        // spawn loop, so these are its only direct spawns.
        f->SpawnHenchman(f->henchmanTemplates_phase1, DRUVEX_HENCHMEN_CAP, false);
        co_await eng::EndOfFrame;
        if (Gone(f, life)) co_return;
    }
    co_await Pause(1.0f);
    if (Gone(f, life)) co_return;

    RunTo(druvex.Get(), f->blackWidowEndingTarget, "run", true);
    // Cleared as soon as he starts to run, not on arrival as with the widow; the rest of the
    // routine sets the camera and waits for him.
    self->_duringCutsceneRoutineRunning = false;
    co_await Pause(1.0f);
    if (Gone(f, life)) co_return;

    if (CameraManager* cam = CameraManager::existing()) {
        cam->SetArea(f->cameraArea2X.Get());
        cam->ZoomOut(2.0f, false);
    }
    while (!MoveEnded(druvex)) co_await eng::EndOfFrame;
    co_await Pause(1.0f);
}

void Self::Phase4::BeginAfterCutscene(Cutscene* cutscene) {
    BossFightPhase::BeginAfterCutscene(cutscene);
    Self* f = bossFight();
    for (Character* s : {f->fornaxi.Get(), f->tellumo.Get()}) {
        CharacterCommander_CPU::ToggleInput(s, true);
        // The summoners sat out the earlier phases without input; now they get it back and begin
        // to summon by themselves. The cast passes over a missing one or one with other stats.
        if (auto* stats = s ? dynamic_cast<CharacterStats_SUMMONER*>(s->stats.Get()) : nullptr)
            stats->autoSummon = true;
    }
    CharacterCommander_CPU::ToggleInput(f->druvex.Get(), true);
    // The push-only rules and their lines last while a summoner lives. Both may have fallen before Druvex
    // came in (beaten on the mezzanine during the siege): the update ran through his entrance and made him
    // mortal then, and rules put on now would never come off again, leaving him to be pushed to his end.
    if (!_pushOnlyRulesRemoved) {
        if (Director::exists()) {
            Director* d = Director::instance();
            _quabPushOnlyDruvexRule = std::make_shared<PUSH_ONLY_DRUVEX>(Quab(), "QUAB_ALIAS");
            _orvanelPushOnlyDruvexRule = std::make_shared<PUSH_ONLY_DRUVEX>(Orvanel(), "ORVANEL_ALIAS");
            d->rules().push_back(_quabPushOnlyDruvexRule);
            d->rules().push_back(_orvanelPushOnlyDruvexRule);
        }
        // The token tests keep a hero from being subscribed twice, which would speak the line
        // twice for one push.
        if (Character* q = Quab(); q && !_quabHitToken)
            _quabHitToken = q->events.OnAttackHit.Add(this, &Phase4::hDruvexPushedBack_Quab);
        if (Character* o = Orvanel(); o && !_orvanelHitToken)
            _orvanelHitToken = o->events.OnAttackHit.Add(this, &Phase4::hDruvexPushedBack_Orvanel);
    }
    // The clones were only stunned at the end of phase 3, so they are sent to the dead state here.
    // When the first is inactive, as in a fight that never woke them, neither is touched.
    if (Character* qc = f->quabClone.Get(); qc && qc->gameObject()->activeSelf())
        for (Character* clone : {qc, f->orvanelClone.Get()})
            if (clone && clone->stateMachine) clone->stateMachine->ChangeState<CharacterState_DEAD>();
    AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, 2.0f);
    // Navigation is switched on for the summoners after the cutscene, once they are free to move.
    for (Character* s : {f->fornaxi.Get(), f->tellumo.Get()})
        if (s) s->ToggleNavMeshAgent(true);
}

void Self::Phase4::hDruvexPushedBack_Quab(CharacterAttack* attack, Character* target) {
    Self* f = bossFight();
    // Heard for any hit this hero lands, so all but the push attack on Druvex are filtered out.
    // The attack is known by its object's name, which must stay equal to ATTACK_NAME.
    if (!attack || !target || attack->gameObject()->name() != PUSH_ONLY_DRUVEX::ATTACK_NAME ||
        target != f->druvex.Get())
        return;
    // With quabCount at 0 or 1 the first line is spoken; from 2 on it is the second.
    const char* sentence = quabCount > 1 ? "CS03_CUBA_22" : "CS03_CUBA_21";
    Say(sentence, Quab(), kOverHead, QUAB_VOICE, std::string("QUAB/") + sentence);
    quabCount += 1;
}

void Self::Phase4::hDruvexPushedBack_Orvanel(CharacterAttack* attack, Character* target) {
    Self* f = bossFight();
    if (!attack || !target || attack->gameObject()->name() != PUSH_ONLY_DRUVEX::ATTACK_NAME ||
        target != f->druvex.Get())
        return;
    // Same rule as for Quab, with a count of his own, so one hero's pushes do not advance the
    // other's lines.
    const char* sentence = orvanelCount > 1 ? "CS03_CUBA_24" : "CS03_CUBA_23";
    Say(sentence, Orvanel(), kOverHead, ORVANEL_VOICE, std::string("ORVANEL/") + sentence);
    orvanelCount += 1;
}

void Self::Phase4::RemovePushOnlyRules() {
    if (!Director::exists()) return;
    auto& rules = Director::instance()->rules();
    std::erase_if(rules, [this](const Director::RulePtr& r) {
        // The test of `r` matters when the rules were never made: both members are then null and
        // would match any empty entry in the list.
        return r && (r == _quabPushOnlyDruvexRule || r == _orvanelPushOnlyDruvexRule);
    });
}

void Self::Phase4::UnsubscribePushes() {
    // The tokens are cleared afterwards, so the calls from Update and from End can both run
    // without removing anything twice.
    if (Character* q = Quab(); q && _quabHitToken) q->events.OnAttackHit.Remove(_quabHitToken);
    if (Character* o = Orvanel(); o && _orvanelHitToken) o->events.OnAttackHit.Remove(_orvanelHitToken);
    _quabHitToken = _orvanelHitToken = 0;
}

void Self::Phase4::Update() {
    BossFightPhase::Update();
    // Once the ending runs, the routine alone steers the scene; without this the death test below
    // would start it again each frame.
    if (_playingEndingCutscene) return;
    Self* f = bossFight();
    Character* d = f->druvex.Get();
    if (HUDBossFightBar* bar = f->bar()) bar->SetValueOfCurrentPieceFromCharacterHP(d, false, 0.0f);
    // While either summoner lives, Druvex stays unkillable and can only be pushed.
    if (!StatsDead(f->fornaxi.Get()) || !StatsDead(f->tellumo.Get())) return;
    // Done once. Repeating it would set his health back to 100 each frame, and he could not be
    // beaten.
    if (!_pushOnlyRulesRemoved) {
        // Mortal at last, whether or not a director ran the push-only rules: otherwise nothing could end
        // the fight.
        RemovePushOnlyRules();
        UnsubscribePushes();
        _pushOnlyRulesRemoved = true;
        if (d && d->stats) {
            d->stats->cantDie = false;
            // Both values are set together, so the bar starts full and his real fight begins at
            // 100 whatever he had before.
            d->stats->maxHealth = d->stats->health = 100.0f;
        }
        // From now on blows put him in the common enemy's hit state.
        if (d && d->stateMachine) d->stateMachine->SetOverride<CharacterState_HITTED, CharacterState_HITTED_ENEMY>();
    }
    if (d && d->stats && d->stats->IsDead()) {
        // Set before the routine starts, so the ending cannot be started twice.
        _playingEndingCutscene = true;
        if (Game* game = Game::existing()) game->StartRoutine(EndingCutsceneCR(f));
    }
}

void Self::Phase4::End() {
    BossFightPhase::End();
    // Needed again for a phase that is left while a summoner still lives, when Update has not yet
    // removed the rules; if it has, nothing is found.
    RemovePushOnlyRules();
    UnsubscribePushes();
}

// Holds a reference to the fight and nothing of the phase, so it can go on if the phase ends
// first. The characters are held as references too, and those that vanish are passed over.
eng::Routine Self::Phase4::EndingCutsceneCR(eng::Ref<Self> f) {
    if (!f) co_return;
    // The fight's instructions are over: the ending plays without them.
    if (HUDBossFightBar* bar = f->bar()) bar->HideHint();
    const eng::Ref<Character> druvex(f->druvex.Get()), quab(Quab()), orvanel(Orvanel());
    // The heroes lose their input before they are moved, so a player cannot break off the scripted
    // walk.
    SetInput(quab.Get(), false);
    SetInput(orvanel.Get(), false);
    GetUp(quab.Get());
    GetUp(orvanel.Get());
    // Without an ending target the scene gathers at the fight object.
    const eng::Vec3 p = f->druvexEndingTarget ? f->druvexEndingTarget->position() : f->transform()->position();
    if (Character* d = druvex.Get())
        CharacterState_CUTSCENE::MoveCharacterTo(d, p, &CharacterState_CUTSCENE::MoveToCallbackToIdle, "walk", true);
    co_await Pause(1.666f);
    if (!f) co_return;

    // Druvex has had 1.666 seconds' start. Quab goes to 2 units left of the spot and Orvanel to 2
    // units right, so he stands between them.
    if (Character* q = quab.Get())
        CharacterState_CUTSCENE::MoveCharacterTo(q, p + eng::Vec3::left() * 2.0f,
                                                 &CharacterState_CUTSCENE::MoveToCallbackToIdle, "walk", true);
    if (Character* o = orvanel.Get())
        CharacterState_CUTSCENE::MoveCharacterTo(o, p + eng::Vec3::right() * 2.0f,
                                                 &CharacterState_CUTSCENE::MoveToCallbackToIdle, "walk", true);
    while (!MoveEnded(druvex)) co_await eng::EndOfFrame;
    while (!MoveEnded(quab)) co_await eng::EndOfFrame;
    while (!MoveEnded(orvanel)) co_await eng::EndOfFrame;
    co_await Pause(1.0f);
    if (!f) co_return;

    // From their places on either side, Quab turns right and Orvanel left, both toward Druvex.
    Face(quab.Get(), 1.0f);
    Face(orvanel.Get(), -1.0f);
    Say("CS03_CUBA_25", druvex.Get(), kOverHead, NPC_VOICE, "NPCs/CS03_CUBA_25");
    co_await Pause(1.666f);
    if (!f) co_return;

    // The two lines are spoken together, so their balloons are moved 3 units apart to each side to
    // keep them from overlapping.
    Say("CS03_CUBA_26", quab.Get(), kOverHead + eng::Vec3::left() * 3.0f, QUAB_VOICE, "QUAB/CS03_CUBA_26");
    Say("CS03_CUBA_27", orvanel.Get(), kOverHead + eng::Vec3::right() * 3.0f, ORVANEL_VOICE, "ORVANEL/CS03_CUBA_27");
    co_await Pause(0.6666f);
    if (!f) co_return;

    // The rules are switched off before the last punches; one that answers an attack could
    // otherwise turn it into something else.
    if (Director::exists()) Director::instance()->ToggleRules(false);
    if (Character* d = druvex.Get()) {
        d->SetEnabled(true);
        ToIdle(d);
        // The enemy's death state has to be in place before he goes down, as the flash after
        // Success is played only by that state.
        if (d->stateMachine) d->stateMachine->SetOverride<CharacterState_DEAD, CharacterState_DEAD_ENEMY>();
    }
    Face(quab.Get(), 1.0f);
    Face(orvanel.Get(), -1.0f);
    // The attack is forced in each hero's selector as well as set below, so the selector does not
    // choose another one when the attack state begins.
    CharacterAttackSelector_QUAB::forceNextAttack = "FistUR";
    CharacterAttackSelector_ORVANEL::forceNextAttack = "FistUR";
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        if (hero->attacks) hero->attacks->SetAttack("FistUR");
        if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_ATTACK0>();
    }
    co_await Pause(1.666f);
    if (!f) co_return;

    f->Success();
    // Played only if he really is in the enemy's death state; otherwise the fight ends without the
    // flash.
    if (Character* d = druvex.Get())
        if (auto* dead = dynamic_cast<CharacterState_DEAD_ENEMY*>(d->currentState())) dead->PlayFlash();
}

// ---- the director rules and the clones' dash ----

Self::DANCEROLL_ON_ATTACKED_WIDOW::DANCEROLL_ON_ATTACKED_WIDOW(Character* character, const std::string& alias)
    : _character(character) {
    // The first condition finds the hero by his object's name and stores him under the alias; the
    // second looks that alias up, so their order matters.
    auto select = std::make_unique<SelectCharacter>(character ? character->gameObject()->name() : std::string());
    select->As({alias});
    AddCondition(std::move(select));
    AddCondition(std::make_unique<CharacterIsOnState<CharacterState_ATTACK0>>(alias));
}

void Self::DANCEROLL_ON_ATTACKED_WIDOW::Begin() {
    // The rule does its work in this one call: each path out of it reaches End, and it is ready to
    // be met again at the next attack.
    DirectorRule::Begin();
    Self* f = Self::instance.Get();
    Character* widow = f ? f->blackWidow.Get() : nullptr;
    Character* hero = _character.Get();
    if (!widow || !hero) {
        End();
        return;
    }
    const eng::Vec3 W = widow->GetPosition();
    const eng::Vec3 H = hero->GetPosition();
    // A vector of almost no length is taken as zero instead of being normalized, which would
    // divide by nearly nothing. The product below is then 0 and the rule does nothing.
    const eng::Vec3 d = hero->direction().Length() <= 1e-5f ? eng::Vec3{} : hero->direction().Normalized();
    const eng::Vec3 toWidow = W - H;
    const eng::Vec3 v = toWidow.Length() <= 1e-5f ? eng::Vec3{} : toWidow.Normalized();
    // Positive when the hero faces her. Facing right at x 0 with her at x 2 gives 1; with her at x
    // -2 it gives -1, and his blow goes ahead as usual.
    const float dot = eng::Vec3::Dot(d, v);
    const float dist = toWidow.Length();
    if (auto* attackState = dynamic_cast<CharacterState_ATTACK0*>(hero->currentState())) {
        CharacterAttack* a = attackState->currentAttack();
        const std::string name = a ? a->gameObject()->name() : std::string();
        // These two attacks are let through to her unchanged.
        if (name == "KickFromGround" || name == "BlockFist") {
            End();
            return;
        }
    }
    CharacterState* ws = widow->currentState();
    // She is already reeling or rolling, so a second roll is not started over the first.
    if (dynamic_cast<CharacterState_HITTED*>(ws) || dynamic_cast<CharacterState_DANCEROLL_BLACKWIDOW*>(ws)) {
        End();
        return;
    }
    if (dot > 0.0f && dist < DISTANCE) {
        if (IsHuman(hero)) {
            // Both dancers get the same middle point, so they turn about one spot: a hero at x 0
            // and the widow at x 2 meet at x 1.
            const eng::Vec3 mid = H + toWidow * 0.5f;
            // Her flight locks her state machine: then the hero attacks as usual.
            CharacterStateMachine* wm = widow->stateMachine.Get();
            if (wm && !wm->disableChangeState && hero->stateMachine) {
                if (auto* dancer = hero->stateMachine->ChangeState<CharacterState_DANCEROLL_PLAYER>())
                    dancer->Initialize(widow, mid);
                if (auto* her = wm->ChangeState<CharacterState_DANCEROLL_BLACKWIDOW>()) her->Initialize(hero, mid);
            }
        } else if (!hero->IsIgnorable() && hero->stateMachine) {
            // A hero not played by a human blocks instead of rolling with her, unless he is
            // ignorable.
            hero->stateMachine->ChangeState<CharacterState_BLOCK>();
        }
    }
    End();
}

Self::PUSH_ONLY_DRUVEX::PUSH_ONLY_DRUVEX(Character* character, const std::string& alias)
    : _isQuabOrOrvanel(character && character == Quab()) {
    // The hero is selected under his alias first, since the area condition below starts from that
    // alias to find who stands in reach of the push.
    auto select = std::make_unique<SelectCharacter>(character ? character->gameObject()->name() : std::string());
    select->As({alias});
    AddCondition(std::move(select));
    auto area =
        std::make_unique<SelectOneCharacterOnAttackArea>(alias, ATTACK_NAME, 0, false, false, false, AREA_RADIUS_MUL);
    area->As({ENEMY_ALIAS}).Refresh();
    AddCondition(std::move(area));
}

void Self::PUSH_ONLY_DRUVEX::Begin() {
    DirectorRule::Begin();
    Self* f = Self::instance.Get();
    Character* found = GetCharacter(ENEMY_ALIAS);
    // The area may hold someone else, so the attack is forced only when the enemy found is Druvex
    // himself.
    if (f && found && found == f->druvex.Get()) {
        // The flag is true for Quab and false for Orvanel, and picks whose selector is told to
        // push. The hit handlers of phase 4 then know the blow by the same name.
        if (_isQuabOrOrvanel) CharacterAttackSelector_QUAB::forceNextAttack = ATTACK_NAME;
        else CharacterAttackSelector_ORVANEL::forceNextAttack = ATTACK_NAME;
    }
    End();
}

void Self::DO_RUNNING_ATTACKS::Do() {
    _timer += eng::Time::Delta();
    // The timer goes back to 0 only after an attack was tried. When a later test fails, the node
    // asks again next frame instead of waiting another interval.
    if (_timer <= INTERVAL) return;
    AIContext* ctx = context();
    Character* me = character();
    if (!ctx || !me || ctx->inputState.run != InputState::ButtonState::PRESSING || !LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    const eng::Vec3 at = me->GetPosition();
    // The area is centred ahead of the clone: facing 1 gives 2 * sin(1), about 1.68 units to the
    // right, and facing -1 the same to the left.
    const eng::Vec3 centre = at + eng::Vec3::right() * (2.0f * std::sin(me->direction().x));
    const auto targets = lm->GetCharactersInArea(lm->GetCommandersByFaction(Character::Faction::GOOD), centre, REACH,
                                                 1000, nullptr, false, false, 1.0f);
    if (targets.empty() || !dynamic_cast<CharacterState_WALK*>(me->currentState())) return;
    Character* t = targets.front().Get();
    // Only the first character found is judged; if he stands too far off in depth, no dash is made
    // this frame.
    if (!t || std::fabs(t->GetPosition().z - at.z) >= DEPTH) return;
    std::string name = "Run_Kick";
    std::string lower = me->gameObject()->name();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // The object's name tells the clones apart whatever its case. One with "quab" in it shoves, or
    // about half the time uses the uppercut if the target is under 3 units away along x; any other
    // clone does the running kick.
    if (lower.find("quab") != std::string::npos)
        name =
            std::fabs(t->GetPosition().x - at.x) < 3.0f && eng::Random::Int(0, 100) < 50 ? "ChargedUppercut" : "Shove";
    if (CharacterAttackManager* attacks = me->attacks.Get()) {
        attacks->SetAttack(name);
        // An unknown attack name leaves no current attack, and the clone then keeps walking.
        if (attacks->GetCurrentAttack() && me->stateMachine) me->stateMachine->ChangeState<CharacterState_ATTACK0>();
    }
    _timer = 0.0f;
}

// ---- what a player sees of the fight ----

namespace {

// The widow's kick in its first moments, while her outline blinks: a block from in front stops it.
bool KickBlinks(Character* widow) {
    auto* s = widow ? dynamic_cast<CharacterState_ATTACK0*>(widow->currentState()) : nullptr;
    auto* kick = s ? dynamic_cast<CharacterAttack_BLACKWIDOW_KICK*>(s->currentAttack()) : nullptr;
    // True only while the kick's own clock is below its block window; later in the same kick it is
    // false again.
    return kick && kick->_time < CharacterAttack_BLACKWIDOW_KICK::BLOCK_WINDOW;
}

// A hero whose counter holds her where she stood, until he strikes.
bool Countering(Character* hero) {
    auto* held = hero ? dynamic_cast<CharacterState_ATTACK0*>(hero->currentState()) : nullptr;
    return held && dynamic_cast<CharacterAttack_BLOCKED_FIST*>(held->currentAttack());
}

// A clone on the run, or in the dash a run ends in.
bool Dashing(Character* clone) {
    CharacterState* state = clone ? clone->currentState() : nullptr;
    if (!state) return false;
    if (auto* a0 = dynamic_cast<CharacterState_ATTACK0*>(state)) {
        CharacterAttack* a = a0->currentAttack();
        const std::string n = a ? a->gameObject()->name() : std::string();
        // These are the attacks DO_RUNNING_ATTACKS can choose, so a new one there needs its name
        // here to be shown as a dash.
        return n == "Run_Kick" || n == "Shove" || n == "ChargedUppercut";
    }
    return state->inputState().run == InputState::ButtonState::PRESSING;
}

// Here a missing character or one without stats counts as not standing, and an inactive one is
// left out too.
bool Standing(Character* c) { return c && c->gameObject()->activeInHierarchy() && c->stats && !c->stats->IsDead(); }

}  // namespace

// Fills the player's view with what the fight shows at this moment and changes nothing in the
// fight itself. Outside a running fight the view is left as it was.
void Self::ShowIn(PlayerView& view) {
    if (!isRunning()) return;
    PlayerView::BalloonFight& f = view.balloonFight;
    f.on = true;
    f.phase = currentPhaseID();
    f.entrance = currentPhase() && currentPhase()->cutsceneIsRunning();
    // An id of 0 stands for a character who is not set.
    const auto id = [](const eng::Ref<Character>& c) { return c.Get() ? c->InstanceId() : 0; };
    f.widow = id(blackWidow);
    f.druvex = id(druvex);
    for (const eng::Ref<Character>* clone : {&quabClone, &orvanelClone})
        if (Character* c = clone->Get(); c && c->gameObject()->activeInHierarchy()) {
            f.clones.push_back(c->InstanceId());
            // A dashing clone is listed in both places, so `dashing` is a part of `clones`.
            if (Dashing(c)) f.dashing.push_back(c->InstanceId());
        }
    for (Character* c : {fornaxi.Get(), tellumo.Get()})
        if (Standing(c)) f.summoners.push_back(c->InstanceId());
    Character* widow = blackWidow.Get();
    f.widowFlies = widow && dynamic_cast<CharacterState_FLY_BACKWIDOW*>(widow->currentState());
    f.kickBlinks = KickBlinks(widow);
    if (const CameraArea* arena = cameraArea2X.Get()) {
        f.arenaKnown = true;
        // The two corners may be set in either order, so the smaller and larger x are worked out
        // here.
        f.arenaMinX = std::min(arena->topLeftDown.x, arena->bottomRightUp.x);
        f.arenaMaxX = std::max(arena->topLeftDown.x, arena->bottomRightUp.x);
    }
    // Gathered in the hero loop and used in the stand loop below, so each hero's surroundings are
    // asked for once and not once per stand.
    std::vector<std::pair<Character*, InteractiveItem*>> heroesAt;
    if (LevelManager::exists())
        for (Character* hero : {LevelManager::instance()->quab.Get(), LevelManager::instance()->orvanel.Get()}) {
            if (!hero || !hero->gameObject()->activeInHierarchy()) continue;
            if (Countering(hero)) f.countering.push_back(hero->InstanceId());
            CharacterInteractions* hands = hero->interactions.Get();
            if (!hands) continue;
            for (int hand = 0; hand < 2; ++hand) {
                IPickableItem* item = hands->GetItemInHand(hand);
                // The widow can herself be an item in a hand, so the item is cast back to a
                // character and compared with her.
                if (widow && dynamic_cast<Character*>(item) == widow) f.widowHeldBy = hero->InstanceId();
                if (auto* bunch = dynamic_cast<PickableItem_BALLOON*>(item))
                    f.bunches.push_back({hero->InstanceId(), static_cast<int>(bunch->balloons().size())});
            }
            InteractiveItem* near = nullptr;
            if (hands->HaveISomeInteractiveItemAround(near)) heroesAt.emplace_back(hero, near);
        }
    for (const eng::Ref<BalloonSpawner>& ref : balloonSpawners) {
        BalloonSpawner* spawner = ref.Get();
        if (!spawner) continue;
        PlayerView::BalloonFight::Stand stand;
        stand.position = spawner->transform()->position();
        for (const auto& point : spawner->interactionPoints)
            if (const eng::Transform* at = point.Get(); at && at->gameObject()->activeInHierarchy())
                stand.usePoints.push_back(at->position());
        // A switched-off stand is still listed, with `lit` false, so its place stays known.
        stand.lit = spawner->enabled();
        for (const auto& [hero, near] : heroesAt)
            if (near == spawner) stand.heroesAt.push_back(hero->InstanceId());
        f.stands.push_back(std::move(stand));
    }
}

static const auto kReg = eng::Register<Self, BossFight>("BossFight_BOSS06_CLONES")
                             .Field("quabClone", &Self::quabClone)
                             .Field("orvanelClone", &Self::orvanelClone)
                             .Field("blackWidow", &Self::blackWidow)
                             .Field("fornaxi", &Self::fornaxi)
                             .Field("tellumo", &Self::tellumo)
                             .Field("druvex", &Self::druvex)
                             .Field("druvexCutscene", &Self::druvexCutscene)
                             .Field("henchmenSpawnPoints", &Self::henchmenSpawnPoints)
                             .Field("henchmanTemplates_phase1", &Self::henchmanTemplates_phase1)
                             .Field("henchmanTemplates_phase2", &Self::henchmanTemplates_phase2)
                             .Field("henchmanTemplates_phase3", &Self::henchmanTemplates_phase3)
                             .Field("maxHenchemenQty_phase1", &Self::maxHenchemenQty_phase1)
                             .Field("maxHenchemenQty_phase2", &Self::maxHenchemenQty_phase2)
                             .Field("maxHenchemenQty_phase3", &Self::maxHenchemenQty_phase3)
                             .Field("startPosition_quab", &Self::startPosition_quab)
                             .Field("startPosition_orvanel", &Self::startPosition_orvanel)
                             .Field("mezzanineObstaclesContainer", &Self::mezzanineObstaclesContainer)
                             .Field("blackWidowEndingTarget", &Self::blackWidowEndingTarget)
                             .Field("druvexEndingTarget", &Self::druvexEndingTarget)
                             .Field("balloonNet", &Self::balloonNet)
                             .Field("staticEnemiesContainer", &Self::staticEnemiesContainer)
                             .Field("balloonsParticles", &Self::balloonsParticles)
                             .Field("balloonSpawners", &Self::balloonSpawners)
                             .Field("csBlackWidowEnter", &Self::csBlackWidowEnter)
                             .Field("csClonesEnter", &Self::csClonesEnter)
                             .Field("csDruvexEnter", &Self::csDruvexEnter)
                             .Field("objectsToDisableOnRestart", &Self::objectsToDisableOnRestart)
                             .Field("cameraArea1X", &Self::cameraArea1X)
                             .Field("cameraArea2X", &Self::cameraArea2X)
                             .Field("enableSpawn", &Self::enableSpawn);
// The number is static and BeginFight overwrites it by difficulty, so it outlives a fight; this
// reset puts it back to 2.
static const bool kReset = (eng::Statics::Register([] { Self::MAX_BALLOONS_TO_ATTACH = 2; }), true);

}  // namespace zot
