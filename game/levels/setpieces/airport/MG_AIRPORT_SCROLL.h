// The airport's self-scrolling stretch: the camera follows a scroll object that moves right at a steady
// speed to its end point while enemies keep appearing ahead of it. Once it has arrived and every enemy
// sent is gone, the level goes on by the success exit.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/logic/LMinigame.h"
#include "game/minigames/base/InGameMinigame.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class MG_AIRPORT_SCROLL : public LMinigame {
public:
    using MinigameState = InGameMinigame::MinigameState;

    // How far ahead of the scroll object the enemies appear, and their spread in depth either side.
    static constexpr float kSpawnAhead = 20.0f;
    static constexpr float kSpawnDepth = 5.0f;

    MinigameState state = MinigameState::WAIT_FOR_PLAYERS;
    bool isScrolling = false;
    eng::Ref<eng::GameObject> scrollObject;  // what the camera follows
    float scrollSpeed = 1.0f;                // units per second
    eng::Ref<eng::Transform> endPosition;    // the scroll ends at its x
    std::vector<eng::TemplateRef> enemyTemplates;
    std::vector<eng::Ref<Character>> SpawnedEnemiesList;  // the living ones sent so far
    bool isSpawning = true;

    void Start() override;
    void Execute() override;
    void Update() override;

    void StartScroll();
    void UpdateCameraScroll();
    void UpdateSpawnedEnemiesList();
    void EndMinigame();

    static eng::Routine SpawnEnemy(eng::Ref<MG_AIRPORT_SCROLL> self);
};

}  // namespace zot
