// The base of the walk-in minigames a story level runs as logic items. Its zones (child objects with a
// MinigameTrigger) come on when the level logic reaches the item; once every hero the item needs stands
// in one, the game runs: a variant locks the heroes into the minigame state, whose input from then on
// comes here. At the end the zones go off, the heroes get their normal play back and the level goes on by
// the success exit.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/levels/logic/LMinigame.h"

namespace zot {

class MinigameTrigger;

class InGameMinigame : public LMinigame {
public:
    enum class MinigameState : std::int32_t { WAIT_FOR_PLAYERS = 0, RUNNING = 1, END = 2 };

    MinigameState state = MinigameState::WAIT_FOR_PLAYERS;
    bool isQuabNeeded = true;
    bool isOrvanelNeeded = true;
    bool isQuabReady = false;  // in one of the zones, or not needed
    bool isOrvanelReady = false;
    std::vector<eng::Ref<MinigameTrigger>> TriggersList;  // found at scene start
    // The zone each hero inside came in by first; variants place a hero relative to it.
    std::vector<std::pair<eng::Ref<Character>, eng::Ref<MinigameTrigger>>> EnteredCharacter;

    void Execute() override;
    void Enter() override;
    void ProcessInput(Character* sender, InputState& inputState) override;

    virtual void RunMinigame();
    virtual void EndMinigame();

    // Hooks for the variants; the base does nothing in them.
    virtual void Init() {}
    virtual void OnEnter(Character* /*character*/, MinigameTrigger* /*trigger*/) {}
    virtual void OnLeave(Character* /*character*/) {}
    virtual void OnStart(Character* /*character*/) {}
    virtual void OnEnd(Character* /*character*/) {}
    virtual void MinigameUpdate() {}
    virtual void QuabInputEvent(InputState& /*inputState*/) {}
    virtual void OrvanelInputEvent(InputState& /*inputState*/) {}

    // Reports of the zones.
    void OnCharacterEnter(Character* triggerEnterCharacter, MinigameTrigger* triggerEntrance);
    void OnCharacterLeave(Character* triggerLeaveCharacter);
    // Variants that start without walking in call PlayerReady for both heroes themselves.
    void PlayerReady(Character* player);
    void PlayerLeave(Character* player);
    void PauseIfNoJoystick() {}

    // The zone a hero came in by; none when it is not inside.
    MinigameTrigger* EnteredBy(const Character* hero) const;

    void Start() override;
    void Update() override;

protected:
    static Character* Quab();
    static Character* Orvanel();
    // The common end of a game, won or lost: zones off, heroes handed back, then the exit.
    void Close(bool success);
    void SetZones(bool on);
};

}  // namespace zot
