// A rhythm-maze player's beat bar: a row of marks, each right answer lighting the next in the player's
// colour, a wrong one marking the current mark red and dropping back to the player's count; the last
// mark is the move mark, lit once the player has sung enough to move.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class ToolkitSprite;
}

namespace zot {

class MGChorusPlayer;

class MGChorusBarBeat : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> beat, beatBase, beatGlow, beatFail, move, moveGlow;
    float _fadeTime = 0.1666f;

    void Init(bool isMove);
    void SetOff();
    void SetSuccess(const eng::Color& playerColor);
    void SetFail(const eng::Color& playerColor);
};

class MGChorusBar : public eng::Component {
public:
    eng::Ref<MGChorusPlayer> MGPlayer;
    std::vector<eng::Ref<MGChorusBarBeat>> beats;
    eng::Ref<eng::ToolkitSprite> bar, barGlow;
    int _nextBeat = 0;
    int _maxBeats = 0;
    eng::Vec3 _startPos;

    void Init(int player);
    void UpdateBar();
    void Success();
    void Fail();
    void ForceMove();
    void MobilePos(float offset);
    void ResetStartPos();

private:
    eng::Routine SuccessCR();
    eng::Routine FailCR();
    void StopRunning();
    eng::Color PlayerColor() const;
    eng::RoutineHandle _running;
};

}  // namespace zot
