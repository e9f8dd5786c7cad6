/*
 * Runs the fight as two phases, each a small state machine stepped by its Update, while coroutines
 * started on Game do the timed work. In the first the sweep strikes from chimneys and comes out on
 * the roof until his health runs low, then comes out a last time once the henchmen are gone. His
 * death leads to the second, where the helicopter's current sub-phase and hit points decide the
 * steps up to Success. Both phases use the same henchman spawner and must stop it through
 * StopSpawningHenchmen. A coarse grid records objects to avoid, and an AI node steers computer
 * heroes off occupied cells.
 */
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/ai/AI.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Chimney.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"
#include "game/bosses/chimneysweep/CharacterState_DEAD_CHIMNEYSWEEP.h"
#include "game/bosses/chimneysweep/CharacterStats_CHIMNEYSWEEP.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_SPAWN.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {
namespace {

using Self = BossFight_BOSS04_CHIMNEYSWEEP;
using Pause = Game::WaitForSecondsWithPause;
using BS = InputState::ButtonState;

// Gives null as soon as one link is missing, and also for a character whose commander is not a
// CharacterCommander_CPU, so callers test the result instead of checking what kind of commander he
// has.
AIContext* ContextOf(Character* c) {
    auto* cpu = c ? dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) : nullptr;
    Input_CPU* in = cpu ? cpu->flowchartInput() : nullptr;
    return in ? in->context() : nullptr;
}

void SetCantDie(Character* c) {
    if (c && c->stats) c->stats->cantDie = true;
}

// The handle is emptied even when no Game exists, so stopping the same handle a second time does
// nothing. Both phases rely on this, since they stop their routines in Update and again in End.
void StopHandle(eng::RoutineHandle& handle) {
    if (Game* game = Game::existing(); game && handle) game->StopRoutine(handle);
    handle = {};
}

}  // namespace

void Self::BeginFight() {
    // The order of the list is the order of play: Phase1 reaches Phase2 through GoToNextPhase.
    BuildPhases<Phase1, Phase2>();
    BossFight::BeginFight();
    SetActive(blackWidowToHideOnRestart, false);
    if (PlayerManager::IsQuabCPU()) CharacterCommander_CPU::PlugAIFromCurrentFolder(Quab(), "Main");
    if (PlayerManager::IsOrvanelCPU()) CharacterCommander_CPU::PlugAIFromCurrentFolder(Orvanel(), "Main");
}

// ---- smoke over the roof while the sweep is out ----

void Self::SmokeOn() {
    if (Game* game = Game::existing()) game->StartRoutine(SmokeCR(this, true));
}

void Self::SmokeOff() {
    if (Game* game = Game::existing()) game->StartRoutine(SmokeCR(this, false));
}

// Fades the black quad over about two seconds: t grows by half the frame time, so after one second
// it is 0.5 and the alpha is halfway in either direction. The fight is held by a Ref and tested
// again after each wait, because it can go away during the fade.
eng::Routine Self::SmokeCR(eng::Ref<Self> fight, bool on) {
    if (!fight) co_return;
    SetActive(fight->smokeRendererContainer, true);
    auto colour = [&fight](float alpha) {
        if (eng::Renderer* r = fight ? fight->smokeQuad.Get() : nullptr)
            if (eng::Material* m = r->material()) m->SetColor(eng::Color{0, 0, 0, alpha});
    };
    colour(on ? 0.0f : 1.0f);
    for (const auto& p : fight->smokeParticles)
        if (eng::ParticleSystem* ps = p.Get()) on ? ps->Play() : ps->Stop();
    float t = 0.0f;
    while (t < 1.0f) {
        if (!fight) co_return;
        const float a = std::clamp(t, 0.0f, 1.0f);
        colour(on ? a : 1.0f - a);
        t += eng::Time::Delta() * 0.5f;
        co_await eng::EndOfFrame;
    }
    co_await eng::EndOfFrame;
}

// ---- henchmen ----

