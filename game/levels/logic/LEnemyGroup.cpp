/*
 * Runs enemy fights as level logic: a group of enemies, with optional waves linked one after
 * another, and the way out to the next item once they are beaten. Awake gathers enemies and turns
 * percentages into shares, EnsureStarted counts their full health and holds them back, and Execute
 * sets them going. From then on Update compares living health with that first count to start waves
 * or leave. Defeat travels backwards: the last wave reports first, then each wave before it, and
 * the group leaves by GoOnKillAll only after its first wave has reported. Delayed waves run as
 * routines on Game, so they check that their owner still exists.
 */
#include "game/levels/logic/LEnemyGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/Cheats.h"
#include "game/enemies/waves/ForceSpawner.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// A list that already has entries is left alone. The owner's own object is passed over, so an
// owner that is itself a Character does not count as its own enemy.
void FillFromChildren(eng::Component& owner, std::vector<eng::Ref<Character>>& enemies) {
    if (!enemies.empty()) return;
    for (Character* c : owner.gameObject()->GetComponentsInChildren<Character>(true))
        if (c->gameObject() != owner.gameObject()) enemies.emplace_back(c);
}

// Enemies without stats add nothing. The result becomes the full amount that later shares are
// measured against, so it has to be taken before any damage.
float SumHealth(const std::vector<eng::Ref<Character>>& enemies) {
    float sum = 0.0f;
    for (const auto& e : enemies)
        if (e != nullptr && e->stats != nullptr) sum += e->stats->health;
    return sum;
}

// Down for good: out of the fight, in the dead state with its animation.
void KillOne(Character* enemy, bool hide, int stunCount) {
    if (!enemy) return;
    enemy->SetEnabled(false);
    if (hide) enemy->gameObject()->SetActive(false);
    if (enemy->stats != nullptr) enemy->stats->stunnedCount = stunCount;
    if (enemy->stateMachine != nullptr) {
        if (auto* dead = enemy->stateMachine->ChangeState<CharacterState_DEAD>()) dead->PlayAnimation();
    }
}

}  // namespace

// Takes one reading of the living. Health of 30 and 20 beside one dead enemy gives a sum of 50
// with allDead false. Missing enemies and those without stats are skipped, so they never hold a
// fight open.
EnemyHealth EnemyHealth::Of(const std::vector<eng::Ref<Character>>& enemies) {
    EnemyHealth h;
    for (const auto& e : enemies) {
        if (e == nullptr || e->stats == nullptr || e->stats->IsDead()) continue;
        h.allDead = false;
        h.sum += e->stats->health;
    }
    return h;
}

// ---- waves ----

void LEnemyGroupHorde::Awake() {
    if (spawnPoints.empty()) {
        for (auto* s : gameObject()->GetComponentsInChildren<LEnemyGroupHordeSpawner>(true))
            spawnPoints.emplace_back(s);
    }
    FillFromChildren(*this, enemies);
    // Clamped first, so the share stays between 0 and 1; 40 becomes 0.4.
    percentageKill = std::clamp(percentageKill, 0.0f, 100.0f);
    floatPerc = percentageKill * 0.01f;
}

void LEnemyGroupHorde::Start() { EnsureStarted(); }

// Does the work of Start once, whoever comes first. Execute and KillEveryone call it too, since
// either can reach a wave before its Start has run.
void LEnemyGroupHorde::EnsureStarted() {
    if (started_) return;
    started_ = true;
    // Counted here, not as the wave wakes: its enemies wake after it and find their stats only then.
    groupHealth = SumHealth(enemies);
    // Switched off only after the count; each enemy waits like this until Execute spawns it.
    for (auto& e : enemies)
        if (e != nullptr) e->gameObject()->SetActive(false);
    // Each wave hands the setting to the one after it as it starts, so it travels down the whole
    // chain. It is only ever switched on this way, never off.
    if (realRandomSpawns && nextHorde != nullptr) nextHorde->realRandomSpawns = true;
}

