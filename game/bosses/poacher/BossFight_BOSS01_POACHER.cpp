/*
 * Runs a boss fight in four phases: cages are opened while henchmen keep arriving, the boss is
 * fought in the ring, a bulldozer chases the heroes, and a timed ending closes the fight. Rules
 * checked frame by frame sit in the Update methods, while scripted scenes are coroutines that put
 * characters into the cutscene state and wait for their moves to end. A coroutine can outlive its
 * phase, so it reaches the fight through a Ref that it tests again after waiting, and it checks
 * the life token before it touches self. Bosses and guards are driven by plugging charts or
 * scripts into their CPU commanders.
 */
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/ai/AI.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/poacher/BreakableItem_LionCage.h"
#include "game/bosses/poacher/Bulldozer.h"
#include "game/bosses/poacher/CharacterState_EATING_LION.h"
#include "game/bosses/poacher/CharacterState_GETOFFJACKET.h"
#include "game/bosses/poacher/LionClips.h"
#include "game/bosses/poacher/PickableItem_Steak.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_SPAWN.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/core/Utils.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/props/Placement.h"
#include "game/props/ring/RingRope.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {
namespace {

using Self = BossFight_BOSS01_POACHER;
using Pause = Game::WaitForSecondsWithPause;

// An unset scene reference gives a default Vec3 instead of a null dereference.
eng::Vec3 PositionOf(const eng::Ref<eng::Transform>& t) { return t ? t->position() : eng::Vec3{}; }

void SetColliders(Character* c, bool on) {
    if (!c) return;
    for (eng::Collider* col : c->gameObject()->GetComponents<eng::Collider>()) col->SetEnabled(on);
}

void Deactivate(Character* c) {
    if (c) c->gameObject()->SetActive(false);
}

// Puts the character into the cutscene state, where it stays until something changes that state.
// The result is null without a character or a state machine.
CharacterState_CUTSCENE* Hold(Character* c) {
    return c && c->stateMachine ? c->stateMachine->ChangeState<CharacterState_CUTSCENE>() : nullptr;
}

void SetInput(Character* c, bool on) {
    if (IInput* in = c && c->commander ? c->commander->input() : nullptr) in->SetActive(on);
}

// A hero's input on: the pad drives it again, from standing.
void Release(Character* c) {
    // Input comes back in either case, but the switch to IDLE is made just for a hero still in the
    // cutscene state. One who has already left it keeps the state he is in.
    SetInput(c, true);
    if (c && c->stateMachine && dynamic_cast<CharacterState_CUTSCENE*>(c->currentState()))
        c->stateMachine->ChangeState<CharacterState_IDLE>();
}

// Scripted walks may take a hero out of the view; its keep-in-camera clamp must let it.
void KeepInCamera(Character* c, bool on) {
    if (auto* clamp = c ? c->gameObject()->GetComponent<ClampInCameraArea>() : nullptr) clamp->SetEnabled(on);
}

void WalkTo(Character* c, const eng::Ref<eng::Transform>& to, const char* clip, bool navMesh, bool toIdle, bool run) {
    // With either argument missing no move starts, and a later MoveEnded then judges whatever
    // state the character is already in.
    if (!c || !to) return;
    // With toIdle the end callback takes the character out of the move. Without it an empty
    // callback is passed, and the calling routine decides what comes next.
    auto cb = toIdle ? CharacterState_CUTSCENE::CUTSCENE_CALLBACK(&CharacterState_CUTSCENE::MoveToCallbackToIdle)
                     : CharacterState_CUTSCENE::CUTSCENE_CALLBACK{};
    if (run) CharacterState_CUTSCENE::RunCharacterTo(c, to->position(), cb, clip, navMesh);
    else CharacterState_CUTSCENE::MoveCharacterTo(c, to->position(), cb, clip, navMesh);
}

// A scripted move is over once the character left the move (its end callback put it elsewhere) or
// stands at its end.
bool MoveEnded(const eng::Ref<Character>& c) {
    // A missing or inactive character counts as finished, so a routine waiting on it goes on
    // instead of waiting forever.
    if (!c || !c->gameObject()->activeInHierarchy()) return true;
    auto* s = dynamic_cast<CharacterState_CUTSCENE*>(c->currentState());
    return !s || s->IsMoveEnded();
}

void Face(Character* c, float x) {
    if (CharacterState* s = c ? c->currentState() : nullptr) s->ForceDirection({x, 0.0f, 0.0f});
}

void PlayCutsceneClip(Character* c, const char* clip) {
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayCutsceneAnimation(clip);
}

void DisableAgent(Character* c) {
    eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr;
    if (!agent) return;
    agent->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
    agent->SetEnabled(false);
}

// Null unless the commander is a CharacterCommander_CPU whose flowchart input has a context, so
// callers test the result before writing input or scripts into it.
AIContext* ContextOf(Character* c) {
    auto* cpu = c ? dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) : nullptr;
    Input_CPU* in = cpu ? cpu->flowchartInput() : nullptr;
    return in ? in->context() : nullptr;
}

void PlugChart(Character* c, const char* chart) {
    auto* cpu = c ? dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) : nullptr;
    if (!cpu) return;
    // The commander is initialised before the chart goes in. The input is switched on last, which
    // undoes the ToggleInput(false) that the first two phases use to hold the bosses still.
    cpu->Initialize();
    cpu->PlugAI(chart);
    CharacterCommander_CPU::ToggleInput(c, true);
}

// The pointer to member lets one helper read different GameStats fields. Callers often pass the
// current speed as the fallback, so without a GameStats instance that speed stays as it is.
float Difficulty(GameStats_GlobalStat GameStats::*stat, float fallback) {
    GameStats* s = GameStats::instance();
    return s ? (s->*stat).GetValueByCurrentDifficulty() : fallback;
}

// A missing hero is left out, so with one hero present the camera gets a list of one to follow.
std::vector<eng::Ref<eng::Transform>> HeroMidPoints() {
    std::vector<eng::Ref<eng::Transform>> out;
    for (Character* h : {Quab(), Orvanel()})
        if (h) out.emplace_back(h->transform());
    return out;
}

// A fight that still exists but no longer runs counts as gone too, so the routines that use this
// test stop touching the scene once it has ended.
bool Gone(const eng::Ref<Self>& f) { return !f || !f->isRunning(); }

}  // namespace

void Self::BeginFight() {
    // The flag is set before the base BeginFight runs, so the base already finds the last phase
    // marked as not belonging to the bar.
    if (BuildPhases<Phase1, Phase2, Phase3, Phase4>()) _phases.back()->addToBar = false;
    BossFight::BeginFight();
    // The boss shows no health bar of his own; in the ring his health is written to the fight's
    // bar by Phase2::Update.
    if (Character* b = enemyBoss.Get(); b && b->stats) b->stats->showHPBar = false;
}

