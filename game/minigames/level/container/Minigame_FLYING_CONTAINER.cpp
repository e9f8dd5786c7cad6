/*
 * Runs a fight in which copies of a template enemy enter one after another, and moves the level on
 * once they are all gone. Execute switches the zones on, Enter makes this minigame the current one
 * unless the game is paused, and RunMinigame starts the spawning. SpawnEnemy then schedules itself
 * until iSpawnedEnemy reaches totalEnemyCount, while a SpawnSequence routine brings each copy into
 * the arena. Update watches that counter and SpawnedEnemiesList to decide when to call
 * EndMinigame.
 */
#include "game/minigames/level/container/Minigame_FLYING_CONTAINER.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/minigames/base/SpawnedEnemies.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {

void Minigame_FLYING_CONTAINER::Execute() {
    InGameMinigame::Execute();
    eng::Log::Info("Activate triggers " + gameObject()->name());
    SetZones(true);
}

void Minigame_FLYING_CONTAINER::Enter() {
    if (Game::isPaused()) return;
    BecomeCurrent();
}

// Input from a character other than these two is ignored.
void Minigame_FLYING_CONTAINER::ProcessInput(Character* sender, InputState& inputState) {
    if (sender == Quab()) QuabInputEvent(inputState);
    else if (sender == Orvanel()) OrvanelInputEvent(inputState);
}

void Minigame_FLYING_CONTAINER::RunMinigame() {
    state = MinigameState::RUNNING;
    if (HUDArrowDirection* arrow = HUDArrowDirection::Instance()) arrow->Hide();
    // The method is called by name, so the string has to match the one registered at the end of
    // the file.
    Invoke("SpawnEnemy", eng::Random::Float(0.25f, 2.0f));
    SetZones(false);
}

void Minigame_FLYING_CONTAINER::SpawnEnemy() {
    if (Character* model = enemyTemplate.Get()) {
        eng::GameObject* go = eng::Instantiate(model->gameObject(), model->transform()->position(),
                                               model->transform()->rotation(), transform());
        if (Character* copy = go ? go->GetComponent<Character>() : nullptr) {
            go->SetActive(true);
            // Listed before its entrance starts, so Update already waits for this enemy while it
            // is still running in.
            SpawnedEnemiesList.emplace_back(copy);
            StartOnGame(this, SpawnSequence(copy));
        }
    }
    // Counts the attempt even when no copy was made; otherwise a missing template would keep the
    // chain going and the minigame could not end. With a total of 3, the third call raises the
    // counter to 3 and schedules nothing more.
    ++iSpawnedEnemy;
    if (iSpawnedEnemy < totalEnemyCount) Invoke("SpawnEnemy", eng::Random::Float(0.25f, 2.0f));
}

// Since each spawn schedules the next, cancelling the pending call breaks the whole chain. Enemies
// already spawned stay in the list.
void Minigame_FLYING_CONTAINER::StopSpawn() { CancelInvoke("SpawnEnemy"); }

eng::Routine Minigame_FLYING_CONTAINER::SpawnSequence(eng::Ref<Character> tEnemy) {
    // The minigame or the enemy may be destroyed during a wait, so both are held as references and
    // checked again after the waits before they are used.
    eng::Ref<Minigame_FLYING_CONTAINER> self(this);
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (!self || !tEnemy) co_return;
    const eng::Vec3 start = enemyTemplate ? enemyTemplate->transform()->position() : tEnemy->GetPosition();
    // Without a jump point the run covers no distance and the leap begins at the start position.
    const eng::Vec3 jump = jumpPos ? jumpPos->position() : start;
    tEnemy->SetDirection({-1, 0, 0});
    tEnemy->transform()->SetPosition(start);
    // Navigation stays off while the tweens move the transform, so that the two do not compete for
    // the position; it returns after the landing.
    tEnemy->ToggleNavMeshAgent(false);
    if (CharacterDrawer* d = tEnemy->drawer.Get()) d->PlayCutsceneAnimation("run");
    eng::Tweens::Move(tEnemy->transform(), jump, 1.0f).SetEase(eng::Ease::Linear);
    // Matches the length of the run tween; change both together, or the leap starts before the run
    // is over or after a pause.
    co_await eng::Seconds(1.0f);
    if (!self || !tEnemy) co_return;
    // Lands 8 units further along negative x: from a jump point at x = 10 the enemy comes down at
    // x = 2. The wait below equals the tween's half second.
    eng::Tweens::Jump(tEnemy->transform(), jump + eng::Vec3{-8, 0, 0}, 2.0f, 1, 0.5f).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(0.5f);
    if (!self || !tEnemy) co_return;
    tEnemy->ToggleNavMeshAgent(true);
    // The AI is plugged in only now, so it cannot steer the enemy during the scripted entrance.
    if (tEnemy->commander) tEnemy->commander->PlugAI("EnemyBase/SearchTarget");
    if (CharacterDrawer* d = tEnemy->drawer.Get()) d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

void Minigame_FLYING_CONTAINER::Update() {
    if (state != MinigameState::RUNNING) return;
    DropOneFallenEnemy(SpawnedEnemiesList);
    // An empty list alone is not enough, as it is also empty before the first spawn and whenever
    // the player clears the enemies faster than new ones arrive.
    if (iSpawnedEnemy >= totalEnemyCount && SpawnedEnemiesList.empty()) EndMinigame();
}

void Minigame_FLYING_CONTAINER::EndMinigame() {
    // A repeated call stops here, so the level is sent to GoOnSuccess only once per run.
    if (state == MinigameState::END) return;
    state = MinigameState::END;
    SetZones(false);
    if (LevelLogic* runner = logic()) runner->GoTo(GoOnSuccess);
    eng::Log::Info(gameObject()->name() + ": GoOnLeave->" + GoOnSuccess);
    SetEnabled(false);
}

static const auto kReg = eng::Register<Minigame_FLYING_CONTAINER, SlapsburstMinigame>("Minigame_FLYING_CONTAINER")
                             .Field("enemyTemplate", &Minigame_FLYING_CONTAINER::enemyTemplate)
                             .Field("jumpPos", &Minigame_FLYING_CONTAINER::jumpPos)
                             .Field("totalEnemyCount", &Minigame_FLYING_CONTAINER::totalEnemyCount)
                             .Method("SpawnEnemy", &Minigame_FLYING_CONTAINER::SpawnEnemy)
                             .Method("StopSpawn", &Minigame_FLYING_CONTAINER::StopSpawn);

}  // namespace zot