// Spawns the wave, once. Update, timers and the group can all ask for it, and Update may ask on
// many frames, so later calls must do nothing.
void LEnemyGroupHorde::Execute() {
    if (executed) return;
    // Has to come before the spawning: a Start running later would switch the spawned enemies off
    // again.
    EnsureStarted();
    executed = true;
    // The next wave's object is made active now, so that it can start and hide its enemies before
    // its turn.
    if (nextHorde != nullptr) nextHorde->gameObject()->SetActive(true);
    // Every spawn point hears of the new wave before the first enemy is handed out.
    for (auto& s : spawnPoints)
        if (s != nullptr) s->OnHordeStartSpawn();
    for (auto& e : enemies) {
        Character* enemy = e.Get();
        if (!enemy) continue;
        if (enemy->commander != nullptr) CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy, "Main");
        // A spawn point named in the wave file wins over the turn order.
        const ForceSpawner* forced = enemy->GetComponent<ForceSpawner>();
        LEnemyGroupHordeSpawner* spawner = forced && forced->Spawner != nullptr ? forced->Spawner.Get() : GetSpawner();
        if (spawner) spawner->Spawn(enemy);
        else ForceSpawnWithoutSpawner(enemy);
    }
    // The timer runs alongside the health tests in Update, and whichever comes first starts the
    // next wave. The handle is kept so that KillEveryone can stop it.
    if (nextHorde != nullptr && nextHordeAfterSeconds > 0) {
        if (Game* game = Game::instance()) _nextHordeCR = game->StartRoutine(ExecuteNextHordeRoutine());
    }
}

// Picks a random point or the next in turn. With three points and currentRespawnPoint at 1, the
// calls give 2, then 3, which wraps to 0. No points, or an empty reference in the list, gives
// null, and the caller then places the enemy itself.
LEnemyGroupHordeSpawner* LEnemyGroupHorde::GetSpawner() {
    const int count = static_cast<int>(spawnPoints.size());
    if (count == 0) return nullptr;
    int index = realRandomSpawns ? eng::Random::Int(0, count) : currentRespawnPoint + 1;
    currentRespawnPoint = index;
    if (index >= count) currentRespawnPoint = index = 0;
    return spawnPoints[index].Get();
}

// Puts the enemy at the wave's own position, or at a navigation point found from there when no
// valid path leads to quab. Without a level manager or quab, the position is used unchecked.
void LEnemyGroupHorde::ForceSpawnWithoutSpawner(Character* enemy) {
    eng::Vec3 p = transform()->position();
    if (LevelManager::exists()) {
        if (Character* quab = LevelManager::instance()->quab.Get()) {
            const eng::Vec3 q = quab->transform()->position();
            if (!Utils::IsValidPath(p, q)) p = Utils::GetNavMeshPoint(p, q, 32);
        }
    }
    // The agent is off while the position is written, so that it does not steer against the jump.
    enemy->ToggleNavMeshAgent(false);
    enemy->transform()->SetPosition(p);
    enemy->ToggleNavMeshAgent(true);
    enemy->gameObject()->SetActive(true);
    if (enemy->stateMachine != nullptr) enemy->stateMachine->ChangeState<CharacterState_IDLE>();
}

// Lists the waves in order and is sure to end: it stops at a wave already listed or at
// kMaxChainLength. Links A to B to C and back to B give A, B, C. A null start gives an empty list.
std::vector<LEnemyGroupHorde*> LEnemyGroupHorde::Chain(LEnemyGroupHorde* first) {
    std::vector<LEnemyGroupHorde*> waves;
    for (LEnemyGroupHorde* w = first; w && waves.size() < kMaxChainLength; w = w->nextHorde.Get()) {
        if (std::find(waves.begin(), waves.end(), w) != waves.end()) break;
        waves.push_back(w);
    }
    return waves;
}