void Self::SpawnHenchman() {
    // Pruning comes first because the cap below is compared with the size of this list.
    PruneHenchmen();
    if (static_cast<int>(_henchmens.size()) >= maxHenchemenQty || henchmenSpawnPoints.empty() ||
        henchmanTemplates.empty())
        return;
    // Both draws pass the list size as the upper bound and rely on Int leaving it out. The early
    // return above has already ruled out empty lists.
    eng::Transform* point =
        henchmenSpawnPoints[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(henchmenSpawnPoints.size())))]
            .Get();
    auto t =
        henchmanTemplates[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(henchmanTemplates.size())))]
            .Get();
    if (!point || !t) return;
    // The spawn point is moved onto the nav mesh, so a marker placed slightly off it can still be
    // used.
    eng::GameObject* go = eng::Instantiate(t, Utils::GetNavMeshPoint(point->position(), 10.0f), eng::Quat::identity());
    if (!go) return;
    // Switched on explicitly, so it does not matter whether the template itself is active.
    go->SetActive(true);
    Character* c = go->GetComponent<Character>();
    if (!c) return;
    // Added before the henchman joins the list, so those spawned here keep away from the lion
    // alongside whatever their chart does.
    AI_AddAlwaysExectNode(c, std::make_unique<MOVEAWAY_FROM_LION>());
    _henchmens.emplace_back(c);
}

Character* Self::SpawnHenchmanOnRing(eng::Transform*& endPoint) {
    PruneHenchmen();
    // Cleared before the early returns: the caller gets an end point only together with a spawned
    // character, and it may still be null if the spawn point has none.
    endPoint = nullptr;
    // The ring takes one henchman at a time; while the pruned list still holds somebody no other
    // is made.
    if (!_henchmens.empty() || henchmenSpawnPointsOnRing.empty()) return nullptr;
    const RingSpawnPoint& sp = henchmenSpawnPointsOnRing[static_cast<std::size_t>(
        eng::Random::Int(0, static_cast<int>(henchmenSpawnPointsOnRing.size())))];
    auto t = henchmanTemplateOnRing.Get();
    if (!t || !sp.start) return nullptr;
    Character* c = SpawnHenchmanAt(*sp.start, t);
    if (c) endPoint = sp.end.Get();
    return c;
}

void Self::ToggleSteakThrowHint(bool toggle) {
    // SetActive is called just on a real change, so repeating the same request costs nothing.
    if (eng::GameObject* h = steakThrowHint.Get(); h && h->activeSelf() != toggle) h->SetActive(toggle);
}

void Self::ShowIn(PlayerView& view) {
    if (!isRunning()) return;
    eng::GameObject* hint = steakThrowHint.Get();
    const eng::Collider* ring = ringAreaTrigger.Get();
    // The ring is offered as the steak's landing place only while the throw hint is visible in the
    // scene.
    if (PickableItem_Steak* s = steak.Get(); s && ring && hint && hint->activeInHierarchy()) {
        const eng::Bounds floor = ring->bounds();
        PlayerView::Landing l;
        l.thing = s->gameObject()->name();
        // The spot is the middle of the trigger at the height of its top. Bounds centred at (10,
        // 1, 4) with extents (5, 1, 3) give the position (10, 2, 4), a half width of 5 and a half
        // depth of 3.
        l.position = {floor.center.x, floor.max().y, floor.center.z};
        l.halfWidth = floor.extents.x;
        l.halfDepth = floor.extents.z;
        l.inView = CameraManager::existing() && CameraManager::existing()->IsInViewPort(l.position);
        view.landings.push_back(std::move(l));
    }
    eng::GameObject* wall = chaseWallObstacle.Get();
    auto* barricade = wall && wall->activeInHierarchy() ? wall->GetComponent<BreakableItem>() : nullptr;
    // The barricade is pointed out while it can still be broken: its object active, its component
    // enabled and some hp left.
    if (barricade && barricade->enabled() && barricade->hp > 0.0f) ShowToStrike(view, *barricade);
}

void Self::PlugScript(Character* character, const char* chart, std::unique_ptr<IAIScriptDelegate> script) {
    PlugChart(character, chart);
    // The context receives a bare pointer while _scripts keeps the ownership, so the script lives
    // on after this call. The pointer has to be taken before the move below, which empties the
    // unique_ptr.
    if (AIContext* ctx = ContextOf(character)) ctx->SetScriptDelegate(script.get());
    _scripts.push_back(std::move(script));
}

void Self::SendAway(Character* character, float delay) {
    if (character) PlugScript(character, RUN_AWAY_CHART, std::make_unique<RunAway>(this, delay));
}

// ---- phase 1: the cages ----

void Self::Phase1::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    eng::Ref<Self> ref(f);
    Game* game = Game::instance();
    // The handle is kept because End has to stop this routine. The two started further down finish
    // by themselves.
    if (game) _spawnEnemyCR = game->StartRoutine(SpawnHenchmenCR(ref));
    SetActive(f->ringWallsContainer, false);
    // The two bosses are bystanders in this phase: no input, no colliders, and neutral so that
    // they count as nobody's enemy. Phase2::Begin turns the colliders on again and makes them
    // EVIL, and their charts follow after its cutscene.
    for (Character* c : {f->enemyCaddoro.Get(), f->enemyBoss.Get()}) {
        CharacterCommander_CPU::ToggleInput(c, false);
        SetColliders(c, false);
        if (c) c->SetFaction(Character::Faction::NEUTRAL);
    }
    if (CameraManager* cm = CameraManager::existing()) cm->ZoomOut(2.0f, false);
    if (game) {
        game->StartRoutine(IntroCameraAreaCR(ref));
        game->StartRoutine(SetupV2CR(ref));
    }
    if (RingRope* r = f->ropeRight.Get()) r->Open(2.0f);
    if (RingRope* r = f->ropeLeft.Get()) r->Open(2.0f);
}

eng::Routine Self::Phase1::SpawnHenchmenCR(eng::Ref<Self> fight) {
    // One attempt a second. SpawnHenchman refuses at the cap, so a fallen henchman is replaced on
    // one of the next rounds. The loop tests just that the fight exists, which is why End has to
    // stop it.
    while (fight) {
        fight->SpawnHenchman();
        co_await Pause(1.0f);
    }
}

eng::Routine Self::Phase1::IntroCameraAreaCR(eng::Ref<Self> fight) {
    const eng::Ref<Character> quab(Quab()), orvanel(Orvanel());
    // Both heroes are walked to their starting points at the same time, with the camera clamps off
    // so that the edge of the view cannot hold them back. Control and clamps return to both
    // together, after the slower one has arrived.
    WalkTo(quab.Get(), fight->startingQuabPoint, "walk", true, true, false);
    WalkTo(orvanel.Get(), fight->startingOrvanelPoint, "walk", true, true, false);
    KeepInCamera(quab.Get(), false);
    KeepInCamera(orvanel.Get(), false);
    while (!MoveEnded(quab)) co_await eng::NextFrame;
    while (!MoveEnded(orvanel)) co_await eng::NextFrame;
    if (!fight) co_return;
    Release(quab.Get());
    Release(orvanel.Get());
    KeepInCamera(quab.Get(), true);
    KeepInCamera(orvanel.Get(), true);
    if (CameraManager* cm = CameraManager::existing()) cm->SetArea(fight->bossCameraArea.Get());
    // The stair collider comes on only after both walks have ended, so it cannot stand in their
    // way.
    SetActive(fight->stairCollider, true);
}

eng::Routine Self::Phase1::SetupV2CR(eng::Ref<Self> fight) {
    co_await Pause(0.2f);
    co_await eng::NextFrame;
    // UpdateV2 does nothing while the container is active, so the swap of the cages cannot begin
    // before this has hidden it.
    if (fight) SetActive(fight->lionContainer, false);
}

