/*
 * Plays a fight in three phases: the field's enemies with Wembric summoning more, a football run
 * by the two heroes, and a last wave. BeginFight builds the phases, and each phase's Update polls
 * its enemies with AllDown to call GoToNextPhase, or Success in the last. Phase 2 first places the
 * characters with a scripted walk, beside a cutscene if there is one; BeginFootballMinigame then
 * starts the run and End takes the heroes out of it. KnockDownOnTheRun deals the blows of the run,
 * and ClampToTheRun keeps a position inside its camera area.
 */
#include "game/bosses/football/BossFight_BOSS03_FOOTBALL.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/football/CharacterState_FOOTBALL.h"
#include "game/bosses/football/CharacterStats_WEMBRIC.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using Self = BossFight_BOSS03_FOOTBALL;

void PlayClip(Character* c, const char* clip) {
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayCutsceneAnimation(clip);
}

// A scripted walk is over once the character has arrived, or once something else took it out of the walk.
bool MoveEnded(Character* c) {
    auto* walk = c ? dynamic_cast<CharacterState_CUTSCENE*>(c->currentState()) : nullptr;
    // A null character counts as arrived, so waiting for a missing hero ends at once.
    return !walk || walk->IsMoveEnded();
}

void WalkTo(Character* c, eng::Transform* point, const char* clip, const char* arrivalClip) {
    if (!c || !point) return;
    // Copied, because the callback runs on arrival, after this call has returned, and must not
    // depend on the caller's pointer.
    const std::string arrival = arrivalClip;
    CharacterState_CUTSCENE::MoveCharacterTo(
        c, point->position(), [arrival](Character* who) { PlayClip(who, arrival.c_str()); }, clip, true);
}

}  // namespace

void Self::BeginFight() {
    BuildPhases<Phase1, Phase2, Phase3>();
    BossFight::BeginFight();
    if (Character* w = wembric.Get()) {
        w->gameObject()->SetActive(true);
        // Wembric is still needed once his health is gone, since phase 2 walks him over the pitch
        // and uses him as the ball.
        if (w->stats) w->stats->cantDie = true;
    }
}

CharacterStats_WEMBRIC* Self::GetWembricStats() {
    // Looked up until it succeeds and then kept. The result is null while Wembric is missing or
    // has stats of another type, so callers have to test it.
    if (!_wembricStats)
        if (Character* w = wembric.Get()) _wembricStats = dynamic_cast<CharacterStats_WEMBRIC*>(w->stats.Get());
    return _wembricStats.Get();
}

bool Self::IsDown(const Character* character) {
    // A missing character, or one without stats, counts as down, so that an enemy already
    // destroyed cannot hold up a phase.
    return !character || !character->stats || character->stats->currentHPPercentage() <= 0.0f;
}

bool Self::AllDown(const std::vector<eng::Ref<Character>>& characters) {
    for (const auto& c : characters)
        if (!IsDown(c.Get())) return false;
    // An empty list is all down as well: a third phase with no enemies calls Success on its first
    // Update.
    return true;
}

int Self::KnockDownOnTheRun(Character* by) {
    if (!by) return 0;
    int hits = 0;
    const eng::Vec3 p = by->GetPosition();
    for (const auto& e : phase2_Enemies) {
        Character* enemy = e.Get();
        // The order matters: IsDown also rules out enemies without stats, which the damage below
        // reads without a check.
        if (!enemy || !enemy->gameObject()->activeInHierarchy() || IsDown(enemy)) continue;
        CharacterState* s = enemy->currentState();
        // One blow per fall: an enemy already reeling or lying is left alone until he is up again.
        if (!s || dynamic_cast<CharacterState_HITTED*>(s) || dynamic_cast<CharacterState_STUNNED*>(s)) continue;
        eng::Vec3 d = enemy->GetPosition() - p;
        // Height is ignored, so the radius is measured flat on the pitch.
        d.y = 0.0f;
        if (d.Length() > RUN_HIT_RADIUS) continue;
        // Set anew for each enemy, since _tackle is shared by all blows. Health 30 gives 31 × 100
        // = 3100, which still leaves 31 if only a hundredth gets through.
        _tackle.damage = (enemy->stats->health + 1.0f) * 100.0f;  // past any defence factor
        s->ProcessHit(&_tackle, eng::Vec3{1.0f, 0.5f, 0.0f}, DamagerHitType::HEAVY);
        ++hits;
    }
    return hits;
}

eng::Vec3 Self::ClampToTheRun(const eng::Vec3& position) const {
    const CameraArea* area = phase2CameraArea.Get();
    // Without a camera area the position is returned unchanged.
    return area ? area->Clamp(position, true) : position;
}

// ---- phase 1: the field's enemies, and Wembric summoning more ----