// Ends this wave and those after it, including waves that have not spawned. Marking them as
// executed keeps a later Execute from bringing their enemies back.
void LEnemyGroupHorde::KillEveryone() {
    for (LEnemyGroupHorde* w : Chain(this)) {
        w->EnsureStarted();
        w->executed = true;
        for (auto& e : w->enemies) KillOne(e.Get(), true, 0);
        // A pending timer has nothing left to start. Game is asked whether it exists first, since
        // this may run without one.
        if (Game* game = Game::exists() ? Game::instance() : nullptr) game->StopRoutine(w->_nextHordeCR);
    }
}

eng::Routine LEnemyGroupHorde::ExecuteNextHordeRoutine() {
    // Game owns the routine, so the wave may be destroyed during the waits. The reference is
    // tested before the members are read again.
    eng::Ref<LEnemyGroupHorde> self(this);
    co_await eng::Seconds(nextHordeAfterSeconds);
    co_await Game::StopOnPause{};
    if (self == nullptr || nextHorde == nullptr) co_return;
    // The health test in Update may have started the wave while this one waited.
    if (!nextHorde->IsExecuted()) nextHorde->Execute();
}

// Idle until the wave has executed, and again once it is defeated. With a percentage set, the next
// wave starts on the remaining health; otherwise when all here are dead.
void LEnemyGroupHorde::Update() {
    if (!executed || enemies.empty() || isDefeated) return;
    const EnemyHealth h = EnemyHealth::Of(enemies);
    if (LEnemyGroupHorde* next = nextHorde.Get()) {
        if (percentageKill > 0) {
            // Can hold on many frames in a row; Execute ignores the repeats.
            if (EnemyHealth::Met(h.sum, groupHealth, floatPerc)) next->Execute();
        } else if (h.allDead && !next->IsExecuted()) {
            next->Execute();
        }
    }
    // A wave with no next one depends on its own enemies alone. In a chain of three, the third is
    // marked first, then the second, then the first.
    const bool defeated = nextHorde != nullptr ? nextHorde->isDefeated : true;
    if (defeated && h.allDead) isDefeated = true;
}

// Moves a point sideways, away from the middle between quab and orvanel. With the middle at x =
// 10, a point at 4 gives d = 6 and goes to -11; one at 18 gives d = -8 and goes to 33. Points 15
// or more away stay as they are, as do all points when either character is missing.
eng::Vec3 LEnemyGroupHorde::BringOutOfScreen(const eng::Vec3& point) const {
    if (!LevelManager::exists()) return point;
    LevelManager* lm = LevelManager::instance();
    if (lm->quab == nullptr || lm->orvanel == nullptr) return point;
    const float d = (lm->quab->transform()->position().x + lm->orvanel->transform()->position().x) / 2 - point.x;
    eng::Vec3 p = point;
    if (d > 0 && d < 15) p.x -= 15;
    else if (d < 0 && d > -15) p.x += 15;
    return p;
}

// Gives a position instead of a spawner and takes the turn before raising the counter: with the
// counter at 4 and three points it uses index 1 and leaves 5. The remainder keeps the index in
// range as the counter grows.
eng::Vec3 LEnemyGroupHorde::SelectSpawnPoint() {
    eng::Vec3 p = BringOutOfScreen(transform()->position());
    if (!spawnPoints.empty()) {
        LEnemyGroupHordeSpawner* s = spawnPoints[currentRespawnPoint % spawnPoints.size()].Get();
        // A point marked OutOfScreen is used where it stands; the others are moved aside first.
        if (s) p = s->OutOfScreen ? s->transform()->position() : BringOutOfScreen(s->transform()->position());
    }
    ++currentRespawnPoint;
    if (LevelManager::exists()) {
        if (Character* quab = LevelManager::instance()->quab.Get()) {
            const eng::Vec3 q = quab->transform()->position();
            // Checked last, because the sideways move may have put the point where no path leads
            // to quab.
            if (!Utils::IsValidPath(p, q)) p = Utils::GetNavMeshPoint(p, q, 32);
        }
    }
    return p;
}