void Self::Phase1::Update() {
    BossFightPhase::Update();
    UpdateV2();
    _time += eng::Time::Delta();
    Self* f = bossFight();
    // A disabled cage component is taken as an opened cage. Hiding the arrow may repeat on later
    // frames, but _cageOpened lets the steak, its bringer and the heroes' AI nodes be set up a
    // single time.
    if (BreakableItem_LionCage* c = f->cage.Get(); c && !c->enabled()) {
        SetActive(c->hudArrow, false);
        if (!_cageOpened) {
            if (PickableItem_Steak* s = f->steak.Get()) s->gameObject()->SetActive(true);
            if (Character* b = f->steakBringer.Get()) b->gameObject()->SetActive(true);
            SetupPlayersAIs();
            _cageOpened = true;
        }
    } else if (c && _time > CAGE_ARROW_DELAY) {
        SetActive(c->hudArrow, true);
    }
    for (const auto& ref : f->enemiesAtGuard) {
        Character* g = ref.Get();
        if (!g || !g->gameObject()->activeInHierarchy()) continue;
        for (Character* hero : {Quab(), Orvanel()}) {
            if (!hero) continue;
            const eng::Vec3 d = hero->GetPosition() - g->GetPosition();
            // Distance is measured on the ground, so a hero higher or lower than the guard still
            // counts as near. The attack button is pressed again on each frame that a hero is
            // within reach.
            if (eng::Vec3{d.x, 0.0f, d.z}.Length() < GUARD_ATTACK_DISTANCE)
                if (AIContext* ctx = ContextOf(g)) ctx->inputState.attack0 = InputState::ButtonState::DOWN;
        }
    }
}

// The lion is always in the last cage opened: once all decoys but one are open, its cage takes the place
// of the one left.
void Self::Phase1::UpdateV2() {
    Self* f = bossFight();
    eng::GameObject* container = f->lionContainer.Get();
    // An active container means that the swap has been made already, or that the setup routine has
    // not hidden it yet.
    if (!container || container->activeSelf()) return;
    int opened = 0;
    BreakableItem_LionCage* last = nullptr;
    for (const auto& ref : f->firstLionCages) {
        BreakableItem_LionCage* c = ref.Get();
        if (!c) continue;
        if (c->isOpened()) ++opened;
        else last = c;
    }
    // With four decoys this goes on once three are open, and last is then the one still shut. If
    // the fourth is open as well, last stays null and nothing is swapped.
    if (opened < static_cast<int>(f->firstLionCages.size()) - 1 || !last) return;
    eng::Transform* parent = last->transform()->parent();
    if (!parent) return;
    // The container takes the place of the decoy's parent before that parent is switched off, so
    // one cage is seen to stand there throughout.
    container->transform()->SetPosition(parent->position());
    container->SetActive(true);
    parent->gameObject()->SetActive(false);
}

void Self::Phase1::End() {
    BossFightPhase::End();
    // Without this the old spawner would go on filling the henchmen list during the ring phase,
    // where SpawnHenchmanOnRing waits for that list to be empty.
    if (Game::existing() && _spawnEnemyCR) eng::Routines::Stop(_spawnEnemyCR);
    _spawnEnemyCR = {};
}

void Self::Phase1::SetupPlayersAIs() {
    Self* f = bossFight();
    for (Character* hero : {Quab(), Orvanel()}) {
        // Heroes driven by a person are skipped; the nodes would otherwise act against the pad.
        if (!hero || IsHuman(hero)) continue;
        f->AI_AddAlwaysExectNode(hero, std::make_unique<MOVEAWAY_FROM_LION>());
        f->AI_AddAlwaysExectNode(hero, std::make_unique<THROW_STEAK_IF_IN_HAND>());
    }
}

// ---- phase 2: the ring ----

void Self::Phase2::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    for (const auto& h : f->henchmens()) f->SendAway(h.Get(), 0.0f);
    if (Cutscene* cs = f->csPhase1ToPhase2.Get()) {
        // PreLionJumpCR chooses the states of the actors itself, so the cutscene is told not to
        // send them to idle at its end.
        cs->setActorsToIdleStateOnEnd = false;
        StartCutscene(cs, {}, PreLionJumpCR(this, life(), eng::Ref<Self>(f)));
    }
    Character* caddoro = f->enemyCaddoro.Get();
    Character* boss = f->enemyBoss.Get();
    for (Character* c : {caddoro, boss}) {
        CharacterCommander_CPU::ToggleInput(c, false);
        SetColliders(c, true);
        if (c) c->SetFaction(Character::Faction::EVIL);
    }
    // Caddoro has to last as long as the boss does; BossDefeated takes this protection away again.
    if (caddoro && caddoro->stats) caddoro->stats->cantDie = true;
    // The lions in the decoy cages are switched off, which leaves the fight's own lion as the one
    // used in the scene.
    for (const auto& ref : f->firstLionCages)
        if (BreakableItem_LionCage* c = ref.Get()) Deactivate(c->lion.Get());
    f->ToggleSteakThrowHint(false);
}

