// The throw battle: the heroes and a row of enemy throwers stand on opposite sides of a room and pelt
// each other with the items lying about. Each thrower is driven by a throw machine and shows where it
// aims with a marker; human heroes pick up and throw with the grab button, a computer hero gets a throw
// machine of its own aimed the other way. A fallen thrower is replaced by an extra one walking in until
// the extras are spent; when every thrower is down the level moves on by the success exit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/devtools/ShownInTheView.h"
#include "game/levels/logic/LMinigame.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class HUDHpBar;
class InputState;
class ItemGenerator;
class ThrowBattle_EnemyAI;

// One row of tuning for one difficulty level.
struct ThrowBattle_Difficulty {
    bool enabled = false;
    int difficulty = 0;  // EASY 0, MEDIUM 1, HARD 2
    float speedEnemies = 5.0f;
    float minPauseBetweenThrow = 3.0f;
    float maxPauseBetweenThrow = 5.0f;
    float delayShowTarget = 0.0f;
    float speedItem = 0.4f;
    float damageItem = 2.0f;
    int numExtraEnemies = 4;
};

class Minigame_ThrowBattle : public LMinigame, public ShownInTheView {
public:
    static constexpr const char* SUPERMARKET_ID = "SUPERMARKET_1";
    static constexpr const char* SUPERMARKET_FLAG = "NO_HITS_SUPERMARKET_1";
    // How far round the spot a lob comes down on its fruit hurts.
    static constexpr float LOB_HURTS_WITHIN = 1.5f;
    // What a thrower's own chart does while its throw machine drives it: stand, leaving the input alone.
    // The plain idle chart goes back to fighting after half a second.
    static constexpr const char* HOLD_CHART = "EnemyBase/Hold";

    std::string ID;
    std::vector<eng::Ref<Character>> enemies;  // empty: every character under this object at start
    eng::Ref<ItemGenerator> itemEnemies;       // the throwers' items, indexed like the throwers
    eng::Ref<ItemGenerator> itemAI;            // the heroes' side, for computer heroes
    std::vector<eng::Ref<eng::Transform>> launchPositions;
    std::vector<eng::Ref<eng::Transform>> launchPositionsAI;
    eng::Ref<eng::GameObject> targetModel;  // one marker copied per thrower
    eng::Ref<eng::Transform> spawnPoint;    // extras walk in 15 units to its right
    eng::Ref<eng::GameObject> extraEnemyTemplate;
    std::vector<eng::Ref<eng::GameObject>> activateOnEnd;
    std::vector<eng::Ref<eng::GameObject>> deactivateOnEnd;
    float totalHealth = 0.0f;  // in throwers
    float currentHealth = 0.0f;
    eng::Ref<eng::GameObject> healthBar;
    eng::Ref<HUDHpBar> _healthBar;
    float speedEnemies = 5.0f;
    float minPauseBetweenThrow = 3.0f;
    float maxPauseBetweenThrow = 5.0f;
    float delayShowTarget = 0.0f;
    float speedItem = 0.4f;
    float damageItem = 2.0f;
    int numExtraEnemies = 3;
    eng::Ref<Character> quab, orvanel;
    bool isInitialized = false;
    bool quabIsPlayer = false;
    bool orvanelIsPlayer = false;
    std::vector<std::unique_ptr<ThrowBattle_EnemyAI>> AIs;  // one per thrower slot
    std::vector<eng::Ref<eng::GameObject>> targets;         // the marker of each slot
    std::unique_ptr<ThrowBattle_EnemyAI> aiQuab, aiOrvanel;
    float numHitQuab = 0.0f;  // throws made with the grab button; never reset
    float numHitOrvanel = 0.0f;
    std::vector<ThrowBattle_Difficulty> difficulties;
    bool spawning = false;
    int freeSlotInList = 0;

    Minigame_ThrowBattle();
    ~Minigame_ThrowBattle() override;

    void Start() override;
    void Update() override;
    void Execute() override;
    // While the battle runs: the heroes' fruit lying free, the throwers standing, and where the lobs on
    // their way (or about to be thrown at a marked spot) come down.
    void ShowIn(PlayerView& view) override;

    void Initialize();
    void SetDifficulty();
    void ApplyDifficulty();
    void CheckSuccess();
    void ForceSuccess();
    // The battle's own end while it runs; afterwards (the level logic leaving the item) the plain end.
    void End() override;
    void UpdateHealthBar();
    void ShowHealthBar();
    void HideHealthBar();
    void ProcessGrabInput(Character* character, InputState* inputState);
    void InitAI(Character* character);
    void ResetAI(Character* character);
    void SyncAIs();
    void hOnPlayersChanged(int newMode);

private:
    eng::Routine StartAIs();
    eng::Routine SpawnExtraEnemy(eng::Ref<Character> character);
    void EndBattle();
    float _barShown = 1.0f;
};

}  // namespace zot