// ---- the group ----

void LEnemyGroup::Awake() {
    LogicItem::Awake();
    FillFromChildren(*this, enemies);
    percentKill = std::clamp(percentKill, 0, 100);
    floatPerc = percentKill * 0.01f;
}

void LEnemyGroup::Start() { EnsureStarted(); }

// Prepares the group once, from Start or from an Execute that comes before it. The enemies get
// their "Idle" AI and sleep until Execute wakes them.
void LEnemyGroup::EnsureStarted() {
    if (started_) return;
    started_ = true;
    // Counted here, not as the group wakes: the enemies placed under it wake after it and find their
    // stats only then, so a share counted earlier would be a share of nothing.
    groupHealth = SumHealth(enemies);
    for (auto& e : enemies) {
        Character* enemy = e.Get();
        if (!enemy || enemy->commander == nullptr) continue;
        CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy, "Idle");
        CharacterCommander_CPU::SetSleeping(enemy, true);
    }
    if (!GoOnKillAtLeast.empty()) nextHorde = nullptr;  // a group that can be left early has no waves
    CutHordeLoop();
    // Comes after the waves may have been dropped or cut, and before the first wave is made
    // active, so that it can pass the setting on as it starts.
    if (realRandomSpawns && nextHorde != nullptr) nextHorde->realRandomSpawns = true;
}

// Makes sure the chain has an end, and returns false if it had to cut. Chain stops early only at a
// repeat or at the limit, so a link after its last wave means one of the two. For A, B, C and back
// to B, that link is B, which is in the list, so C's link is cleared.
bool LEnemyGroup::CutHordeLoop() {
    const std::vector<LEnemyGroupHorde*> waves = LEnemyGroupHorde::Chain(nextHorde.Get());
    if (waves.empty()) return true;
    LEnemyGroupHorde* last = waves.back();
    LEnemyGroupHorde* after = last->nextHorde.Get();
    if (!after) return true;
    const bool loops = std::find(waves.begin(), waves.end(), after) != waves.end();
    eng::Log::Error("LEnemyGroup " + gameObject()->name() + ": wave " + last->gameObject()->name() +
                    (loops ? " leads back to wave " + after->gameObject()->name()
                           : " is the " + std::to_string(LEnemyGroupHorde::kMaxChainLength) +
                                 "th of the chain, the most a group may have") +
                    "; the chain is cut there");
    last->nextHorde = nullptr;
    return false;
}

// Hands out pointers to the group's own strings, so they are good only while the group exists.
void LEnemyGroup::LinksToCheck(std::vector<const std::string*>& out) const {
    out.push_back(&GoOnEnable);
    out.push_back(&GoOnKillAll);
    out.push_back(&GoOnKillAtLeast);
}

void LEnemyGroup::Execute() {
    // Must come before the enemies are woken: done later, it would put them back to sleep.
    EnsureStarted();
    LogicItem::Execute();
    // Tested after the base class has executed, so that its handling of a disabled item comes
    // first.
    if (!isEnabled) return;  // passed straight on
    if (nextHorde != nullptr) nextHorde->gameObject()->SetActive(true);
    for (auto& e : enemies) {
        Character* enemy = e.Get();
        if (!enemy) continue;
        CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy, "Main");
        CharacterCommander_CPU::SetSleeping(enemy, false);
    }
    // A group can be executed again, so a wave that has come already or a timer still running is
    // not started twice.
    if (nextHordeAfterSeconds > 0 && nextHorde != nullptr && !nextHorde->IsExecuted() && !_nextHordeCR.IsRunning()) {
        if (Game* game = Game::instance()) _nextHordeCR = game->StartRoutine(ExecuteNextHordeRoutine());
    }
    // A value of -1 leaves the music as it is.
    if (musicParamOnBegin != -1)
        AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Orde, static_cast<float>(musicParamOnBegin));
    current_ = this;
}