eng::Routine Self::Phase2::PreLionJumpCR(Phase2* self, std::weak_ptr<void> life, eng::Ref<Self> f) {
    // Characters are held through Refs because the routine waits many times, and one of them may
    // be gone when it resumes.
    const eng::Ref<Character> lion(f->lion.Get());
    const eng::Ref<Character> quab(Quab()), orvanel(Orvanel());
    CharacterCommander_CPU::ToggleInput(lion.Get(), false);
    WalkTo(lion.Get(), f->lionJumpOnRingStartPosition, "run", true, false, true);
    // MoveEnded reads a character outside the cutscene state as finished, so the walk gets a frame
    // to start before it is polled.
    co_await eng::NextFrame;
    while (!MoveEnded(lion)) co_await eng::NextFrame;
    if (Gone(f)) co_return;
    if (AIContext* ctx = ContextOf(lion.Get())) ctx->inputState.moveVector = ctx->inputState.lookVector = {1, 0, 0};
    co_await eng::NextFrame;
    if (Gone(f)) co_return;

    SetActive(f->ringDoors, false);
    if (Character* l = lion.Get()) {
        Face(l, 1.0f);
        // The agent is switched off before the jump so that the tween alone moves the lion through
        // the air.
        if (eng::NavAgent* a = l->navMeshAgent()) a->SetEnabled(false);
        Hold(l);
        PlayCustomClip(l, "jump");
        eng::Tweens::Jump(l->transform(), PositionOf(f->lionJumpOnRingEndPosition), 1.0f, 1, 1.0f)
            .SetOwner(eng::Ref<eng::Object>(l->transform()));
        DisableAgent(l);
    }
    // The random delays spread the departures over a little more than a second, so the guards do
    // not all turn and run in step.
    for (const auto& g : f->enemiesAtGuard) f->SendAway(g.Get(), eng::Random::Float(0.0f, 1.1666f));
    if (Character* b = f->steakBringer.Get(); b && !(b->stats && b->stats->IsDead()))
        f->SendAway(b, eng::Random::Float(0.0f, 0.36f));
    WalkTo(f->enemyCaddoro.Get(), f->ringCutsceneTargetA, "walk", false, true, false);
    if (Character* boss = f->enemyBoss.Get(); boss && f->ringCutsceneTargetB) {
        const eng::Ref<Character> b(boss);
        // This boss gets a callback of his own: at the end of his walk he plays a cutscene idle
        // clip and stays in the cutscene state, whereas Caddoro goes back to normal idle.
        CharacterState_CUTSCENE::MoveCharacterTo(
            boss, f->ringCutsceneTargetB->position(), [](Character* c) { PlayCutsceneClip(c, "_cs_idle"); }, "_cs_walk",
            false);
    }
    co_await Pause(0.666f);
    if (Gone(f)) co_return;

    if (RingRope* r = f->ropeRight.Get()) r->Open(0.3f);
    PickableItem_Steak* steak = f->steak.Get();
    if (Character* l = lion.Get(); l && steak) {
        Hold(l);
        // The steak may lie off the walkable area, so the lion heads for the nearest nav mesh
        // point found within the search range.
        CharacterState_CUTSCENE::MoveCharacterTo(l, Utils::GetNavMeshPoint(steak->GetPosition(), 10.0f), nullptr,
                                                 "walk", false);
    }
    co_await eng::NextFrame;
    while (!MoveEnded(lion)) co_await eng::NextFrame;
    if (Gone(f)) co_return;
    if (Character* l = lion.Get(); l && l->stateMachine) l->stateMachine->ChangeState<CharacterState_EATING_LION>();
    co_await eng::NextFrame;
    if (Gone(f)) co_return;

    // Read from the Ref again, because the pointer taken before the waits may no longer be valid.
    steak = f->steak.Get();
    if (Character* l = lion.Get(); l && steak) {
        // The rigidbody is stopped first so that physics does not pull against the tween. Without
        // a drawer the hand position stays at the lion's own position, and the steak ends half a
        // unit below whichever point is used.
        steak->StopRigidbody();
        eng::Vec3 hand = l->GetPosition();
        if (l->drawer) l->drawer->GetHandPosition(0, hand);
        eng::Tweens::Move(steak->transform(), hand - eng::Vec3{0.0f, 0.5f, 0.0f}, 0.25f)
            .SetOwner(eng::Ref<eng::Object>(steak->transform()));
    }
    co_await Pause(1.0f);
    if (Gone(f)) co_return;
    if (PickableItem_Steak* s = f->steak.Get())
        if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(s->drawer.Get())) d->Blink();
    co_await Pause(1.0f);
    if (Gone(f)) co_return;

    SetActive(f->steak.Get(), false);
    // Quab is turned to the right and Orvanel to the left, and the drawers are then synchronised
    // so that the pictures follow the new directions.
    Face(quab.Get(), 1.0f);
    Face(orvanel.Get(), -1.0f);
    for (Character* h : {quab.Get(), orvanel.Get()})
        if (auto* d = h ? dynamic_cast<CharacterDrawer_DEFAULT*>(h->drawer.Get()) : nullptr) d->SyncDirection();
    PlayCustomClip(lion.Get(), "eat_up");
    co_await Pause(0.266f);
    if (Gone(f)) co_return;

    if (Character* l = lion.Get()) {
        // The eating state is left before the run-away script is plugged in, so the lion starts it
        // from idle.
        if (l->stateMachine) l->stateMachine->ChangeState<CharacterState_IDLE>();
        f->SendAway(l, 0.0f);
        DisableAgent(l);
    }
    Face(f->enemyBoss.Get(), -1.0f);
    if (Cutscene* cs = Cutscene::currentCutscene()) cs->SetAllActorPlaced();
    co_await Pause(0.1f);
    if (Gone(f)) co_return;

    WalkTo(quab.Get(), f->onRingQuabPoint, "walk", true, true, false);
    WalkTo(orvanel.Get(), f->onRingOrvanelPoint, "walk", true, true, false);
    co_await Pause(0.5f);
    if (Gone(f)) co_return;

    if (RingRope* r = f->ropeRight.Get()) r->Open(1.0f);
    while (!MoveEnded(quab)) co_await eng::NextFrame;
    while (!MoveEnded(orvanel)) co_await eng::NextFrame;
    // From here on self is used, so the phase has to be alive as well as the fight; the earlier
    // steps needed the fight alone.
    if (Gone(f) || life.expired()) co_return;
    if (Character* boss = f->enemyBoss.Get(); boss && boss->stateMachine)
        boss->stateMachine->ChangeState<CharacterState_GETOFFJACKET>();
    // Control returns to the heroes before the running flag is cleared and the computer-driven one
    // gets its ring behaviour.
    Release(quab.Get());
    Release(orvanel.Get());
    self->_duringCutsceneRoutineRunning = false;
    self->SetupPlayersAIs();
}

void Self::Phase2::BeginAfterCutscene(Cutscene*) {
    Self* f = bossFight();
    Game* game = Game::instance();
    if (game) game->StartRoutine(BeginAfterCutsceneCR(eng::Ref<Self>(f)));
    for (const auto& h : f->henchmens()) Deactivate(h.Get());
    Deactivate(f->steakBringer.Get());
    // Pruning follows the deactivation because the ring spawner started on the next line makes
    // nobody while this list still holds an entry.
    f->PruneHenchmen();
    if (game) _spawnEnemyCR = game->StartRoutine(SpawnHenchmenOnRingCR(eng::Ref<Self>(f)));
    SetActive(f->onRingColliders, true);
}

eng::Routine Self::Phase2::BeginAfterCutsceneCR(eng::Ref<Self> f) {
    CameraManager* cm = CameraManager::existing();
    // The screen goes black before the heroes are moved to their ring positions, which hides the
    // jump, and it fades in once they stand there.
    if (cm) cm->FadeBlack();
    SetCharacterPosition(Quab(), PositionOf(f->onRingQuabPoint));
    SetCharacterPosition(Orvanel(), PositionOf(f->onRingOrvanelPoint));
    if (cm) {
        cm->FadeIn(0.5f);
        cm->ZoomIn(2.0f, false);
        cm->SetArea(f->ringCameraArea.Get());
    }
    SetActive(f->ringWallsContainer, true);
    SetActive(f->ringDoors, true);
    Deactivate(f->lion.Get());
    if (PickableItem_Steak* s = f->steak.Get(); s && s->drawer) s->TurnOff();
    // The opponents get their charts two seconds later, so the heroes see the ring before they are
    // attacked. The guards are switched off after the same wait.
    co_await Pause(2.0f);
    if (Gone(f)) co_return;
    PlugChart(f->enemyCaddoro.Get(), "EnemyCaddoro/Main");
    Character* boss = f->enemyBoss.Get();
    PlugChart(boss, "EnemyBoxer/Main");
    // The boss is kept from dying so that Update can notice his health at 1 or below and run the
    // defeat itself.
    if (boss && boss->stats) boss->stats->cantDie = true;
    for (const auto& g : f->enemiesAtGuard) Deactivate(g.Get());
}

eng::Routine Self::Phase2::SpawnHenchmenOnRingCR(eng::Ref<Self> f) {
    co_await Pause(3.0f);
    while (f) {
        eng::Transform* end = nullptr;
        Character* spawned = f->SpawnHenchmanOnRing(end);
        // Both raw pointers are put into Refs before the first wait, since the henchman may be
        // destroyed while this routine sleeps.
        const eng::Ref<Character> h(spawned);
        const eng::Ref<eng::Transform> endRef(end);
        co_await eng::NextFrame;
        // A fresh henchman may not have his drawer or his first state yet. Both are waited for,
        // and h is tested in the loops and again after them because he may vanish in the meantime.
        if (h && endRef) {
            while (h && !h->drawer) co_await eng::NextFrame;
            while (h && !h->currentState()) co_await eng::NextFrame;
            if (h) {
                if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(h->drawer.Get())) d->RefreshAnimators();
                // He is walked to the end point only if he is still spawning; one who has already
                // moved on to another state is not pulled out of it.
                if (dynamic_cast<CharacterState_SPAWN*>(h->currentState()))
                    CharacterState_CUTSCENE::MoveCharacterTo(
                        h.Get(), endRef->position(), &CharacterState_CUTSCENE::MoveToCallbackToIdle, "walk", true);
            }
        }
        co_await Pause(1.0f);
    }
}

