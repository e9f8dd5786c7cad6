// The rhythm maze's per-player control: every beat cue of the song gives the player one beat, pressable
// in a short window a fixed time after its cue, then gone. A human answers with the attack button or a
// push of the stick; a computer player answers at a random moment around the window and steps along its
// planned path. Beats keep the song's time: a beat's age is the song position heard now less the
// position of its cue, so a slow frame neither shifts a window nor lets one slip by unseen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/rhythmmaze/Graph.h"

namespace zot {

class MGChorusPlayer;
class MGChorusAI;
class MGChrousUIPlayerBtn;
class MGChorus;

class MGChorusPlayerControl : public eng::Component {
public:
    // One beat of one player; owned by the player's beat queue, ended by leaving the queue and stopping
    // its sequence.
    class MGBeat {
    public:
        enum class BEATSTATE : std::int32_t { READY = 0, CANPRESS = 1, GONE = 2 };

        BEATSTATE _state = BEATSTATE::READY;
        eng::RoutineHandle sequence;           // the running beat sequence
        float t = 0.0f;                        // age of the beat in seconds, on the song's clock
        float tPRESSAI = 0.0f;                 // the age at which a computer player answers it
        bool ForceMove = false;                // must be answered with a direction
        double cueTime = 0.0;                  // the song position of the cue that announced it
        eng::Ref<MGChrousUIPlayerBtn> beatUI;  // the circle above a human player; none for a computer
    };

    // Events carrying a beat; the same type as the inspector-bound EventBeat.
    using BeatEvent = eng::SceneEvent<MGBeat*>;

    std::vector<std::unique_ptr<MGBeat>> beatsQueue;  // oldest first; only the oldest can be answered
    BeatEvent OnNewBeat;                              // declared for listeners of new beats
    BeatEvent OnBeatExpired;                          // a beat expired unanswered
    eng::Ref<MGChorusPlayer> chorusPlayerRef;
    bool Active = true;  // false: no new beats and no input
    float _timePreBeat = 4.0f;
    float _timeCanPress = 0.4f;
    bool _canPress = false;
    eng::Vec2 _lastAxis{0, 0};  // last frame's stick, or (1, 1) just after a push
    bool _pause = false;
    float AIprecision = 0.05f;
    eng::Ref<MGChorusAI> ai;
    AIPath aipath;
    bool hasPath = false;  // aipath holds what the planner found (none: no path)
    eng::Ref<Node> currentAiNode;
    float _showNextBeatUIAfter = 0.1666f;
    float _showNextBeatTimer = 0.0f;
    eng::Vec2 ququedMovement{0, 0};
    bool isMovementQueued = false;
    bool isEHqueued = false;

    // A wrong press on a beat younger than this is ignored.
    static constexpr double IGNORE_WRONG_PRESS = 2.1;

    void Init(float timePreBeat, float timeCanPress, MGChorusPlayer* player);
    // A beat for the cue heard at song position `cueTime`.
    void PreBeat(bool forceMove, double cueTime);
    void Update() override;

    void InputSuccess(MGBeat* beat, eng::Vec2 direction);
    void InputFail(MGBeat* beat);
    void QueueInput(MGBeat* beat, eng::Vec2 direction);
    void QueuedInputSuccess(MGBeat* beat, bool isEH);
    void Expired(MGBeat* beat);
    void DestroyBeat(MGBeat* beat);
    void EH() { isEHqueued = true; }
    void TogglePause(bool value) { _pause = value; }
    void UpdateAIStartNodeFromDrawerPosition(const eng::Vec3& position, bool destOnRight);
    Node* GetAINodeFromPosition(const eng::Vec3& position);

    int _IDcontroller() const;
    bool isAI() const;
    MGBeat* Oldest() const { return beatsQueue.empty() ? nullptr : beatsQueue.front().get(); }
    // The beat's age on the song's clock.
    double AgeOf(const MGBeat& beat) const;
    // Whether the oldest beat must be answered with a direction.
    bool IsMoveBeat() const;

    // A press of a button and a stick read this frame, by whoever drives the player.
    struct Buttons {
        bool attack0 = false, attack1 = false, grab = false, block = false;
    };

private:
    eng::Routine BeatSequence(MGBeat* beat);
    void HandleAI(MGBeat* oldest);
    void HandleHuman(MGBeat* oldest);
    MGChorus* Game() const;
};

}  // namespace zot