Character* Self::SpawnHenchman() {
    // Pruning comes before the count, so that the limit is compared with an up-to-date list. With
    // the list full, no spawn points or no template the result is null, and the spawner tries
    // again on its next round.
    PruneHenchmen();
    if (static_cast<int>(_henchmens.size()) >= maxHenchemenQty || henchmenSpawnPoints.empty()) return nullptr;
    eng::Transform* point =
        henchmenSpawnPoints[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(henchmenSpawnPoints.size())))]
            .Get();
    auto t = henchmanTemplate.Get();
    if (!point || !t) return nullptr;
    // The children of the chosen point become the walk's waypoints, in child order. The list is
    // shared and refilled for each new henchman, so BeginHenchmanWalk has to run for this one
    // before the next is spawned.
    spawnWPs.clear();
    for (eng::Transform* child : point->children()) spawnWPs.emplace_back(child);
    return EnlistHenchman(eng::Instantiate(t, point->position(), eng::Quat::identity()));
}

bool Self::AreAllEnemiesDead() {
    PruneHenchmen();
    return _henchmens.empty();
}

void Self::HideHenchman(Character* h) {
    if (CharacterDrawer* d = h ? h->drawer.Get() : nullptr) d->gameObject()->SetActive(false);
}

// Works only while the henchman is still in his spawn state, since the walk belongs to that state.
// The drawer is switched back on here, which undoes HideHenchman.
void Self::BeginHenchmanWalk(Character* h) {
    auto* spawn = h ? dynamic_cast<CharacterState_SPAWN*>(h->currentState()) : nullptr;
    if (!spawn) return;
    if (CharacterDrawer* d = h->drawer.Get()) d->gameObject()->SetActive(true);
    std::vector<eng::Transform*> wps;
    for (const auto& w : spawnWPs)
        if (w) wps.push_back(w.Get());
    // The callback takes him out of the spawn state before moving him to a navigation mesh point
    // near where the walk left him. He may be gone by then, hence the null test.
    spawn->MoveTo(
        wps,
        [](Character* who) {
            if (!who || !who->stateMachine) return;
            who->stateMachine->ChangeState<CharacterState_IDLE>();
            BossFightPhase::SetCharacterPosition(who, Utils::GetNavMeshPoint(who->GetPosition(), 10.0f));
        },
        "walk");
}

eng::Routine Self::SpawnHenchmenCR(eng::Ref<Self> fight) {
    // One attempt per round, with a pause of one second between rounds. The loop has no end of its
    // own while the fight exists, so the phase that started it must stop it.
    while (fight) {
        eng::Ref<Character> h(fight->SpawnHenchman());
        if (h) {
            // Hidden for two frames, so that he is not seen standing at the point before his walk begins.
            fight->_enteringHenchman = h;
            // The henchman and his remaining frames are kept in the fight and not in locals, so
            // that StopSpawningHenchmen can finish his entrance if this routine is stopped
            // halfway.
            fight->_enteringFramesLeft = 2;
            while (fight && h && fight->_enteringFramesLeft > 0) {
                HideHenchman(h.Get());
                co_await eng::EndOfFrame;
                if (fight) --fight->_enteringFramesLeft;
            }
            if (!fight) co_return;
            fight->_enteringHenchman = nullptr;
            if (h) fight->BeginHenchmanWalk(h.Get());
        }
        co_await Game::StopOnPause{};
        co_await Pause(1.0f);
    }
}

eng::Routine Self::HenchmanEntranceCR(eng::Ref<Self> fight, eng::Ref<Character> h, int hiddenFrames) {
    for (int i = 0; i < hiddenFrames && fight && h; ++i) {
        HideHenchman(h.Get());
        co_await eng::EndOfFrame;
    }
    if (fight && h) fight->BeginHenchmanWalk(h.Get());
}

// Stops the spawner without stranding a henchman who is still hidden. If he had been hidden for
// one of his two frames, _enteringFramesLeft is 1, and HenchmanEntranceCR hides him for one more
// frame and then starts his walk. With nobody entering, or on a second call, only the handle is
// dealt with.
void Self::StopSpawningHenchmen(eng::RoutineHandle& handle) {
    StopHandle(handle);
    eng::Ref<Character> h = _enteringHenchman;
    _enteringHenchman = nullptr;
    if (!h) return;
    if (Game* game = Game::existing())
        game->StartRoutine(HenchmanEntranceCR(eng::Ref<Self>(this), h, _enteringFramesLeft));
}