eng::Routine LEnemyGroup::ExecuteNextHordeRoutine() {
    eng::Ref<LEnemyGroup> self(this);
    co_await eng::Seconds(nextHordeAfterSeconds);
    co_await Game::StopOnPause{};
    // The wait may outlast the group, and KillAll clears nextHorde, so both are tested before use.
    if (self == nullptr || nextHorde == nullptr) co_return;
    if (!nextHorde->IsExecuted()) nextHorde->Execute();
}

// Tells whether an exit names this same group, and if so shuts the group off. Callers must return
// at once on true, before any GoTo.
bool LEnemyGroup::StuckOn(const std::string& exit) {
    if (exit != gameObject()->name()) return false;
    // Going to itself would execute the beaten group again, every frame, for good: it stops here and
    // says so, since the level cannot go on from it.
    eng::Log::Error("LOGIC: enemy group " + exit +
                    " is beaten but its way out leads back to itself; the level stands at (" + exit + ")");
    isEnabled = false;
    current_ = nullptr;
    return true;
}

// Takes one reading of the enemies and runs the tests on it in order: the early exit, the first
// wave, the full exit, then the kill-all cheat. Nothing is tested while the game is paused or the
// group is disabled.
void LEnemyGroup::Update() {
    if (Game::isPaused() || !isEnabled) return;
    const EnemyHealth h = EnemyHealth::Of(enemies);
    // Such a group has no waves, since EnsureStarted drops them, so the share covers all its
    // enemies.
    if (!GoOnKillAtLeast.empty() && EnemyHealth::Met(h.sum, groupHealth, floatPerc)) {
        if (StuckOn(GoOnKillAtLeast)) return;
        isEnabled = !DisableOnExit;
        // Cleared before GoTo, because the next item may be a group that sets itself as current
        // while it executes. The same order is kept for the full exit below.
        current_ = nullptr;
        if (LevelLogic* runner = logic()) runner->GoTo(GoOnKillAtLeast);
        if (!isEnabled) return;
    }
    if (LEnemyGroupHorde* first = nextHorde.Get(); first && !first->IsExecuted()) {
        // Without a percentage, the first wave waits for all enemies to die and then for its
        // delay; the running timer keeps later frames from starting another. With a percentage, it
        // comes at once when the share is met.
        if (percentKill <= 0) {
            if (h.allDead && !_nextHordeCR.IsRunning()) {
                if (Game* game = Game::instance()) _nextHordeCR = game->StartRoutine(ExecuteNextHordeRoutine());
            }
        } else if (EnemyHealth::Met(h.sum, groupHealth, floatPerc)) {
            first->Execute();
        }
    }
    // A group without waves has only its own enemies to beat.
    const bool defeated = nextHorde != nullptr ? nextHorde->isDefeated : true;
    if (!GoOnKillAll.empty() && defeated && h.allDead) {
        if (StuckOn(GoOnKillAll)) return;
        isEnabled = !DisableOnExit;
        current_ = nullptr;
        // The end music value goes first: the next fight sets its own, which must stand.
        if (musicParamOnEnd != -1)
            AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Orde, static_cast<float>(musicParamOnEnd));
        if (LevelLogic* runner = logic()) runner->GoTo(GoOnKillAll);
        ActiveteDeactivateItems();  // after the next item has executed
    }
    // After the group's own tests, so the fight it wipes out is seen as beaten on the next frame.
    if (isEnabled && Cheats::OnKillAllEnemies()) KillAll();
}

// Wipes out the group and its waves, but leaves the exit to the next Update. A timer still running
// finds nextHorde empty and ends without effect.
void LEnemyGroup::KillAll() {
    for (auto& e : enemies) KillOne(e.Get(), false, 10);
    if (nextHorde != nullptr) nextHorde->KillEveryone();
    // Only after the waves are killed. With no link left, the full exit depends on the group's own
    // enemies alone.
    nextHorde = nullptr;
}

