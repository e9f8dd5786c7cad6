// Trigger volumes of the level logic: the item that waits for the heroes to enter, leave or pass it, for
// a device to be used or for a time to run out; it keeps the level's checkpoints. The level end is the
// trigger kind that closes the level.
#pragma once

#include <string>
#include <vector>

#include "game/levels/logic/LevelLogic.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace zot {

class Game;
class InteractiveItem;

class LTrigger : public LogicItem {
public:
    using DIRECTION = HUDArrowDirection::DIRECTION;

    bool GoOnPassX = true;                // leave by GoOnEnter once either hero is to the right of the trigger
    bool GoOnPassXLeft = false;           // the same to the left
    bool NeedsBothPlayersEnter = false;   // both heroes entered, each at any time
    bool NeedsBothPlayersStayIn = false;  // both heroes inside together
    std::string GoOnEnter;
    std::string GoOnLeave;
    std::string GoOnPressAction;
    std::string GoOnTimeout;
    float timeout = 3000.0f;
    bool triggerableFromPlayerAI = false;
    bool enableHUDArrow = true;
    eng::Ref<eng::Transform> forceArrowPosition;
    DIRECTION DefaultDirection = DIRECTION::RIGHT;
    bool enableArrowSound = true;
    bool fadeOnSwitchState = false;
    bool isLevelCheckpoint = false;
    bool isEasyCheckpoint = false;
    bool isMediumCheckpoint = false;
    std::vector<eng::Ref<eng::GameObject>> DisableOnCheckPointStart;
    std::vector<eng::Ref<eng::GameObject>> EnableOnCheckPointStart;

    float t = 0.0f;  // time towards the timeout

    void Execute() override;
    void OnCheckpointIsLoaded();
    void _GoOnEnter();
    void DelayedGoTo();
    bool IsPlayer(eng::Collider* collider) const;
    // Hung on the end-of-use event of a device on the same object.
    void OnInteraction(InteractiveItem* device);
    virtual void DebugInfo() const;

    std::optional<LogicItemType> logicItemType() const override { return LogicItemType::TRIGGER; }
    void LinksToCheck(std::vector<const std::string*>& out) const override;
    const char* checkPrefix() const override { return "LOGIC CHECK: trigger Item "; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    bool quabInTrigger() const { return _quabInTrigger; }
    bool orvanelInTrigger() const { return _orvanelInTrigger; }

protected:
    void EnterBy(std::string_view logPiece);
    HUDArrowDirection* Arrow() const;
    bool Watching() const;

    eng::Ref<Game> _gameInstance;
    bool _quabInTrigger = false;
    bool _orvanelInTrigger = false;
};

// The end of a level: the level-complete state, or straight back to the menu.
class LEndLevel : public LTrigger {
public:
    bool loadMainMenuInsteadOfNextLevel = false;
    void Execute() override;
};

}  // namespace zot