// Swaps the sweep's chart. A null script leaves the context's delegate untouched here. Without a
// computer commander nothing happens, and a script passed in is destroyed on return.
void Self::PlugBossChart(const char* chart, std::unique_ptr<IAIScriptDelegate> script) {
    Character* boss = chimneysweep.Get();
    auto* cpu = boss ? dynamic_cast<CharacterCommander_CPU*>(boss->commander.Get()) : nullptr;
    if (!cpu) return;
    cpu->Initialize();
    cpu->PlugAI(chart);
    CharacterCommander_CPU::ToggleInput(boss, true);
    // The context receives a plain pointer, while ownership moves to _scripts below. Moving the
    // unique_ptr does not move the object, so the pointer stays good. Earlier scripts are kept
    // too, so replacing one does not destroy it while it may still be running.
    if (script)
        if (AIContext* ctx = ContextOf(boss)) ctx->SetScriptDelegate(script.get());
    if (script) _scripts.push_back(std::move(script));
    SetCantDie(boss);
}

// ---- the danger grid ----

eng::Vec3 Self::CenterPosition() const { return center ? center->position() : transform()->position(); }

// Converts a world position to cell numbers around the centre; the y of the result holds the z
// cell. Truncation goes towards zero, so scaled offsets of -0.7 and 0.7 both give cell 0, while
// 1.4 gives 1 and -1.4 gives -1.
eng::Vec2 Self::GetMapPos(const eng::Vec3& position) const {
    const eng::Vec3 c = CenterPosition();
    return {std::trunc((position.x - c.x) * mapFactor), std::trunc((position.z - c.z) * mapFactor)};
}

std::string Self::GetMapKey(int x, int z) { return std::to_string(x) + "_" + std::to_string(z); }