void Self::Phase2::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* boss = f->enemyBoss.Get();
    // The percentage becomes a fraction for the bar: 40 gives 0.4.
    if (HUDBossFightBar* bar = f->bar(); bar && boss && boss->stats)
        bar->SetValueOfCurrentPiece(boss->stats->currentHPPercentage() / 100.0f);
    // The limit is 1 and not 0 because cantDie is set on him. _defeated keeps the defeat from
    // running a second time while the phases change over.
    if (boss && boss->stats && boss->stats->health <= 1.0f && !_defeated) {
        BossDefeated();
        return;
    }
    Character* caddoro = f->enemyCaddoro.Get();
    // Caddoro regains health by frame time while he is below the limit and stops once he reaches
    // it, so damage under that mark does not last until the boss is beaten.
    if (caddoro && caddoro->stats && caddoro->stats->currentHPPercentage() < CADDORO_RECOVERY_BELOW)
        caddoro->stats->health += CADDORO_RECOVERY_RATE * eng::Time::Delta();
}

void Self::Phase2::BossDefeated() {
    _defeated = true;
    eng::Log::Info(std::string(68, '_') + " BOSS DEFEATED ");
    Self* f = bossFight();
    if (Character* c = f->enemyCaddoro.Get()) {
        // The protection goes first, so that the stun started below can end in his death. He is
        // pushed against the direction he faces.
        if (c->stats) c->stats->cantDie = false;
        const eng::Vec3 back = c->direction() * -1.0f;
        if (auto* s = c->stateMachine ? c->stateMachine->ChangeState<CharacterState_STUNNED>() : nullptr) {
            s->GoingToDie();
            s->AddPushForce(back, -1.0f);
        }
    }
    SetActive(f->ringDoors, false);
    SetActive(f->onRingColliders, false);
    // The phase change comes last, after the ring has been opened and its colliders are off.
    f->GoToNextPhase();
}

void Self::Phase2::End() {
    Self* f = bossFight();
    // The spawner is stopped before the henchmen are sent away, so that no new one appears behind
    // those leaving.
    if (Game::existing() && _spawnEnemyCR) eng::Routines::Stop(_spawnEnemyCR);
    _spawnEnemyCR = {};
    for (const auto& h : f->henchmens()) f->SendAway(h.Get(), eng::Random::Float(0.0f, 1.1666f));
    SetActive(f->onRingColliders, false);
    BossFightPhase::End();
}

void Self::Phase2::SetupPlayersAIs() {
    Self* f = bossFight();
    for (Character* hero : {Quab(), Orvanel()})
        if (hero && !IsHuman(hero)) f->AI_AddAlwaysExectNode(hero, std::make_unique<MOVE_ON_RING_TARGETS>());
}

// ---- phase 3: the bulldozer chase ----

void Self::Phase3::Begin() {
    SetShowHintTime(15.0f);
    eng::Log::Info(std::string("PHASE 3 - isFirstPhase:") + (isFirstPhase ? "True" : "False"));
    BossFightPhase::Begin();
    Self* f = bossFight();
    // The chase has two entrances. Coming from the ring it plays the cutscene and leaves the rest
    // to BossRunAwayCR and BeginAfterCutscene; as the first phase of a restarted fight it skips
    // the cutscene and sets up the machine, the camera and the bar directly.
    if (!isFirstPhase) {
        if (Cutscene* cs = f->csPhase2ToPhase3.Get()) {
            cs->setActorsToIdleStateOnEnd = false;
            // The routine steers the camera to the start of the chase itself, so the cutscene must
            // not put the old view back.
            cs->setCameraBackToPreviousStateOnEnd = false;
            StartCutscene(cs, {}, BossRunAwayCR(this, life(), eng::Ref<Self>(f)));
        }
        return;
    }
    if (Bulldozer* b = f->bulldozer.Get()) b->TurnOn();
    if (CameraManager* cm = CameraManager::existing()) cm->SetArea(f->bulldozerCameraArea.Get());
    if (HUDBossFightBar* bar = f->bar()) {
        bar->TurnOffPhase(1);
        bar->TurnOffPhase(2);
    }
    // BeginAfterCutscene stores the same id, so either entrance leaves the chase as the place to
    // restart from.
    BossFight::restartFromPhaseID = 2;
}

eng::Routine Self::Phase3::BossRunAwayCR(Phase3* self, std::weak_ptr<void> life, eng::Ref<Self> f) {
    const eng::Ref<Character> quab(Quab()), orvanel(Orvanel()), boss(f->enemyBoss.Get());
    co_await eng::Seconds(0.01f);
    if (Cutscene* cs = Cutscene::currentCutscene()) cs->SetAllActorPlaced();
    co_await Pause(0.1f);
    if (Gone(f)) co_return;
    Hold(boss.Get());
    PlayCutsceneClip(boss.Get(), "stunned_intro");
    co_await Pause(1.0f);
    if (Gone(f)) co_return;
    Hold(quab.Get());
    PlayCutsceneClip(quab.Get(), "_cs_rubHands");
    Hold(orvanel.Get());
    PlayCutsceneClip(orvanel.Get(), "_cs_handsOnHips");
    // Orvanel turns towards Quab: with Quab at x 5 and Orvanel at x 2 he faces right, and with the
    // places exchanged he faces left.
    if (quab && orvanel) Face(orvanel.Get(), quab->GetPosition().x >= orvanel->GetPosition().x ? 1.0f : -1.0f);
    co_await Pause(1.666f);
    if (Gone(f)) co_return;
    HUDTextBalloon::ShowMessage("GENERIC_32", orvanel.Get(), {0.0f, 4.666f, 0.0f},
                                "event:/Characters/Orvanel/Voice/Generic32", false);
    PlayCutsceneClip(quab.Get(), "_cs_handsOnHips");
    co_await Pause(0.1f);
    if (Gone(f)) co_return;
    PlayCutsceneClip(boss.Get(), "stunned_outro");
    co_await Pause(0.5f);
    if (Gone(f)) co_return;
    // No idle callback here: the boss stays in the cutscene state at the ropes, so the clip for
    // leaving the ring can follow at once.
    WalkTo(boss.Get(), f->onRingExitBossPoint, "run", true, false, true);
    while (!MoveEnded(boss)) co_await eng::NextFrame;
    PlayCustomClip(boss.Get(), "exitRing");
    co_await Pause(0.5f);
    if (Gone(f)) co_return;
    Hold(boss.Get());
    WalkTo(boss.Get(), f->onGroundBossPoint, "run", true, false, true);
    co_await Pause(0.266f);
    if (Gone(f)) co_return;
    PlayCutsceneClip(orvanel.Get(), "_cs_scratchHeadFlip");
    co_await Pause(1.0f);
    if (Gone(f)) co_return;
    WalkTo(orvanel.Get(), f->onGroundOrvanelPoint, "run", true, true, true);
    co_await Pause(0.666f);
    if (Gone(f)) co_return;
    HUDTextBalloon::ShowMessage("...", quab.Get(), {0.0f, 4.666f, 0.0f}, "event:/Characters/Quab/Voice/Generic34",
                                false);
    WalkTo(quab.Get(), f->onGroundQuabPoint, "run", true, true, true);
    // The view is about to leave the heroes for the chase point, and active clamps would drag them
    // along with it.
    KeepInCamera(quab.Get(), false);
    KeepInCamera(orvanel.Get(), false);
    co_await Pause(2.0f);
    if (Gone(f)) co_return;
    Deactivate(boss.Get());
    if (CameraManager* cm = CameraManager::existing()) {
        // The camera is freed from its area before the handler is tweened, so that the area does
        // not compete with the tween for the position.
        cm->SetFree();
        if (eng::Transform* h = cm->gameCameraHandler(); h && f->chaseCameraPoint)
            eng::Tweens::Move(h, f->chaseCameraPoint->position(), 4.0f)
                .SetEase(eng::Ease::InOutQuad)
                .SetOwner(eng::Ref<eng::Object>(h));
    }
    while (!MoveEnded(quab)) co_await eng::NextFrame;
    while (!MoveEnded(orvanel)) co_await eng::NextFrame;
    if (Gone(f)) co_return;
    if (Bulldozer* b = f->bulldozer.Get()) {
        b->TurnOn();
        // A fixed slow speed serves for the machine's entrance. About three seconds later it is
        // replaced by the starting speed for the current difficulty, or kept if there are no
        // stats.
        b->speed = 5.0f;
    }
    Deactivate(f->enemyBoss.Get());
    Deactivate(f->enemyCaddoro.Get());
    co_await Pause(2.0f);
    co_await Pause(1.0f);
    if (Gone(f)) co_return;
    if (Bulldozer* b = f->bulldozer.Get())
        b->speed = Difficulty(&GameStats::BOSS01_POACHER_bulldozerStartSpeed, b->speed);
    // The camera has a second to move over to the heroes before they get control. Their clamps
    // come back at the very end, when the view has had time to reach them.
    if (CameraManager* cm = CameraManager::existing()) cm->FollowObjects(HeroMidPoints(), 1.0f);
    co_await Pause(1.0f);
    if (Gone(f) || life.expired()) co_return;
    SetActive(f->chaseWallObstacle, true);
    Release(quab.Get());
    Release(orvanel.Get());
    self->_duringCutsceneRoutineRunning = false;
    KeepInCamera(quab.Get(), true);
    KeepInCamera(orvanel.Get(), true);
}

