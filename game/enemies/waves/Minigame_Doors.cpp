/*
 * Runs the door fight on a timer: Execute sends the first enemy at once, and Update sends the next
 * whenever the drawn timeout has passed. SpawnEnemy picks the door, Send restarts the timer, and
 * the EnterEnemy routine brings the enemy out and hands it to its AI. The two sides meet in
 * enemySpawnIds: the routine records an enemy's index there, and only then does Update move
 * _currentEnemy on. Those indexes point into the enemies list, so its order must not change during
 * the fight.
 */
#include "game/enemies/waves/Minigame_Doors.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {

void Minigame_Doors::Awake() {
    LMinigame::Awake();
    // Late enough for the wave file to have added its enemies under this object.
    Invoke("InitEnemies", 0.1f);
    enemySpawnIds.clear();
    // A shorter minimum from the level data is raised here: 0.5 becomes 1.3, while 2.0 stays.
    TimeBetweenDoorsMin = std::max(TimeBetweenDoorsMin, kMinTimeBetweenDoors);
}

void Minigame_Doors::InitEnemies() {
    // A list filled in beforehand wins; the children are searched only when it is empty. Either
    // way the enemies are switched off to wait for EnterEnemy.
    if (enemies.empty()) {
        for (Character* c : gameObject()->GetComponentsInChildren<Character>()) enemies.emplace_back(c);
    }
    for (auto& e : enemies)
        if (e != nullptr) e->gameObject()->SetActive(false);
}

void Minigame_Doors::Execute() {
    LMinigame::Execute();
    SpawnEnemy();
}

void Minigame_Doors::hPlayersChanged(int /*newMode*/) {
    if (HUDManager* hud = HUDManager::instance()) hud->ShowPlayerIndicatorsOnCharacters();
}

void Minigame_Doors::DrawTimeout() { timeout = eng::Random::Float(TimeBetweenDoorsMin, TimeBetweenDoorsMax); }

// The timer restarts when the enemy is sent, not when it has finished coming out, so the timeout
// includes the time of its entrance.
void Minigame_Doors::Send(int door, int enemy) {
    _t = 0.0f;
    DrawTimeout();
    if (Game* game = Game::instance()) game->StartRoutine(EnterEnemy(door, enemy));
}

void Minigame_Doors::SpawnEnemy() {
    const int doors = static_cast<int>(doorItems.size());
    const int count = static_cast<int>(enemies.size());
    if (doors == 0) {
        // Without a door nobody can come out; say so once instead of drawing from an empty range.
        if (count > 0 && _currentEnemy == 0 && enemySpawnIds.empty())
            eng::Log::Error("MG_Door: " + gameObject()->name() + " has no doors");
        return;
    }
    // One enemy is sent per call, and _currentEnemy is left alone here: Update advances it once
    // the entrance has been recorded.
    if (_currentEnemy < count) {
        while (true) {
            const int drawn = eng::Random::Int(0, doors);
            // The previous door is drawn again: with three doors and door 1 used last, a 1 is
            // thrown away and a 0 or 2 is taken. A single door must be accepted at once or the
            // loop would never end. _currentDoor starts at 0, so with several doors the first
            // enemy does not use door 0.
            if (doors < 2 || drawn != _currentDoor) {
                _currentDoor = drawn;
                Send(drawn, _currentEnemy);
                return;
            }
        }
    }
    // After the last enemy nothing resets the timer, so Update calls this method every frame and
    // normally leaves it here.
    if (static_cast<int>(enemySpawnIds.size()) >= count) return;
    eng::Log::Error("MG_Door:Un nemico non è stato spawnato!!!!");
    for (int i = 0; i < count; ++i) {
        if (EnemySpawned(i)) continue;
        const Character* missing = enemies[static_cast<std::size_t>(i)].Get();
        eng::Log::Error("-->" + (missing ? missing->gameObject()->name() : std::string("(missing)")));
        Send(0, i);
        return;
    }
}

void Minigame_Doors::Update() {
    if (!isEnabled) return;
    _t += eng::Time::Delta();
    if (_t > timeout) {
        // The test is by index and is simply false for an index past the end, so the counter stops
        // at the number of enemies.
        if (EnemySpawned(_currentEnemy)) ++_currentEnemy;
        SpawnEnemy();
    }
    if (AllDefeated()) {
        // Switched off before the report, so that the test at the top of Update keeps success from
        // being reported again on the next frame.
        isEnabled = false;
        OnSuccess();
    }
}

bool Minigame_Doors::EnemySpawned(int enemy) const {
    return std::find(enemySpawnIds.begin(), enemySpawnIds.end(), enemy) != enemySpawnIds.end();
}

bool Minigame_Doors::AllDefeated() const {
    // Only an enemy that is active in the scene with its Character enabled counts as standing; an
    // empty reference is passed over.
    for (const auto& e : enemies) {
        const Character* c = e.Get();
        if (c && c->gameObject()->activeInHierarchy() && c->enabled()) return false;
    }
    return true;
}

