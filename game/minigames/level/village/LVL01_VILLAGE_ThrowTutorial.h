// The village's throw lesson, played as whack-a-mole: peek-a-boo throwers rise from holes one after
// another and throw at the heroes, who throw the items lying around back at them. The first wave is for
// plain throws with the heavy hero, the second for aimed throws with the agile one, when a further hole
// opens and the tutorial's talking characters may pop up too. A lone player is handed the hero each wave
// teaches while the throw machine plays the other; finishing without the human's hero hurt earns an
// achievement, and whatever health was lost is given back. While it runs, the view shows the holes, the
// throwers out of them and what they threw that is on its way.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/devtools/ShownInTheView.h"
#include "game/minigames/base/InGameMinigame.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class CameraArea;
class EnemyThrower;
class HUDHpBar;
class ItemGenerator;
class ThrowBattle_EnemyAI;
class ThrowTutorialCharacter;

struct ThrowTutorial_Difficulty {
    int difficulty = 0;  // EASY 0, MEDIUM 1, HARD 2
    int numFirstWaveEnemies = 5;
    int numSecondWaveEnemies = 5;
    float preAttackDelay = 0.5f;
    float postAttackDelay = 2.0f;
    float moveSpeed = 3.0f;
    float throwStillFrame = 0.2666f;
    float throwForce = 100.0f;
    float minSlotCooldown = 1.0f;
    float maxSlotCooldown = 2.0f;
};

// A hole a thrower rises from.
struct MoleSpawnPoint {
    eng::Ref<eng::Transform> startPos;
    eng::Ref<eng::Transform> endPos;
    bool busy = false;
    float minSlotCooldown = 1.0f;
    float maxSlotCooldown = 2.0f;
    eng::Ref<EnemyThrower> _currentEnemy;
    bool _init = false;  // a hole never used is never offered
    float _cooldown = 0.0f;
    std::weak_ptr<MoleSpawnPoint> _self;  // the rest runs on the game controller and holds the hole weakly

    void SetBusy(EnemyThrower* enemy);
    // True while the hole may not take a thrower; a hole whose thrower went starts its rest.
    bool CheckBusy();

private:
    static eng::Routine CooldownCR(std::weak_ptr<MoleSpawnPoint> self);
    friend class LVL01_VILLAGE_ThrowTutorial;
};

class LVL01_VILLAGE_ThrowTutorial : public InGameMinigame, public ShownInTheView {
public:
    enum class TUTORIAL : std::int32_t { START = 0, PHASE1 = 1, PHASE2 = 2, TRANSITION = 3 };
    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT_01";

    eng::Ref<EnemyThrower> enemyTemplate;
    std::vector<eng::Ref<EnemyThrower>> currentEnemies;
    eng::Ref<ItemGenerator> itemAI;
    std::vector<eng::Ref<eng::Transform>> launchPositionsAI;
    float currentHealth = 0.0f;
    eng::Ref<eng::GameObject> healthBar;
    eng::Ref<HUDHpBar> _healthBar;
    std::vector<MoleSpawnPoint> spawnPoints;  // as authored; the game plays copies
    MoleSpawnPoint spawnPointP2;
    std::vector<std::shared_ptr<MoleSpawnPoint>> _holes;  // reshuffled after every pop-up
    std::shared_ptr<MoleSpawnPoint> _holeP2;
    int numFirstWaveEnemies = 3;
    int numSecondWaveEnemies = 3;
    TUTORIAL _state = TUTORIAL::START;
    std::unique_ptr<ThrowBattle_EnemyAI> aiQuab, aiOrvanel;
    float _quabOriginalHP = 0.0f, _orvanelOriginalHP = 0.0f;
    bool _achievement = true;
    std::vector<ThrowTutorial_Difficulty> difficultyParams{{0}, {1}, {2}};
    ThrowTutorial_Difficulty difficulty;
    bool _startAnimationOrvanelAlreadyPerformed = false;
    bool _startAnimationQuabAlreadyPerformed = false;
    eng::Ref<CameraArea> RunCamArea;
    eng::Ref<eng::Transform> playersTargetPos;
    std::vector<eng::Ref<ThrowTutorialCharacter>> npc;
    eng::Ref<Character> _startingCharacter;
    float _quabHp = 0.0f, _orvanelHp = 0.0f;

    LVL01_VILLAGE_ThrowTutorial();
    ~LVL01_VILLAGE_ThrowTutorial() override;

    void RunMinigame() override;
    void EndMinigame() override;
    void Init() override;
    void OnStart(Character* hero) override;
    void OnEnd(Character* hero) override;
    void MinigameUpdate() override;
    void ShowIn(PlayerView& view) override;

    void SetDifficulty();
    void ApplyDifficulty();
    void InitWave(int enemyCount);
    void UpdateWhackAMole();
    void UpdateHealthBar();
    void CheckSuccess();
    void CheckHpDrop();
    void SwitchToCharacter(Character* character);
    void InitAI(Character* character);
    void ResetAI(Character* character);
    void ShowHealthBar();
    void HideHealthBar();

    // The minigame item this tutorial is while it runs; the agile hero's aim asks it.
    static LVL01_VILLAGE_ThrowTutorial* Running();

private:
    eng::Routine OnStartAnimation(eng::Ref<Character> hero);
    eng::Routine TransitionCR();
    eng::Routine StartAIs();
    eng::Routine EndMinigameCR();
    void Shuffle();
    bool _transitionStarted = false;
    bool _ended = false;
};

}  // namespace zot
