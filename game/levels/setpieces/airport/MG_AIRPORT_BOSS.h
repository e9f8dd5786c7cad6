// The boss fight on motorbikes at the airport: while the boss rides his bike, enemy bikes with their
// riders and foot enemies keep coming. Once his bike is wrecked nobody new comes; once he and everyone he
// sent are down, each hero walks by itself to a parked enemy bike, climbs on (its picture becomes the
// hero on that bike), and when both are mounted the level goes on by the success exit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/levels/logic/LMinigame.h"
#include "game/minigames/base/InGameMinigame.h"

namespace eng {
class GameObject;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class Character;
class CharacterDrawer;
class LVL_AIRPORT_ENEMY_MOTORBIKE;
class LVL_AIRPORT_ENEMYFAT_MOTORBIKE;

class MG_AIRPORT_BOSS : public LMinigame {
public:
    using MinigameState = InGameMinigame::MinigameState;

    static constexpr float kMountDistance = 0.25f;

    MinigameState state = MinigameState::WAIT_FOR_PLAYERS;
    std::vector<eng::Ref<eng::GameObject>> ToDisableList;
    std::vector<eng::Ref<eng::GameObject>> Motorbikes;
    eng::Ref<eng::GameObject> motorbikeTemplate;  // kept off; also where every spawned enemy is made
    eng::TemplateRef normalEnemyTemplate;
    std::vector<eng::Ref<Character>> SpawnedEnemiesList;  // riders included
    std::vector<eng::Ref<LVL_AIRPORT_ENEMY_MOTORBIKE>> SpawnedMotorbikesTemplate;
    eng::Ref<CharacterDrawer> orvanel_enemy_bike;
    eng::Ref<CharacterDrawer> quab_enemy_bike;
    eng::Ref<LVL_AIRPORT_ENEMYFAT_MOTORBIKE> boss_motorbike;
    eng::Ref<Character> boss;
    bool isSpawning = true;
    eng::Ref<CharacterDrawer> orvanel_biker_drawer;
    eng::Ref<eng::SpriteAnimator> orvanel_biker_animator;
    eng::Vec3 orvanelMotoOffset;
    eng::Ref<CharacterDrawer> quab_biker_drawer;
    eng::Vec3 quabMotoOffset;
    bool isOrvanelReady = false;
    bool isQuabReady = false;

    void Start() override;
    void Execute() override;
    void Update() override;

    // One missing or dead entry of each list leaves it per call.
    void UpdateSpawnedEnemiesList();
    static void FallbackCharacterStateToIdle(Character* character);
    void EndMinigame();
    // Whether the fight is over: the boss down and every enemy and bike it sent gone.
    bool FightWon() const;

    // A hero's walk to its bike that lasts longer than this (something stands in the way) ends with the
    // hero put on the spot.
    static constexpr float kMaxWalkTime = 10.0f;

    static eng::Routine SpawnEnemy(eng::Ref<MG_AIRPORT_BOSS> self);
    static eng::Routine SpawnNormalEnemy(eng::Ref<MG_AIRPORT_BOSS> self);
    static eng::Routine Orvanel_Lift_Moto(eng::Ref<MG_AIRPORT_BOSS> self);
    static eng::Routine Quab_Lift_Moto(eng::Ref<MG_AIRPORT_BOSS> self);

private:
    enum class Rider { ORVANEL, QUAB };
    static eng::Routine LiftMoto(eng::Ref<MG_AIRPORT_BOSS> self, Rider who);
};

}  // namespace zot