// Adds to nOrde without resetting it, so the caller sets the starting value.
void LEnemyGroup::getnumOrde(LEnemyGroupHorde* wave) {
    nOrde += static_cast<int>(LEnemyGroupHorde::Chain(wave).size());
}

namespace {
void PrintEnemies(const std::vector<eng::Ref<Character>>& enemies) {
    int i = 0;
    for (const auto& e : enemies) {
        if (e == nullptr) {
            // Empty entries are not printed but still take a number, so the printed numbers match
            // positions in the list.
            ++i;
            continue;
        }
        CharacterState* s = e->currentState();
        eng::Log::Info(std::to_string(i++) + ". " + e->gameObject()->name() + " - " +
                       std::to_string(e->stats != nullptr ? e->stats->health : 0.0f) + " - " +
                       (s ? eng::Registry::TypeName(*s) : std::string("none")));
    }
}
}  // namespace

// Goes through Chain rather than the raw links, so printing ends even if the waves form a loop.
void LEnemyGroup::PrintNextHorde(LEnemyGroupHorde* wave) {
    for (LEnemyGroupHorde* w : LEnemyGroupHorde::Chain(wave)) {
        eng::Log::Info("Next horde: " + std::to_string(w->enemies.size()) + " enemies:");
        PrintEnemies(w->enemies);
    }
}

void LEnemyGroup::DebugInfo() {
    eng::Log::Info("--->" + gameObject()->name() + ":  IsEnabled: " + (isEnabled ? "true" : "false"));
    eng::Log::Info("GoOnKillAll: " + GoOnKillAll + "  ---  GoOnKillAtLeast: " + GoOnKillAtLeast);
    // The group's own enemies count as the first wave: with two linked waves the log shows 3.
    nOrde = 1;
    getnumOrde(nextHorde.Get());
    eng::Log::Info("n. orde: " + std::to_string(nOrde));
    eng::Log::Info("Main: " + std::to_string(enemies.size()) + " enemies:");
    PrintEnemies(enemies);
    PrintNextHorde(nextHorde.Get());
}

static const auto kRegHorde = eng::Register<LEnemyGroupHorde, eng::Component>("LEnemyGroupHorde")
                                  .Field("enemies", &LEnemyGroupHorde::enemies)
                                  .Field("spawnPoints", &LEnemyGroupHorde::spawnPoints)
                                  .Field("nextHorde", &LEnemyGroupHorde::nextHorde)
                                  .Field("percentageKill", &LEnemyGroupHorde::percentageKill)
                                  .Field("nextHordeAfterSeconds", &LEnemyGroupHorde::nextHordeAfterSeconds)
                                  .Field("realRandomSpawns", &LEnemyGroupHorde::realRandomSpawns)
                                  .Method("Execute", &LEnemyGroupHorde::Execute)
                                  .Method("KillEveryone", &LEnemyGroupHorde::KillEveryone);

// Registered on top of LogicItem, so just the fields this class adds are listed. KillAll is also
// offered by name.
static const auto kRegGroup = eng::Register<LEnemyGroup, LogicItem>("LEnemyGroup")
                                  .Field("GoOnKillAll", &LEnemyGroup::GoOnKillAll)
                                  .Field("enemies", &LEnemyGroup::enemies)
                                  .Field("nextHorde", &LEnemyGroup::nextHorde)
                                  .Field("nextHordeAfterSeconds", &LEnemyGroup::nextHordeAfterSeconds)
                                  .Field("realRandomSpawns", &LEnemyGroup::realRandomSpawns)
                                  .Field("musicParamOnBegin", &LEnemyGroup::musicParamOnBegin)
                                  .Field("musicParamOnEnd", &LEnemyGroup::musicParamOnEnd)
                                  .Field("percentKill", &LEnemyGroup::percentKill)
                                  .Field("GoOnKillAtLeast", &LEnemyGroup::GoOnKillAtLeast)
                                  .Method("KillAll", &LEnemyGroup::KillAll);

}  // namespace zot