void Self::Phase1::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    for (const auto& e : f->phase1_Enemies) {
        Character* c = e.Get();
        if (!c) continue;
        // An enemy without a commander gets no AI here but is still added to the beat 'em up.
        if (c->commander) CharacterCommander_CPU::PlugAIFromCurrentFolder(c, "Main");
        if (Game* game = Game::existing()) game->AddToBeatEmUp(c->transform());
    }
    if (CameraManager* cam = CameraManager::instance()) cam->SetArea(f->phase1CameraArea.Get());
}

void Self::Phase1::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* w = f->wembric.Get();
    CharacterStats_WEMBRIC* stats = f->GetWembricStats();
    // This holds on every frame after Wembric is beaten, so ForceUpdated is called again and again
    // on the same lists and has to bear that.
    if (w && w->stats && w->stats->health <= 0.0f) {
        w->stats->dontStandUpAfterStun = true;
        // Beaten before he ever summoned, his lists would count as still to come and hold the phase for
        // good: his summoning is over, and only the summons already on the pitch are waited for.
        if (stats)
            for (auto& list : stats->enemiesLists) list.ForceUpdated();
    }
    // In this phase the piece follows the summoning and not Wembric's health.
    if (HUDBossFightBar* bar = f->bar(); bar && stats)
        bar->SetValueOfCurrentPiece(stats->GetSummonedEnemiesPercentage());
    // Worked out apart from the block above, because a missing Wembric must also count as beaten
    // or the phase could not end.
    const bool wembricBeaten = !w || !w->stats || w->stats->health <= 0.0f;
    const bool summonsAlive = stats && stats->CheckEnemiesAlive();
    // All three must hold in the same frame: the field's enemies down, Wembric beaten and no
    // summoned enemy alive.
    if (AllDown(f->phase1_Enemies) && wembricBeaten && !summonsAlive) f->GoToNextPhase();
}

// ---- phase 2: lined up, then the football run ----

void Self::Phase2::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    // Beaten, Wembric calls nobody in any more and leaves the fighting to the others: from here on he is
    // only the ball.
    if (CharacterStats_WEMBRIC* stats = f->GetWembricStats()) stats->_enabled = false;
    CharacterCommander_CPU::ToggleInput(f->wembric.Get(), false);
    if (CameraManager* cam = CameraManager::instance()) cam->SetArea(f->phase2CameraArea.Get());
    Cutscene* cs = f->csPhase1ToPhase2.Get();
    if (cs) {
        // Both are turned off because the routine beside the cutscene sets the characters' states
        // and the camera for the run, and the cutscene's end should not undo that.
        cs->setActorsToIdleStateOnEnd = false;
        cs->setCameraBackToPreviousStateOnEnd = false;
        // The empty first routine is skipped by CutsceneCR. The second runs on the Game, so it
        // takes the life token along.
        StartCutscene(cs, {}, MoveCharsToStartingPositionsCR(this, life()));
    } else {
        // No cutscene in the scene: the placement runs on its own and the run starts after it.
        _duringCutsceneRoutineRunning = true;
        if (Game* game = Game::instance()) game->StartRoutine(MoveCharsToStartingPositionsCR(this, life()));
    }
}

eng::Routine Self::Phase2::MoveCharsToStartingPositionsCR(Phase2* self, std::weak_ptr<void> life) {
    co_await Game::WaitForSecondsWithPause(0.3f);
    // After each wait the token is tested before self is used, because the phase may have ended
    // meanwhile.
    if (life.expired()) co_return;
    Self* f = self->bossFight();
    Character* w = f->wembric.Get();
    PlayClip(w, "standUp");
    co_await Game::WaitForSecondsWithPause(0.2666f);
    if (life.expired()) co_return;
    // Wembric heads for the same point as Quab, who sets off 0.1666 s later.
    WalkTo(w, f->phase2QuabStaringPoint.Get(), "walk_aching", "idle_stunned");
    co_await Game::WaitForSecondsWithPause(0.1666f);
    if (life.expired()) co_return;
    Character* quab = Quab();
    Character* orvanel = Orvanel();
    WalkTo(quab, f->phase2QuabStaringPoint.Get(), "walk", "idle");
    WalkTo(orvanel, f->phase2OrvanelStaringPoint.Get(), "walk", "idle");
    // The agents stay off for the whole run; End turns them on again.
    for (Character* hero : {quab, orvanel})
        if (hero) hero->ToggleNavMeshAgent(false);
    while (!life.expired() && !MoveEnded(quab)) co_await eng::NextFrame;
    while (!life.expired() && !MoveEnded(orvanel)) co_await eng::NextFrame;
    // The loops above also stop when the phase is gone; the test after this wait then ends the
    // routine before self is touched.
    co_await Game::WaitForSecondsWithPause(0.2f);
    if (life.expired()) co_return;
    // Cleared before the run begins, which lets AfterCutsceneCR finish its wait. The run is
    // started from here and not from BeginAfterCutscene, so it also starts when there is no
    // cutscene.
    self->_duringCutsceneRoutineRunning = false;
    self->BeginFootballMinigame();
    if (CameraManager* cam = CameraManager::instance()) cam->ZoomOut(2.0f, false);
}

