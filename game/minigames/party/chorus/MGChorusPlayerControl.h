// The rhythm maze's per-player control, so far only its beat record and the beat events that other
// parts of the game wire to (new beat, expired beat). The maze itself builds on this class.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"

namespace zot {

class MGChorusPlayerControl : public eng::Component {
public:
    // One beat of one player; owned by the player's beat queue, ended by leaving the queue and stopping
    // its sequence.
    class MGBeat {
    public:
        enum class BEATSTATE : std::int32_t { READY = 0, CANPRESS = 1, GONE = 2 };

        BEATSTATE _state = BEATSTATE::READY;
        eng::RoutineHandle sequence;  // the running beat sequence
        float t = 0.0f;               // age of the beat in seconds
        float tPRESSAI = 0.0f;        // the age at which a computer player answers it
        bool ForceMove = false;       // must be answered with a direction
    };

    // Events carrying a beat; the same type as the inspector-bound EventBeat.
    using BeatEvent = eng::SceneEvent<MGBeat*>;

    BeatEvent OnNewBeat;      // declared for listeners of new beats
    BeatEvent OnBeatExpired;  // a beat expired unanswered
};

}  // namespace zot