std::string Self::GetMapKey(const eng::Vec3& position) const {
    const eng::Vec2 p = GetMapPos(position);
    return GetMapKey(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Looking up an unknown key creates an empty cell, so callers can use the result without a
// missing-key case.
std::vector<eng::Ref<eng::GameObject>>& Self::GetMapCell(const std::string& key) { return _map[key]; }

// A cell counts as occupied as long as it holds an entry, whether or not the object still exists,
// so each object added has to be removed again before it is destroyed.
void Self::AddObjectToAvoid(eng::GameObject* object) {
    if (!object) return;
    const std::string key = GetMapKey(object->transform()->position());
    eng::Log::Info("ADD TO" + key);
    GetMapCell(key).emplace_back(object);
}

// The cell is worked out from where the object is now, so it must still be in the cell it was
// added under. If it is not found there, nothing is erased.
void Self::RemoveObjectToAvoid(eng::GameObject* object) {
    if (!object) return;
    const std::string key = GetMapKey(object->transform()->position());
    eng::Log::Info("REMOVE FROM " + key);
    auto& cell = GetMapCell(key);
    auto it = std::find_if(cell.begin(), cell.end(),
                           [object](const eng::Ref<eng::GameObject>& o) { return o.Get() == object; });
    if (it != cell.end()) cell.erase(it);
}

// Searches a fixed block of 10 by 4 cells and measures distance in cells, not in world units. From
// an occupied cell (2, 0) with (1, 0) and (3, 0) free, both are at distance 1 and (1, 0) wins,
// because a tie keeps the first one found. The height of the given position is kept. If no cell in
// the block is free, the position itself comes back, and badCell tells whether the starting cell
// is occupied.
eng::Vec3 Self::GetNearestFreeCell(const eng::Vec3& position, bool& badCell) {
    badCell = !GetMapCell(GetMapKey(position)).empty();
    const eng::Vec2 m = GetMapPos(position);
    const eng::Vec3 c = CenterPosition();
    float best = std::numeric_limits<float>::max();
    eng::Vec3 result = position;
    for (int i = -5; i <= 4; ++i)
        for (int j = -2; j <= 1; ++j) {
            if (!GetMapCell(GetMapKey(i, j)).empty()) continue;
            const float d = std::sqrt((i - m.x) * (i - m.x) + (j - m.y) * (j - m.y));
            if (d >= best) continue;
            best = d;
            result = {i * CELL_SIZE + c.x, position.y, j * CELL_SIZE + c.z};
        }
    return result;
}

void Self::MOVE_AWAY_FROM_BOMBS::Do() {
    Self* f = Self::instance.Get();
    Character* me = character();
    AIContext* ctx = context();
    if (!f || !me || !ctx) return;
    bool bad = false;
    const eng::Vec3 at = me->GetPosition();
    const eng::Vec3 target = f->GetNearestFreeCell(at, bad);
    if (!bad) return;
    eng::Vec3 d{target.x - at.x, 0.0f, target.z - at.z};
    // Half a unit from the target is close enough. This also covers the case of no free cell,
    // where the target is the hero's own position and there is no direction to normalise.
    if (d.Length() <= 0.5f) return;
    // The escape is blended with the movement already chosen: (1, 0, 0) plus an escape of (0, 0,
    // 1) gives about (0.71, 0, 0.71). Opposite directions cancel out, and the length test then
    // gives a zero vector instead of normalising almost nothing.
    eng::Vec3 move = ctx->inputState.moveVector + d.Normalized();
    ctx->inputState.moveVector = move.Length() <= 0.00001f ? eng::Vec3{} : move.Normalized();
    Utils::SetCharacterMovementEndPoint(me, target);
}

// ---- phase 1: the chimneys and the roof ----

void Self::Phase1::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    if (Game* game = Game::existing()) {
        _spawnEnemyCR = game->StartRoutine(SpawnHenchmenCR(eng::Ref<Self>(f)));
        // This routine holds the phase as a raw pointer, so it also gets life(), a weak token, and
        // must test it after each wait before touching the phase again.
        _spawnChymneysweepCR = game->StartRoutine(SpawnChymneysweepCR(this, life()));
    }
    if (CameraManager* cam = CameraManager::existing()) cam->ZoomIn(2.0f, true);
}

void Self::Phase1::StopRoutines() {
    bossFight()->StopSpawningHenchmen(_spawnEnemyCR);
    StopHandle(_spawnChymneysweepCR);
}

void Self::Phase1::End() {
    BossFightPhase::End();
    StopRoutines();
}

void Self::Phase1::SendBossIntoAChimney() {
    Self* f = bossFight();
    f->PlugBossChart(RUN_AWAY_CHART, std::make_unique<RunAway>(f));
    f->SmokeOff();
}

void Self::Phase1::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* boss = f->chimneysweep.Get();
    if (HUDBossFightBar* bar = f->bar())
        bar->SetValueOfCurrentPiece(std::clamp(HealthPercentage(boss) / 100.0f, 0.0f, 1.0f));
    // At 10 percent the sweep is not beaten yet: he is sent away and his routines stop. Only in
    // the last sub-phase does zero health end the phase.
    switch (_subPhase) {
        case SUBPHASE::STANDARD:
            if (boss && boss->stats && HealthPercentage(boss) <= 10.0f) {
                _subPhase = SUBPHASE::WAIT_FREE_FROM_ENEMIES;
                boss->stats->health = 50.0f;
                StopRoutines();
                SendBossIntoAChimney();
            }
            break;
        case SUBPHASE::WAIT_FREE_FROM_ENEMIES:
            // Written again on each frame, so damage taken while he runs away or waits does not
            // carry over, and he starts the last sub-phase with 50 health.
            if (boss && boss->stats) boss->stats->health = 50.0f;
            if (f->AreAllEnemiesDead()) {
                // The sub-phase changes before the routine starts, so the next Update cannot start
                // a second one.
                _subPhase = SUBPHASE::LAST_SUBPHASE;
                if (Game* game = Game::existing()) game->StartRoutine(SpawnChimneysweepLastSubPhaseCR(this, life()));
            }
            break;
        case SUBPHASE::LAST_SUBPHASE:
            if (boss && HealthPercentage(boss) <= 0.0f) {
                if (boss->stateMachine) boss->stateMachine->ChangeState<CharacterState_DEAD_CHIMNEYSWEEP>();
                f->GoToNextPhase();
            }
            break;
    }
}

BOSS04_CHIMNEYSWEEP_Chimney* Self::Phase1::RandomChimney() const {
    const auto& list = bossFight()->chimneyList;
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(list.size())))].Get();
}

