/*
 * Brings a list's summons in through randomly picked doors. Spawn keeps the pace, has the list
 * create the enemy and hides its drawer; a routine then hands the enemy to a door's DelegateSpawn
 * at the end of the frame.
 */
#include "game/enemies/summoners/SummonerSpawnerDoors.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"

namespace zot {

namespace {
eng::Routine BringInThroughDoor(eng::Ref<SummonerSpawnerDoors> doors, eng::Ref<Character> enemy,
                                std::string summonerName) {
    co_await eng::EndOfFrame;
    // Checked after the wait, because the doors or the enemy may be gone by then. The summoner's
    // name is a copied string, so the summoner himself is not needed.
    if (doors == nullptr || enemy == nullptr || doors->spawners.empty()) co_return;
    auto& pick =
        doors->spawners[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(doors->spawners.size())))];
    LEnemyGroupHordeSpawner_MoveSpawn* door = pick.Get();
    if (!door) co_return;
    door->DelegateSpawn(enemy.Get());
    // The name tells the delegate that sent the summon, as the elevator door's summons do, not the door.
    eng::GameObject* go = enemy->gameObject();
    go->SetName(go->name() + " [summoned by " + summonerName + " from " + doors->gameObject()->name() + "] " +
                std::to_string(eng::Random::Int(0, 10000)));
}
}  // namespace

void SummonerSpawnerDoors::Spawn(CharacterStats_SUMMONER::EnemiesList& list, Character* summoner) {
    if (spawners.empty() || !summoner) return;
    // The delegate keeps its own clock, so lists that share this delegate also share the interval.
    _spawnTime += eng::Time::Delta();
    if (_spawnTime <= list.timeBetweenSpawns) return;
    // Cleared before the list is asked, so a refused summon also waits a full interval.
    _spawnTime = 0;
    Character* enemy = list.Spawn(summoner, nullptr);
    if (!enemy) return;
    if (CharacterDrawer* d = enemy->drawer.Get()) d->gameObject()->SetActive(false);
    const std::string who =
        summoner->gameObject()->name() + " (" + eng::Registry::TypeName(*summoner->stats.Get()) + ")";
    if (Game* game = Game::instance()) game->StartRoutine(BringInThroughDoor(this, enemy, who));
}

static const auto kRegDoors = eng::Register<SummonerSpawnerDoors, SummonerSpawnerDelegate>("SummonerSpawnerDoors")
                                  .Field("spawners", &SummonerSpawnerDoors::spawners);

}  // namespace zot
