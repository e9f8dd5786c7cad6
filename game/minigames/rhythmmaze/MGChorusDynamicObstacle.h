// A moving chorister of the rhythm maze: it shuttles between its start slot and the neighbouring slot in
// one direction, trading places with whatever figure stands there. Before each switch it leans towards
// the target and its glow pulses; a player in (or bound for) the target slot refuses the switch. It
// switches on a fixed period or on the song's "pre move" cue.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/SceneEventTypes.h"

namespace zot {

class MGChorister;
class MGChoristerDrawer;
class MGChorus;

class MGChorusDynamicObstacle : public eng::Component {
public:
    enum class OBSTACLEDIRECTION { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };
    enum class OBSTALCETYPE { FIXEDPERIOD = 0, MOVEONBEAT = 1, FOLLOWCHARACTER = 2 };

    OBSTACLEDIRECTION direction = OBSTACLEDIRECTION::DOWN;
    OBSTALCETYPE obstacleType = OBSTALCETYPE::FIXEDPERIOD;
    float fidexPeriod = 2.0f;
    float preSwitchTime = 3.0f;
    eng::Ref<MGChoristerDrawer> drawer;
    eng::Ref<MGChorister> chorister;
    EventBool OnPrepareSwitch, OnSwitchOk, OnSwitchKo;
    int _currentLine = 0, _currentColumn = 0;
    int _startLine = 0, _startColumn = 0;
    eng::Ref<MGChorus> mg;
    bool lookingForPlayerToBlock = false;

    void Init(int line, int column, MGChorus* minigame);
    void Begin();
    void SwitchOnBeat();
    // The slot the next switch aims at: the neighbour from home, home from the neighbour.
    void Target(int& line, int& column) const;
    void DEBUGPrepareSwitch(bool up);
    void DEBUGSwitchOk(bool up);
    void DEBUGSwitchKo(bool up);

private:
    eng::Routine SwitchSequence();
    eng::Routine DEBUGSwitchReset();
};

}  // namespace zot