// Finds the chimney closest to either hero. If Quab's nearest is at squared distance 9 and
// Orvanel's at 4, Orvanel's is returned; a tie also goes to his. A missing hero keeps the maximum
// distance and so loses to the other, and with neither hero or no chimneys the result is null.
// Squared lengths are enough, since they are only compared.
BOSS04_CHIMNEYSWEEP_Chimney* Self::Phase1::GetNearestChimney() const {
    Character* quab = Quab();
    Character* orvanel = Orvanel();
    BOSS04_CHIMNEYSWEEP_Chimney* nearQuab = nullptr;
    BOSS04_CHIMNEYSWEEP_Chimney* nearOrvanel = nullptr;
    float dQuab = std::numeric_limits<float>::max();
    float dOrvanel = std::numeric_limits<float>::max();
    for (const auto& ref : bossFight()->chimneyList) {
        BOSS04_CHIMNEYSWEEP_Chimney* c = ref.Get();
        if (!c) continue;
        const eng::Vec3 p = c->transform()->position();
        if (quab)
            if (const float d = (quab->GetPosition() - p).SqrLength(); d < dQuab) {
                dQuab = d;
                nearQuab = c;
            }
        if (orvanel)
            if (const float d = (orvanel->GetPosition() - p).SqrLength(); d < dOrvanel) {
                dOrvanel = d;
                nearOrvanel = c;
            }
    }
    if (dQuab < dOrvanel) return nearQuab;
    return nearOrvanel ? nearOrvanel : nearQuab;
}

// After a roof cycle the sweep goes back to striking from the chimneys for another round before he comes
// out again: the counter set back to 0 counts that round, and the fight keeps both of its rhythms.
eng::Routine Self::Phase1::SpawnChymneysweepCR(Phase1* self, std::weak_ptr<void> life) {
    while (!life.expired()) {
        if (self->chimneySweepMode == CHYMNEYSWEEP_MODE::IN_CHYMNEY) {
            if (BOSS04_CHIMNEYSWEEP_Chimney* c = self->GetNearestChimney()) c->SpawnAndAttackAndHide();
            co_await Pause(5.0f);
            if (life.expired()) co_return;
            // The counter is raised before the comparison, so a round that starts from 0 has one
            // strike more than inChimneyTimes: with a value of 2, the counts 1 and 2 stay in the
            // chimneys and 3 switches to the roof.
            if (++self->_alternateMode > self->bossFight()->inChimneyTimes)
                self->chimneySweepMode = CHYMNEYSWEEP_MODE::ON_ROOF;
        } else {
            eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney> c(self->RandomChimney());
            if (!c) co_return;
            co_await c->SpawnSmokeAndGoInsideArena(self->bossFight()->chimneysweep.Get());
            if (life.expired()) co_return;
            co_await SpawnChimneysweep(self, life, c, true);
            if (life.expired()) co_return;
            // SpawnChimneysweep has already waited its own 10 seconds before sending him off.
            // These 10 more leave him time to run to a chimney before the strikes begin again.
            co_await Pause(10.0f);
            if (life.expired()) co_return;
            self->_alternateMode = 0;
            self->chimneySweepMode = CHYMNEYSWEEP_MODE::IN_CHYMNEY;
        }
    }
}

eng::Routine Self::Phase1::SpawnChimneysweepLastSubPhaseCR(Phase1* self, std::weak_ptr<void> life) {
    eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney> c(self->RandomChimney());
    if (!c) co_return;
    co_await c->SpawnSmokeAndGoInsideArena(self->bossFight()->chimneysweep.Get());
    if (life.expired()) co_return;
    co_await SpawnChimneysweep(self, life, c, false);
}