// With a door the waits add up to 1.51 s (0.01 + 0.4 + 0.8 + 0.2 + 0.1), without one to 0.51 s,
// plus one frame and any pause. A timeout can be as short as 1.3 s, so two entrances may overlap;
// each therefore works on its own copies of the references and never reads _currentEnemy or
// _currentDoor.
eng::Routine Minigame_Doors::EnterEnemy(int d, int e) {
    // Runs on the game controller: the item or the enemy may be gone at any wait.
    eng::Ref<Minigame_Doors> self(this);
    if (e < 0 || e >= static_cast<int>(enemies.size()) || d < 0 || d >= static_cast<int>(doorItems.size())) co_return;
    eng::Ref<Character> enemy = enemies[static_cast<std::size_t>(e)];
    eng::Ref<eng::SpriteAnimator> door = doorItems[static_cast<std::size_t>(d)].door;
    eng::Ref<eng::Transform> spawn = doorItems[static_cast<std::size_t>(d)].doorSpawn;
    // Remembered once, so that the walk and the closing wait follow the same path even if the door
    // object goes away meanwhile; the door itself is tested again before each use.
    const bool hasDoor = door != nullptr;
    if (enemy == nullptr) co_return;

    enemy->gameObject()->SetActive(true);
    co_await eng::EndOfFrame;
    co_await Game::StopOnPause{};
    if (self == nullptr || enemy == nullptr) co_return;

    // The agent stays off from here to the last step, through both the placing at the door and the
    // tweened walk.
    enemy->ToggleNavMeshAgent(false);
    enemy->gameObject()->SetActive(false);
    // From this point Update regards the enemy as out and may go on to the next index, although
    // the entrance is still running.
    enemySpawnIds.push_back(e);
    if (spawn != nullptr) enemy->transform()->SetPosition(spawn->position());
    if (door != nullptr) {
        door->Play(animOpenName);
        if (!openDoorSfx.empty()) AudioManager::PlayOneShot(openDoorSfx, door->gameObject());
    }
    enemy->gameObject()->SetActive(true);
    co_await eng::Seconds(0.01f);
    co_await Game::StopOnPause{};
    if (self == nullptr || enemy == nullptr) co_return;

    if (enemy->stateMachine != nullptr) enemy->stateMachine->ChangeState<CharacterState_CUTSCENE>();
    if (CharacterDrawer* drawer = enemy->drawer.Get()) drawer->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    co_await eng::Seconds(0.4f);
    co_await Game::StopOnPause{};
    if (self == nullptr || enemy == nullptr) co_return;

    if (hasDoor) {
        if (CharacterDrawer* drawer = enemy->drawer.Get()) drawer->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
        eng::Vec3 out = enemy->transform()->position();
        // The default 4 units in 0.8 s make 5 units per second, for example from z = 10 to z = 6.
        // The wait below must match the tween's duration, or the idle clip would start before or
        // after the enemy stops.
        out.z -= walkDistanceOnExit;
        eng::Tweens::Move(enemy->transform(), out, 0.8f);
        co_await eng::Seconds(0.8f);
        co_await Game::StopOnPause{};
        if (self == nullptr || enemy == nullptr) co_return;
    }

    if (CharacterDrawer* drawer = enemy->drawer.Get()) drawer->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    // The cutscene state ends before the AI is plugged in, so the chart does not start on an enemy
    // still held in the cutscene.
    if (enemy->stateMachine != nullptr) enemy->stateMachine->ChangeState<CharacterState_IDLE>();
    CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy.Get(), "Main");
    if (hasDoor) {
        co_await eng::Seconds(0.2f);
        co_await Game::StopOnPause{};
        if (self == nullptr || enemy == nullptr) co_return;
        if (door != nullptr) {
            door->Play(animCloseName);
            if (!closeDoorSfx.empty()) AudioManager::PlayOneShot(closeDoorSfx, door->gameObject());
        }
    }
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    // Only the enemy is tested, because nothing after this wait touches the door item.
    if (enemy == nullptr) co_return;
    enemy->ToggleNavMeshAgent(true);
}

static const auto kRegDoorItem = eng::RegisterRecord<Minigame_DoorItem>("Minigame_DoorItem")
                                     .Field("door", &Minigame_DoorItem::door)
                                     .Field("doorSpawn", &Minigame_DoorItem::doorSpawn)
                                     .Field("animOpenName", &Minigame_DoorItem::animOpenName)
                                     .Field("animCloseName", &Minigame_DoorItem::animCloseName)
                                     .Field("openDoorSfx", &Minigame_DoorItem::openDoorSfx)
                                     .Field("closeDoorSfx", &Minigame_DoorItem::closeDoorSfx);

// Awake invokes InitEnemies by this same string, so the two names must be changed together.
static const auto kReg = eng::Register<Minigame_Doors, LMinigame>("Minigame_Doors")
                             .Field("animOpenName", &Minigame_Doors::animOpenName)
                             .Field("animCloseName", &Minigame_Doors::animCloseName)
                             .Field("openDoorSfx", &Minigame_Doors::openDoorSfx)
                             .Field("closeDoorSfx", &Minigame_Doors::closeDoorSfx)
                             .Field("TimeBetweenDoorsMin", &Minigame_Doors::TimeBetweenDoorsMin)
                             .Field("TimeBetweenDoorsMax", &Minigame_Doors::TimeBetweenDoorsMax)
                             .Field("walkDistanceOnExit", &Minigame_Doors::walkDistanceOnExit)
                             .Field("doorItems", &Minigame_Doors::doorItems)
                             .Field("enemies", &Minigame_Doors::enemies)
                             .Method("InitEnemies", &Minigame_Doors::InitEnemies)
                             .Method("SpawnEnemy", &Minigame_Doors::SpawnEnemy);

}  // namespace zot
