// The registry of one level scene: its two heroes, every commander in one list and one list per faction,
// the queries characters, attacks and the flowchart AI ask about each other (opponents, who stands in an
// area, which slot to take, which minigame zone a hero may enter), the game-over rule, and a few
// level-wide switches. Binding the player slots to the heroes starts here.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/GameElements.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {

class CharacterCommander;
class CharacterSwitcherArea;
class MinigameTrigger;
class LEnemyGroupHorde;
class HintManager;

class LevelManager : public eng::Component {
public:
    using CommanderList = std::vector<eng::Ref<CharacterCommander>>;
    using CharacterList = std::vector<eng::Ref<Character>>;
    using SlotList = std::vector<eng::Ref<CharacterSlot>>;

    LevelManager();
    ~LevelManager() override;

    // The damager used when a character hurts itself against the scenery; recognised by identity.
    class GenericGroundDamager : public IDamagerItem, public IGameElement {
    public:
        float GetDamageValue() override { return 10.0f; }
        void OnMakeDamage(Character*, float) override {}
        eng::Vec3 GetPosition() override { return {}; }
    };

    // Scene references set in the level scene.
    eng::Ref<Character> quab;     // the heavy hero
    eng::Ref<Character> orvanel;  // the agile hero

    // Level-wide switches.
    bool canPlayerJoinOrLeave = true;
    bool canSwitchCharacters = true;
    bool canCPUAutoRes = false;
    // The hero-switch area a good character entered last and has not left; none outside such areas.
    eng::Ref<CharacterSwitcherArea> switcherArea;
    int defaultShadowsSortingOrder = 3;
    int enemiesCountOfCurrentLogicElement = 0;
    // Chooses the context prompts over the heroes; made at set-up, refreshed every frame.
    std::unique_ptr<HintManager> hintManager;

    static bool exists();
    // The stored instance, else the first in the loaded scenes, else a new one on "_LEVELMANAGER"; the
    // combat director is made to exist beside it.
    static LevelManager* instance();

    bool isGameOver() const { return gameOver_; }
    GenericGroundDamager* genericGroundDamager() { return &genericGroundDamager_; }
    // The level's ray probes, made on first access and kept as long as the manager.
    RayCastManager* rayCastManager();
    // The level's pickables and breakables books, made on first access and kept as long as the manager.
    PickablesManager* pickablesManager();
    BreakablesManager* breakablesManager();

    // ---- commanders ----
    // Registration order is kept; a commander already registered is ignored.
    void AddCommander(CharacterCommander* comm);
    void RemoveCommander(CharacterCommander* comm);
    bool HasCommander(const CharacterCommander* comm) const;
    const CommanderList& GetCommanders() const { return commanders_; }
    // A faction's list is created empty on first request and then kept.
    const CommanderList& GetCommandersByFaction(Character::Faction faction) { return byFaction_[faction]; }
    // A new list of every commander, without the commander of `ignoreCharacter`.
    CommanderList GetAllCharacters(Character* ignoreCharacter = nullptr) const;
    // The opponents: the live list of the other faction (good and neutral face evil), or everyone else for
    // a character that every faction attacks (then a list the manager reuses).
    const CommanderList& GetOppositeCharacters(Character* character);
    // Opponents without `ignoreTag`, not ignorable, active, strictly closer than `radius` (3D); the list is
    // reused by every call.
    const CommanderList& GetOppositeCharacters(Character* character, float radius, CharacterStats::TAGS ignoreTag);
    // The partner hero: orvanel for quab, quab for anyone else.
    Character* GetFriend(Character* character) const;

    // ---- area and slots ----
    // Characters of `commandersToCheck`, at most max(maxCharacterCount, 1), within 5 in height of the
    // point and strictly inside their body radius plus `radius` on the ground plane (depth times
    // zMulFactor). A new list.
    CharacterList GetCharactersInArea(const CommanderList& commandersToCheck, const eng::Vec3& position, float radius,
                                      int maxCharacterCount, Character* ignoreCharacter = nullptr,
                                      bool ignoreInvulnerables = false, bool returnAlsoIgnorable = false,
                                      float zMulFactor = 1.0f) const;
    // The nearest slot of that type around an opponent that the character may take; none when none.
    CharacterSlot* GetNearestOppositeFreeSlot(Character* character, CharacterSlot::Type type,
                                              CharacterSlot* ignoreSlot = nullptr);
    CharacterSlot* GetRandomOppositeFreeSlot(Character* character, CharacterSlot* ignoreSlot = nullptr);

    // ---- enemies left ----
    // Enemies present and active in the running group and every wave chained after it; 0 between fights.
    int GetRemainingCharactersCountofCurrentHorde() const;
    int GetRemainingCharactersCountofCurrentHordeConsideringAlsoIgnorables() const;
    void UpdateCaches();
    // Adds the present, active enemies of the wave and of every wave after it.
    static void CountEnemiesInHorde(LEnemyGroupHorde* horde, int& count);

    // ---- minigame zones ----
    void AddMinigameTrigger(MinigameTrigger* trigger);
    void RemoveMinigameTrigger(MinigameTrigger* trigger);
    bool CanIEnterInMinigameTrigger(Character* character, MinigameTrigger* trigger) const;
    MinigameTrigger* GetMinigameTriggerAround(Character* character) const;
    const std::vector<eng::Ref<MinigameTrigger>>& minigameTriggers() const { return minigameTriggers_; }

    // ---- game over ----
    // Shows the game-over screen and freezes both heroes stunned; once per level.
    void GameOver();
    // Whether the rule of the player mode ends the game now.
    bool IsGameOverByRule() const;
    int gameOverShownCount() const { return gameOverShown_; }

    // Diagnostics.
    void hPlayersChanged(PlayerManager::MODE mode);
    void DebugEditor();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void BindCamera();

    static inline eng::Ref<LevelManager> instance_;
    CommanderList commanders_;
    std::map<Character::Faction, CommanderList> byFaction_;
    CommanderList tempList_;
    CommanderList allList_;
    SlotList slots_;
    std::vector<eng::Ref<MinigameTrigger>> minigameTriggers_;
    GenericGroundDamager genericGroundDamager_;
    std::unique_ptr<RayCastManager> rayCastManager_;
    std::unique_ptr<PickablesManager> pickablesManager_;
    std::unique_ptr<BreakablesManager> breakablesManager_;
    bool gameOver_ = false;
    int gameOverShown_ = 0;
    eng::EventToken playersChangedToken_ = 0;
    eng::Ref<PlayerManager> playersChangedSource_;
};

}  // namespace zot