eng::Routine Self::Phase1::SpawnChimneysweep(Phase1* self, std::weak_ptr<void> life,
                                             eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney> chimney, bool reEnterInChimney) {
    Self* f = self->bossFight();
    eng::Ref<Character> boss(f->chimneysweep.Get());
    if (!boss || !chimney) co_return;
    f->SmokeOn();
    // RunAway picks its chimney at random and that choice is not known here, so the call goes to
    // the whole list before he is placed and activated.
    for (const auto& c : f->chimneyList)
        if (c) c->CallOffEntering(boss.Get());
    BossFightPhase::SetCharacterPosition(boss.Get(), chimney->lastLandingPosition());
    boss->gameObject()->SetActive(true);
    co_await eng::EndOfFrame;
    if (life.expired() || !boss) co_return;
    f->PlugBossChart(FIGHT_CHART, nullptr);
    // The flag is true only across the ChangeState call below, so the attack state can see it on
    // entry, and it is cleared straight after.
    if (auto* stats = CharacterStats_CHIMNEYSWEEP::Get(boss.Get())) stats->sweepExtracted = true;
    if (CharacterAttackManager* am = boss->attacks.Get()) {
        am->SetAttack("Stick360");
        am->ForceNextAttackByName("Stick360");
    }
    if (boss->stateMachine) boss->stateMachine->ChangeState<CharacterState_ATTACK0>();
    if (auto* stats = CharacterStats_CHIMNEYSWEEP::Get(boss.Get())) stats->sweepExtracted = false;
    AudioManager::PlayEvent("event:/Boss/Chimney/ChimneyBigSmoke", boss->GetPosition());
    if (!reEnterInChimney) co_return;
    co_await Pause(10.0f);
    // If his health fell to the threshold during the wait, Update has already left STANDARD and
    // sent him to a chimney, and doing it again would plug a second RunAway with a new random
    // target.
    if (life.expired() || !boss || self->_subPhase != SUBPHASE::STANDARD) co_return;
    self->SendBossIntoAChimney();
}

// The chimney is chosen once, at construction, so he keeps to one target for the whole run. With
// no chimneys, _currentChymeny stays null and ProcessAI never enters one.
Self::Phase1::RunAway::RunAway(Self* fight) : _bossFight(fight) {
    _moveTo.maxDist = 0.2f;
    if (!fight || fight->chimneyList.empty()) return;
    _currentChymeny =
        fight->chimneyList[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(fight->chimneyList.size())))];
    if (BOSS04_CHIMNEYSWEEP_Chimney* c = _currentChymeny.Get(); c && c->spawnPoint)
        _moveTo.SetObject(c->spawnPoint->gameObject());
}

bool Self::Phase1::RunAway::ProcessAI(AIContext& context) {
    context.execAlwaysNodes = false;
    _moveTo.Exec(context);
    context.inputState.run = BS::PRESSING;
    // _entered makes the entry happen once, although the move keeps reporting its result on later
    // steps.
    if (_moveTo.result() && !_entered)
        if (BOSS04_CHIMNEYSWEEP_Chimney* c = _currentChymeny.Get()) {
            _entered = true;
            c->EnterInChimney(context.character());
        }
    // Has to come after Exec, which still runs on each step and could otherwise keep him walking
    // once he has entered.
    if (_entered) context.inputState.moveVector = {};
    return true;
}

// ---- phase 2: the helicopter ----

void Self::Phase2::Initialize(BossFight* bossFight) {
    BossFightPhase::Initialize(bossFight);
    autoShowHint = false;
}

void Self::Phase2::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    if (eng::GameObject* smoke = f->smokeRendererContainer.Get(); smoke && smoke->activeSelf()) f->SmokeOff();
    CharacterCommander_CPU::ToggleInput(f->chimneysweep.Get(), false);
    // Without a cut-scene its follow-up is called directly, so the helicopter and the henchmen
    // start in either case.
    if (Cutscene* cs = f->csPhase1ToPhase2.Get()) StartCutscene(cs, {}, {});
    else BeginAfterCutscene(nullptr);
}

// The fight's own step starts the helicopter's attacks: with nothing else to start them it would hover
// out of reach for good and the fight could not be won.
void Self::Phase2::BeginAfterCutscene(Cutscene* cutscene) {
    BossFightPhase::BeginAfterCutscene(cutscene);
    Self* f = bossFight();
    if (Character* boss = f->chimneysweep.Get()) boss->gameObject()->SetActive(false);
    BOSS04_CHIMNEYSWEEP_Helicopter* heli = f->helicopter.Get();
    // The helicopter is activated before its engine sound and first sub-phase are started further
    // down.
    if (heli) heli->gameObject()->SetActive(true);
    if (Game* game = Game::existing()) _spawnEnemyCR = game->StartRoutine(SpawnHenchmenCR(eng::Ref<Self>(f)));
    if (CameraManager* cam = CameraManager::existing()) {
        cam->ZoomOut(2.0f, false);
        cam->SetArea(f->cameraAreaZoomOut.Get());
    }
    if (heli) {
        heli->ToggleEngineSfx(true);
        heli->StartPhaseDropFromTop();
    }
    // The cut-scene gave a computer hero his own chart anew, without the avoidance the phase's start gave.
    if (cutscene) SetupPlayersAIs();
}