void Self::Phase3::BeginAfterCutscene(Cutscene*) {
    eng::Log::Info("**BEGIN AFTER CUTSCENE");
    Self* f = bossFight();
    BossFight::restartFromPhaseID = 2;
    if (CameraManager* cm = CameraManager::existing()) cm->SetArea(f->bulldozerCameraArea.Get());
    // The heroes are put straight onto their ground points, so the chase starts from the same
    // places wherever the scripted walks left them.
    SetCharacterPosition(Quab(), PositionOf(f->onGroundQuabPoint));
    SetCharacterPosition(Orvanel(), PositionOf(f->onGroundOrvanelPoint));
    for (const auto& h : f->henchmens()) Deactivate(h.Get());
    for (const auto& g : f->enemiesAtGuard) Deactivate(g.Get());
    AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, 2.0f);
    SetupPlayersAIs();
}

// Brings the scene to the condition in which the skipped phases would have left it: heroes on the
// ground points, and the henchmen, guards, bosses, lion container and decoy cages switched off.
// The restart intro then takes over.
void Self::Phase3::ClearPreviousPhase() {
    eng::Log::Info("**CLEAR PREVIOUS PHASE");
    Self* f = bossFight();
    SetCharacterPosition(Quab(), PositionOf(f->onGroundQuabPoint));
    SetCharacterPosition(Orvanel(), PositionOf(f->onGroundOrvanelPoint));
    for (const auto& h : f->henchmens()) Deactivate(h.Get());
    for (const auto& g : f->enemiesAtGuard) Deactivate(g.Get());
    SetActive(f->lionContainer, false);
    Deactivate(f->enemyCaddoro.Get());
    Deactivate(f->enemyBoss.Get());
    for (const auto& ref : f->firstLionCages)
        if (BreakableItem_LionCage* c = ref.Get(); c && c->transform()->parent())
            c->transform()->parent()->gameObject()->SetActive(false);
    if (Game* game = Game::instance()) game->StartRoutine(RestartIntroCR(this, life(), eng::Ref<Self>(f)));
}

eng::Routine Self::Phase3::RestartIntroCR(Phase3* self, std::weak_ptr<void> life, eng::Ref<Self> f) {
    co_await eng::Seconds(0.2f);
    // The life token is tested once, because self is used just below, before the next wait, and
    // not again after that.
    if (Gone(f) || life.expired()) co_return;
    AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, 2.0f);
    // Cleared so that Update can trigger the zoom and the change of speed when the machine passes
    // its marker.
    self->_zoomOut = false;
    CameraManager* cm = CameraManager::existing();
    if (cm) cm->ZoomIn(2.0f, false);
    Bulldozer* b = f->bulldozer.Get();
    if (b) b->speed = 2.0f;
    const eng::Ref<Character> quab(Quab()), orvanel(Orvanel());
    for (Character* h : {quab.Get(), orvanel.Get()}) {
        // Input goes off as well as the state being held, so the heroes stay put while the view
        // shows the machine.
        SetInput(h, false);
        Hold(h);
    }
    co_await eng::NextFrame;
    if (Gone(f)) co_return;
    // The level puts the heroes back at its checkpoint once the fight has begun: they go to the chase's
    // start again, ahead of the machine. The view shows the machine first, far behind them: their
    // keep-in-camera clamps would pull them back into the closed ring.
    KeepInCamera(quab.Get(), false);
    KeepInCamera(orvanel.Get(), false);
    SetCharacterPosition(quab.Get(), PositionOf(f->onGroundQuabPoint));
    SetCharacterPosition(orvanel.Get(), PositionOf(f->onGroundOrvanelPoint));
    cm = CameraManager::existing();
    if (cm) {
        cm->SetFree();
        // The view starts 10 units ahead of the machine and 6 above it.
        if (eng::Transform* h = cm->gameCameraHandler(); h && f->bulldozer)
            h->SetPosition(f->bulldozer->GetPosition() + eng::Vec3{10.0f, 6.0f, 0.0f});
    }
    co_await Pause(2.0f);
    if (Gone(f)) co_return;
    Release(quab.Get());
    Release(orvanel.Get());
    if (CameraManager* c = CameraManager::existing()) {
        c->SetArea(f->bulldozerCameraArea.Get());
        c->FollowObjects(HeroMidPoints(), 1.0f);
    }
    const float start = Difficulty(&GameStats::BOSS01_POACHER_bulldozerStartSpeed, 2.0f);
    // The clamps come back once the view has blended over to the heroes.
    float sinceFollow = 0.0f;
    bool clamped = false;
    // Called from both loops below; the flag makes it act once, at the first call a full second or
    // more after the camera began to follow.
    const auto clampOnce = [&] {
        if (clamped || sinceFollow < 1.0f) return;
        clamped = true;
        KeepInCamera(quab.Get(), true);
        KeepInCamera(orvanel.Get(), true);
    };
    // Speeds up by 4 units per second each second: from 2 to a start speed of 6 takes one second.
    // If the start speed is 2 or less, the loop body never runs.
    while (f && f->bulldozer && f->bulldozer->speed < start) {
        f->bulldozer->speed += 4.0f * eng::Time::Delta();
        co_await eng::NextFrame;
        sinceFollow += eng::Time::Delta();
        clampOnce();
    }
    // The last step may overshoot, so the exact value is written afterwards.
    if (f && f->bulldozer) f->bulldozer->speed = start;
    // Covers a run-up shorter than a second: the rest of the time is waited out here, so that the
    // clamps do return.
    while (!clamped && !Gone(f)) {
        co_await eng::NextFrame;
        sinceFollow += eng::Time::Delta();
        clampOnce();
    }
}

