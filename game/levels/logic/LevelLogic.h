// The level-logic graph: the runner that gathers a level's logic items, places the heroes at the start
// node and moves from item to item by object name, and the base every item kind derives from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

class CameraArea;
class HUDArrowDirection;
class LevelLogic;
class LCutscene;
class LEnemyGroup;
class LMinigame;
class LTrigger;
class LBossFight;
class LEnemyGroupHorde;

enum class LogicItemType { CUTSCENE = 0, ENEMYGROUP = 1, MINIGAME = 2, TRIGGER = 3, BOSSFIGHT = 4 };

// Calls bound in the scene; set pieces hang their behaviour here.
struct LogicItemEvents {
    eng::SceneEvent<> OnExecute;
    eng::SceneEvent<> OnEnd;
};

// Layout of the graph for an editor view; the game never reads it.
struct LogicItemNode {
    std::string name;
    LogicItemType type = LogicItemType::TRIGGER;
    std::string exit1, exit2, exit3, exit4, exit5;
    eng::Vec4 editorRect{0, 0, 200, 40};  // x, y, width, height
};

class LogicItem : public eng::Component {
public:
    bool DisableOnExit = true;  // an item switches itself off when it leaves unless told otherwise
    std::string GoOnEnable;     // exit taken at once on execution
    eng::Ref<CameraArea> CamArea;
    bool CameraZoomIn = true;
    std::vector<eng::Ref<eng::GameObject>> ActivateObjects;
    std::vector<eng::Ref<eng::GameObject>> DeactivateObjects;
    bool ActivateDeactivateOnExecute = false;
    LogicItemEvents LogicEvents;

    bool IsEnabled() const { return isEnabled; }
    LevelLogic* logic() const;

    virtual void Execute();
    virtual void End();
    void ActiveteDeactivateItems();
    void DisableLogicItem() { isEnabled = false; }

    // Which of the runner's arrays the item goes into; none for a bare item.
    virtual std::optional<LogicItemType> logicItemType() const { return std::nullopt; }
    // The exits the start-up link check tests, in check order, and the prefix of its error line.
    virtual void LinksToCheck(std::vector<const std::string*>& out) const { out.push_back(&GoOnEnable); }
    virtual const char* checkPrefix() const { return "LOGIC CHECK: Item "; }

    void Awake() override;

    bool isEnabled = false;

protected:
    // The common way out: switch off (unless told otherwise), toggle the object lists, move on and log.
    // `move` replaces the plain GoTo (a trigger's fading enter).
    void Leave(const std::string& target, std::string_view logPiece, void (LogicItem::*move)() = nullptr);

    mutable eng::Ref<LevelLogic> _logic;
};

class LevelLogic : public eng::Component {
public:
    // The start of the next level scene; survives level reloads.
    static std::string currentCheckpoint;
    static std::string currentLogicItemName;
    static LevelLogic* Instance();
    // Forgets how far the last visit to a level went: the next level starts from its beginning and its boss
    // fights from their first phase. What else keeps progress across loads hooks in with OnStartOver.
    static void StartOver();
    static void OnStartOver(std::function<void()> forget);

    std::string startNode;  // used instead of currentCheckpoint in direct play
    std::vector<LogicItemNode> logicItems;

    const std::vector<eng::Ref<LogicItem>>& Cutscenes() const { return cutscenes; }
    const std::vector<eng::Ref<LEnemyGroup>>& EnemyGroups() const { return enemygroups; }
    const std::vector<eng::Ref<LMinigame>>& Minigames() const { return minigames; }
    const std::vector<eng::Ref<LTrigger>>& Triggers() const { return triggers; }
    const std::vector<eng::Ref<LBossFight>>& BossFights() const { return bossFights; }

    LogicItem* currentLogicItem() const { return currentLogicItem_.Get(); }
    // The level's "go on" arrow, found when the level starts; none when its HUD has no arrow.
    HUDArrowDirection* arrow() const { return arrowDirection.Get(); }
    const std::vector<std::string>& names() const { return names_; }

    // Ends the current item and executes the one with that object name; none when no item has it.
    LogicItem* GoTo(const std::string& name);
    bool CheckLogic();
    // Items whose GoOnEnable exits lead back to themselves would pass on for ever; reported at start.
    bool CheckPassThroughLoops() const;
    bool logicItemExists(std::string_view name) const;
    static void UnlockLevelCheckPointByName(const std::string& name);
    eng::Routine FadeIn();

    void Start() override;

private:
    void Gather();
    void PlaceHeroes(eng::GameObject* start);

    std::vector<eng::Ref<LogicItem>> cutscenes;
    std::vector<eng::Ref<LEnemyGroup>> enemygroups;
    std::vector<eng::Ref<LMinigame>> minigames;
    std::vector<eng::Ref<LTrigger>> triggers;
    std::vector<eng::Ref<LBossFight>> bossFights;
    eng::Ref<HUDArrowDirection> arrowDirection;
    eng::Ref<CameraArea> previousArea;
    eng::Ref<LogicItem> currentLogicItem_;
    std::vector<std::string> names_;
    static constexpr int kMaxGoToDepth = 64;
    int goToDepth_ = 0;

    static inline eng::Ref<LevelLogic> instance_;
};

// Development aid: a trail of executed items and their state on the log cheat.
class DebugLogic : public eng::Component {
public:
    std::string logicItemSequence;
    std::vector<std::string> executedLogicItems;
    int nOrde = 0;

    void go(const std::string& itemName);
    static LogicItem* getItem(std::string_view name);
    void PrintTriggerInfo(LTrigger* trigger);
    void PrintEnemyGroupInfo(LEnemyGroup* group);
    void PrintCutsceneInfo(LCutscene* item);
    void getnumOrde(LEnemyGroupHorde* wave);
    void PrintLogicDebug();

    void Awake() override;
    void Update() override;
};

}  // namespace zot