// Adds a fresh avoidance node to each hero who has a non-human commander. Human players are left
// alone, since the node writes to the movement input.
void Self::Phase2::SetupPlayersAIs() {
    Self* f = bossFight();
    for (Character* hero : {Quab(), Orvanel()})
        if (hero && hero->commander && !hero->commander->isHuman())
            f->AI_AddAlwaysExectNode(hero, std::make_unique<MOVE_AWAY_FROM_BOMBS>());
}

void Self::Phase2::StopSpawning() { bossFight()->StopSpawningHenchmen(_spawnEnemyCR); }

void Self::Phase2::End() {
    BossFightPhase::End();
    StopSpawning();
}

void Self::Phase2::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    BOSS04_CHIMNEYSWEEP_Helicopter* heli = f->helicopter.Get();
    if (!heli) return;
    // The bar takes 100 hit points as full: 45 shows as 0.45, and values below zero show as empty.
    if (HUDBossFightBar* bar = f->bar()) bar->SetValueOfCurrentPiece(std::clamp(heli->hp / 100.0f, 0.0f, 1.0f));
    using H = BOSS04_CHIMNEYSWEEP_Helicopter;
    switch (_subPhase) {
        case SUBPHASE::STANDARD:
            // The helicopter changes its sub-phases itself, and its first charge is the signal to
            // stop the henchmen. From then on the fight waits for the roof to be cleared.
            if (dynamic_cast<H::Phase_FASTCHARGE*>(heli->currentPhase())) {
                StopSpawning();
                _subPhase = SUBPHASE::WAIT_FREE_FROM_ENEMIES;
            }
            break;
        case SUBPHASE::WAIT_FREE_FROM_ENEMIES:
            if (f->AreAllEnemiesDead()) _subPhase = SUBPHASE::LAST_SUBPHASE;
            break;
        case SUBPHASE::LAST_SUBPHASE:
            // Checked on each frame, so if the helicopter moves on to another sub-phase it is put
            // back to throwing from the side, where it stays until its hit points run out.
            if (!dynamic_cast<H::Phase_DROP_FROM_SIDE*>(heli->currentPhase()))
                heli->ChangePhase(std::make_unique<H::Phase_DROP_FROM_SIDE>(heli));
            // Hit points are tested only here. If they reach zero earlier, the crash still waits
            // until the charge has begun and the henchmen are dead.
            if (heli->hp <= 0.0f) {
                StopSpawning();
                heli->StartPreEndCutscene();
                // Leaving LAST_SUBPHASE at once matters: on the next frame the check above would
                // replace the sub-phase that the ending has set.
                _subPhase = SUBPHASE::PRE_END;
            }
            break;
        case SUBPHASE::PRE_END:
            // Time is counted from the start of the ending, so the crash can play for PRE_END_TIME
            // before the fight is won.
            _preEndPhaseTime += eng::Time::Delta();
            if (_preEndPhaseTime > PRE_END_TIME) f->Success();
            break;
    }
}

// Runs during static initialisation. The strings are the names given to the registry, unusual
// spellings included, so renaming a member does not change its registered name, but editing a
// string does.
static const auto kReg = eng::Register<Self, BossFight>("BossFight_BOSS04_CHIMNEYSWEEP")
                             .Field("smokeRendererContainer", &Self::smokeRendererContainer)
                             .Field("smokeQuad", &Self::smokeQuad)
                             .Field("smokeParticles", &Self::smokeParticles)
                             .Field("center", &Self::center)
                             .Field("cameraAreaZoomOut", &Self::cameraAreaZoomOut)
                             .Field("henchmenSpawnPoints", &Self::henchmenSpawnPoints)
                             .Field("henchmanTemplate", &Self::henchmanTemplate)
                             .Field("maxHenchemenQty", &Self::maxHenchemenQty)
                             .Field("inChimneyTimes", &Self::inChimneyTimes)
                             .Field("chimneyList", &Self::chimneyList)
                             .Field("chimneysweep", &Self::chimneysweep)
                             .Field("blackWidowToHideOnRestart", &Self::blackWidowToHideOnRestart)
                             .Field("helicopter", &Self::helicopter)
                             .Field("csPhase1ToPhase2", &Self::csPhase1ToPhase2);

}  // namespace zot