void Self::Phase3::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    if (BreakableItem_LionCage* c = f->endingCage.Get()) {
        if (c->enabled()) {
            SetActive(c->hudArrow, true);
        } else {
            SetActive(c->hudArrow, false);
            // Opening the ending cage wins the chase. The flag lets the phase change happen once,
            // and the return skips the losing conditions below for that frame.
            if (!_cageOpened) {
                _cageOpened = true;
                f->GoToNextPhase();
                return;
            }
        }
    }
    Bulldozer* b = f->bulldozer.Get();
    if (!b) return;
    const float x = b->GetPosition().x;
    // Passing the marker happens once per chase because of _zoomOut: the machine takes its
    // obstacle speed and the view widens.
    if (!_zoomOut && f->bulldozerZoomout && x > f->bulldozerZoomout->position().x) {
        _zoomOut = true;
        b->speed = Difficulty(&GameStats::BOSS01_POACHER_bulldozerObstacleSpeed, b->speed);
        if (CameraManager* cm = CameraManager::existing()) cm->ZoomOut(2.0f, false);
    }
    Game* game = Game::instance();
    // The machine reaching this line with the ending cage still shut loses the fight.
    if (f->bulldozerFinishingLine && x > f->bulldozerFinishingLine->position().x) {
        if (game) game->GameOverState();
        return;
    }
    // The check for a dead hero below applies when both heroes are driven by people or both by the
    // computer. In a mixed pair this method does not end the game over a death.
    if (!PlayerManager::AreBothPlayers() && !PlayerManager::AreBothCPU()) return;
    const auto dead = [](Character* h) { return h && h->stats && h->stats->health <= 0.0f; };
    if (dead(Quab()) || dead(Orvanel())) {
        _deadTimeout += eng::Time::Delta();
        // The half second leaves the fall visible before the game over.
        if (_deadTimeout > 0.5f && game) game->GameOverState();
    }
}

void Self::Phase3::SetupPlayersAIs() {
    Self* f = bossFight();
    for (Character* hero : {Quab(), Orvanel()}) {
        if (!hero || IsHuman(hero)) continue;
        // The computer-driven hero gets a plain chart, and the node added next makes him break
        // what blocks the way.
        CharacterCommander_CPU::PlugAIFromCurrentFolder(hero, "Idle");
        f->AI_AddAlwaysExectNode(hero, std::make_unique<BREAK_BREAKABLES_AHEAD>());
    }
}

// ---- phase 4: the ending ----

void Self::Phase4::Begin() {
    eng::Log::Info("PHASE 4");
    BossFightPhase::Begin();
    Self* f = bossFight();
    if (Bulldozer* b = f->bulldozer.Get()) b->canKillSlowChars = false;
    if (Cutscene* cs = f->csPhase3ToPhase4.Get())
        StartCutscene(cs, {}, LionJumpOnBulldozerCR(this, life(), eng::Ref<Self>(f)));
    _splashTextDone = true;
}

// The scene is timed by the machine's x position and not by the clock alone: the lion prepares 10
// units before the finishing line, leaps at 7 before it and runs off 1 unit past it, while the
// fences break when the machine is within 10 units of them. A faster or slower bulldozer therefore
// still meets the lion at the right spot.
eng::Routine Self::Phase4::LionJumpOnBulldozerCR(Phase4* self, std::weak_ptr<void> life, eng::Ref<Self> f) {
    BreakableItem_LionCage* ending = f->endingCage.Get();
    const eng::Ref<eng::SpriteAnimator> lionAnim(ending ? ending->exitAnimation.Get() : nullptr);
    const auto dozerX = [f] { return f && f->bulldozer ? f->bulldozer->GetPosition().x : 0.0f; };
    const float finish = PositionOf(f->bulldozerFinishingLine).x;
    const auto play = [&lionAnim](const char* clip) {
        if (eng::SpriteAnimator* a = lionAnim.Get()) a->Play(clip);
    };
    const auto flip = [&lionAnim] {
        if (eng::SpriteAnimator* a = lionAnim.Get())
            if (auto* s = a->GetComponent<eng::ToolkitSprite>()) s->SetFlipX(true);
    };
    const auto roar = [&lionAnim] {
        if (eng::SpriteAnimator* a = lionAnim.Get())
            AudioManager::PlayEvent("event:/Boss/Lions/Roar", a->transform()->position());
    };
    const auto jumpTo = [&lionAnim, f](int i, float duration) {
        eng::SpriteAnimator* a = lionAnim.Get();
        // The jump is skipped if the machine is gone or has no target at this index. The target's
        // position is read once, when the leap begins.
        Bulldozer* b = f ? f->bulldozer.Get() : nullptr;
        if (!a || !b || static_cast<int>(b->lionTargets.size()) <= i || !b->lionTargets[static_cast<std::size_t>(i)])
            return;
        a->Play("jump");
        eng::Tweens::Jump(a->transform(), b->lionTargets[static_cast<std::size_t>(i)]->position(), 3.0f, 1, duration)
            .SetOwner(eng::Ref<eng::Object>(a->transform()));
    };

    co_await Pause(0.666f);
    if (Gone(f)) co_return;
    play("idle_left");
    while (f && dozerX() < finish - 10.0f) co_await eng::NextFrame;
    if (Gone(f)) co_return;
    if (Bulldozer* b = f->bulldozer.Get()) b->EndingCutscene();
    flip();
    play("run");
    if (eng::SpriteAnimator* a = lionAnim.Get()) {
        // The completion callback may run after this coroutine has ended, so it captures its own
        // Ref and not a reference to the local variable.
        const eng::Ref<eng::SpriteAnimator> anim = lionAnim;
        eng::Tweens::MoveX(a->transform(), a->transform()->position().x - 8.0f, 0.5f)
            .SetOwner(eng::Ref<eng::Object>(a->transform()))
            .OnComplete([anim] {
                // If the leap has begun already, the roar clip must not replace it.
                if (eng::SpriteAnimator* x = anim.Get(); x && !x->IsPlaying("jump")) x->Play("roar");
            });
    }
    while (f && dozerX() < finish - 7.0f) co_await eng::NextFrame;
    if (Gone(f)) co_return;
    flip();
    if (eng::SpriteAnimator* a = lionAnim.Get()) {
        // The run tween is ended before the lion is moved, since it would otherwise go on writing
        // the x position.
        eng::TweenSystem::KillFor(a->transform());
        a->transform()->SetPosition(a->transform()->position() + eng::Vec3{0.0f, 3.0f, -3.0f});
    }
    roar();
    jumpTo(0, 1.0f);
    co_await Pause(1.0f);
    if (Gone(f)) co_return;
    // After the first landing the lion becomes a child of the machine and is carried along with it
    // during the next two leaps.
    if (eng::SpriteAnimator* a = lionAnim.Get(); a && f->bulldozer)
        a->transform()->SetParent(f->bulldozer->transform());
    // This leap lasts 0.6 seconds and the two waits of 0.3 add up to it: the boss's death clip
    // starts halfway, and the next leap begins on landing.
    jumpTo(1, 0.6f);
    co_await Pause(0.3f);
    if (Gone(f)) co_return;
    if (Bulldozer* b = f->bulldozer.Get())
        if (eng::SpriteAnimator* boss = b->bossAnimator.Get()) boss->Play("death");
    co_await Pause(0.3f);
    if (Gone(f)) co_return;
    roar();
    jumpTo(2, 0.4f);
    if (eng::SpriteAnimator* a = lionAnim.Get())
        if (Game* g = Game::instance()) g->AddToBeatEmUp(a->transform());
    while (f && dozerX() < finish + 1.0f) co_await eng::NextFrame;
    co_await Pause(0.1f);
    if (Gone(f)) co_return;
    play("run");
    // The lion covers 100 units in 20 seconds, which is 5 units a second to the left.
    if (eng::SpriteAnimator* a = lionAnim.Get())
        eng::Tweens::MoveX(a->transform(), a->transform()->position().x - 100.0f, 20.0f)
            .SetOwner(eng::Ref<eng::Object>(a->transform()));
    if (CameraManager* cm = CameraManager::existing()) cm->SetArea(nullptr);
    // Without a fence obstacle the finishing line serves as the mark to measure from.
    const float fences = f->fencesObstacle ? f->fencesObstacle->transform()->position().x : finish;
    while (f && dozerX() < fences - 10.0f) co_await eng::NextFrame;
    if (Gone(f)) co_return;
    for (const auto& fence : f->fencesToBreak)
        if (BulldozerEndingFence* x = fence.Get()) x->Break();
    SetActive(f->fencesObstacle, false);
    co_await Pause(2.0f);
    // Self is written on the next line, so the phase is checked here; the final step needs just
    // the fight and tests that by itself.
    if (life.expired()) co_return;
    self->_duringCutsceneRoutineRunning = false;
    co_await Pause(4.0f);
    if (f && f->bulldozer) f->bulldozer->gameObject()->SetActive(false);
}