void Self::Phase2::BeginFootballMinigame() {
    eng::Log::Info(" PHASE 2 BEGIN AFTER CUTSCENE --- FOOTBALL STATES");
    Self* f = bossFight();
    Character* quab = Quab();
    Character* orvanel = Orvanel();
    CharacterState_FOOTBALL::Start(quab, f, CharacterState_FOOTBALL::SUB_STATE::WITH_BALL);
    CharacterState_FOOTBALL::Start(orvanel, f, CharacterState_FOOTBALL::SUB_STATE::FREE_RUN);
    CameraManager* cam = CameraManager::instance();
    // The heroes are already in their football states by now; without a camera manager only the
    // framing is left out.
    if (!cam) return;
    cam->SetArea(f->phase2CameraArea.Get());
    // Only what exists is followed, so a missing hero or target leaves the camera with the rest.
    std::vector<eng::Ref<eng::Transform>> follow;
    if (quab) follow.emplace_back(quab->transform());
    if (orvanel) follow.emplace_back(orvanel->transform());
    if (eng::Transform* t = f->phase2CameraTarget.Get()) follow.emplace_back(t);
    cam->FollowObjects(follow, 1.0f);
}

void Self::Phase2::Update() {
    // The base returns early during a cutscene but the rest of this method does not: the camera
    // target keeps moving and the enemies are still checked.
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* quab = Quab();
    Character* orvanel = Orvanel();
    // The target sits halfway between the heroes and is pushed ahead along x: heroes at x 10 and
    // 14 put it at 12 plus CAMERA_TARGET_AHEAD. If either is missing it stays where it was.
    if (eng::Transform* t = f->phase2CameraTarget.Get(); t && quab && orvanel)
        t->SetPosition((quab->GetPosition() + orvanel->GetPosition()) * 0.5f + eng::Vec3{CAMERA_TARGET_AHEAD, 0, 0});
    if (AllDown(f->phase2_Enemies)) f->GoToNextPhase();
}

// The run has no way out of its own: without this the heroes would keep running right through the last
// wave, unable to fight it. They get their feet, agents and the camera back, and Wembric, ball or not,
// lies down where he is.
void Self::Phase2::End() {
    BossFightPhase::End();
    Self* f = bossFight();
    for (Character* hero : {Quab(), Orvanel()}) {
        if (!hero) continue;
        hero->ToggleNavMeshAgent(true);
        // Only a hero still in the football state is sent to idle; one who is in another state by
        // now is not interrupted.
        if (dynamic_cast<CharacterState_FOOTBALL*>(hero->currentState()) && hero->stateMachine)
            hero->stateMachine->ChangeState<CharacterState_IDLE>();
    }
    if (Character* w = f->wembric.Get()) {
        w->gameObject()->SetActive(true);
        if (dynamic_cast<CharacterState_FOOTBALL_WEMBRIC*>(w->currentState()) && w->stateMachine)
            w->stateMachine->ChangeState<CharacterState_IDLE>();
    }
    // A null area replaces the run's, so its bounds do not carry over into the last wave.
    if (CameraManager* cam = CameraManager::instance()) cam->SetArea(nullptr);
}

// ---- phase 3: the last wave ----

void Self::Phase3::Begin() {
    BossFightPhase::Begin();
    // The base step comes first, then the whole wave is switched on at once through its container.
    SetActive(bossFight()->phase3_Enemies_Container, true);
}

void Self::Phase3::Update() {
    BossFightPhase::Update();
    // There is no phase after this one, so the fight is won here instead of moving on.
    if (AllDown(bossFight()->phase3_Enemies)) bossFight()->Success();
}

// Registered with BossFight as its base. A new scene reference needs its own Field entry here
// besides the member, and the quoted names do not follow a rename in C++.
static const auto kReg = eng::Register<Self, BossFight>("BossFight_BOSS03_FOOTBALL")
                             .Field("wembric", &Self::wembric)
                             .Field("phase1CameraArea", &Self::phase1CameraArea)
                             .Field("phase2CameraArea", &Self::phase2CameraArea)
                             .Field("phase2QuabStaringPoint", &Self::phase2QuabStaringPoint)
                             .Field("phase2OrvanelStaringPoint", &Self::phase2OrvanelStaringPoint)
                             .Field("phase2CameraTarget", &Self::phase2CameraTarget)
                             .Field("enemyTemplates", &Self::enemyTemplates)
                             .Field("phase1_Enemies", &Self::phase1_Enemies)
                             .Field("phase2_Enemies", &Self::phase2_Enemies)
                             .Field("phase3_Enemies", &Self::phase3_Enemies)
                             .Field("phase2_Enemies_Container", &Self::phase2_Enemies_Container)
                             .Field("phase3_Enemies_Container", &Self::phase3_Enemies_Container)
                             .Field("csPhase1ToPhase2", &Self::csPhase1ToPhase2);

}  // namespace zot
