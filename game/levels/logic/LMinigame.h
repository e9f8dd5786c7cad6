// The logic item that hands the level to a minigame played inside a story level and takes it back with
// a result (also the base of in-level minigames and set pieces).
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/levels/logic/LevelLogic.h"

namespace zot {

class Character;
class InputState;
class Minigame;

class LMinigame : public LogicItem {
public:
    // The minigame item entered and not yet finished.
    static LMinigame* current() { return current_.Get(); }

    eng::Ref<Minigame> minigame;  // placed in the scene as a template; switched off at start
    eng::Ref<Minigame> minigameCopy;
    std::string GoOnSuccess;
    std::string GoOnFailed;
    bool FadeOnExecute = true;
    bool HideHUD = true;
    bool isLastNodeBeforeLevelComplete = false;  // on success the HUD stays hidden: the level ends next
    bool FadeInOnSuccess = false;
    int muteParamOnBegin = 1;
    int muteParamOnEnd = 0;

    void Execute() override;
    virtual void Enter();
    virtual void OnSuccess();
    virtual void OnFail();
    virtual void ProcessInput(Character* /*sender*/, InputState& /*inputState*/) {}
    virtual void hPlayersChanged(int /*newMode*/) {}
    virtual bool CanSwitch() { return false; }

    bool entered() const { return _entered; }

    std::optional<LogicItemType> logicItemType() const override { return LogicItemType::MINIGAME; }
    void LinksToCheck(std::vector<const std::string*>& out) const override;
    const char* checkPrefix() const override { return "LOGIC CHECK: minigame Item "; }

    void Start() override;

protected:
    // Becomes the current item and starts the entry sequence on the game controller.
    void BeginEntry();
    // Becomes the current item without any entry sequence (items that leave the heroes as they are).
    void BecomeCurrent() { current_ = this; }
    eng::Routine EntrySequence();
    eng::Routine SuccessSequence();
    eng::Routine FailureSequence();
    void Finish(const std::string& exit);
    // For items that leave by their own sequences instead of Finish: the music comes back as Finish has it,
    // and the item is no longer the current one. Called before the item takes its exit.
    void LeftByItsOwnWay();

    bool _entered = false;
    bool _originalSwitchableCharacterToggle = true;

private:
    static inline eng::Ref<LMinigame> current_;
};

}  // namespace zot