void Self::Phase4::BeginAfterCutscene(Cutscene*) {
    SetActive(bossFight()->runningAnimalsContainer, true);
    // Without a camera handler the sound is played at a default position.
    const eng::Vec3 at =
        CameraServices::gameCameraHandler() ? CameraServices::gameCameraHandler()->position() : eng::Vec3{};
    AudioManager::PlayEvent("event:/Levels/03_Estate/Backgrounds/AnimalRuns", at, 1.0f);
}

void Self::Phase4::Update() {
    BossFightPhase::Update();
    _tempTimer += eng::Time::Delta();
    // The bar empties with time and not with damage: halfway through ENDING_DURATION it shows 0.5.
    // Once the time is over, the fight is reported as won.
    if (HUDBossFightBar* bar = bossFight()->bar()) bar->SetValueOfCurrentPiece(1.0f - _tempTimer / ENDING_DURATION);
    if (_tempTimer > ENDING_DURATION) bossFight()->Success();
}

// Static objects in one file are initialised from top to bottom, so the record type is known
// before the class registration below adds a list of it as a field.
static const auto kRegSpawn = eng::RegisterRecord<Self::RingSpawnPoint>("BossFight_BOSS01_POACHER.RingSpawnPoint")
                                  .Field("start", &Self::RingSpawnPoint::start)
                                  .Field("end", &Self::RingSpawnPoint::end);

static const auto kReg = eng::Register<Self, BossFight>("BossFight_BOSS01_POACHER")
                             .Field("maxHenchemenQty", &Self::maxHenchemenQty)
                             .Field("enemyCaddoro", &Self::enemyCaddoro)
                             .Field("lion", &Self::lion)
                             .Field("enemyBoss", &Self::enemyBoss)
                             .Field("enemiesAtGuard", &Self::enemiesAtGuard)
                             .Field("steakBringer", &Self::steakBringer)
                             .Field("henchmanTemplates", &Self::henchmanTemplates)
                             .Field("henchmenSpawnPoints", &Self::henchmenSpawnPoints)
                             .Field("ringAreaTrigger", &Self::ringAreaTrigger)
                             .Field("ringWallsContainer", &Self::ringWallsContainer)
                             .Field("ringDoors", &Self::ringDoors)
                             .Field("ringCutsceneTargetA", &Self::ringCutsceneTargetA)
                             .Field("ringCutsceneTargetB", &Self::ringCutsceneTargetB)
                             .Field("onRingQuabPoint", &Self::onRingQuabPoint)
                             .Field("onRingOrvanelPoint", &Self::onRingOrvanelPoint)
                             .Field("onGroundQuabPoint", &Self::onGroundQuabPoint)
                             .Field("onGroundOrvanelPoint", &Self::onGroundOrvanelPoint)
                             .Field("onGroundBossPoint", &Self::onGroundBossPoint)
                             .Field("onRingExitBossPoint", &Self::onRingExitBossPoint)
                             .Field("onRingColliders", &Self::onRingColliders)
                             .Field("henchmenSpawnPointsOnRing", &Self::henchmenSpawnPointsOnRing)
                             .Field("henchmanTemplateOnRing", &Self::henchmanTemplateOnRing)
                             .Field("startingQuabPoint", &Self::startingQuabPoint)
                             .Field("startingOrvanelPoint", &Self::startingOrvanelPoint)
                             .Field("bossCameraArea", &Self::bossCameraArea)
                             .Field("ringCameraArea", &Self::ringCameraArea)
                             .Field("bulldozerCameraArea", &Self::bulldozerCameraArea)
                             .Field("stairCollider", &Self::stairCollider)
                             .Field("steak", &Self::steak)
                             .Field("steakThrowHint", &Self::steakThrowHint)
                             .Field("lionJumpOnRingStartPosition", &Self::lionJumpOnRingStartPosition)
                             .Field("lionJumpOnRingEndPosition", &Self::lionJumpOnRingEndPosition)
                             .Field("bulldozerFinishingLine", &Self::bulldozerFinishingLine)
                             .Field("bulldozerZoomout", &Self::bulldozerZoomout)
                             .Field("playerCPUTargets", &Self::playerCPUTargets)
                             .Field("firstLionCages", &Self::firstLionCages)
                             .Field("lionContainer", &Self::lionContainer)
                             .Field("cage", &Self::cage)
                             .Field("endingCage", &Self::endingCage)
                             .Field("bulldozer", &Self::bulldozer)
                             .Field("chaseWallObstacle", &Self::chaseWallObstacle)
                             .Field("runningAnimalsContainer", &Self::runningAnimalsContainer)
                             .Field("fencesObstacle", &Self::fencesObstacle)
                             .Field("fencesToBreak", &Self::fencesToBreak)
                             .Field("csPhase1ToPhase2", &Self::csPhase1ToPhase2)
                             .Field("csPhase2ToPhase3", &Self::csPhase2ToPhase3)
                             .Field("csPhase3ToPhase4", &Self::csPhase3ToPhase4)
                             .Field("jacket", &Self::jacket)
                             .Field("ropeLeft", &Self::ropeLeft)
                             .Field("ropeRight", &Self::ropeRight)
                             .Field("chaseCameraPoint", &Self::chaseCameraPoint)
                             .Method("ToggleSteakThrowHint", &Self::ToggleSteakThrowHint);

}  // namespace zot
