// The movement track and its waypoint paths. A clip teleports the track's object to a mark, slides it
// there in a straight line over the clip, or drives it along a TLMoveWP path at a set speed. Positions
// come from the timeline's time, so the object is where the time says even after a skip; a clip the
// playhead jumped over still leaves the object on its end mark.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "engine/tween/Tween.h"
#include "game/levels/cutscenes/CutsceneTrack.h"

namespace zot {

// A path of waypoints. The cutscene track places its target by path time; the stepping follower
// (UpdatePosition) is for scene events that drive it frame by frame.
class TLMoveWP : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> waypoints;
    eng::Curve speedCurve;  // speed factor over normalised time; used when moveTimeForCurve > 0
    float moveTimeForCurve = 0.0f;

    void SetTarget(eng::Transform* t) { _target = t; }
    void SetSpeed(float s) {
        _speed = s;
        _currentSpeed = s;
    }
    float GetMoveDuration(const eng::Vec3& start) const;
    void Play(const eng::Vec3& start);
    void SetGOPosition(float t);
    void UpdatePosition(float deltaTime);
    void Pause() { _moving = false; }
    void Resume() { _moving = true; }

    int currentWP = 0;
    bool moving() const { return _moving; }
    const std::vector<float>& PathTimes() const { return pathTimes; }
    const std::vector<float>& PathLengths() const { return pathLengths; }
    eng::Vec3 LastWaypoint() const;

private:
    eng::Vec3 Waypoint(std::size_t i) const;
    eng::Ref<eng::Transform> _target;
    float _speed = 1.0f;
    bool _moving = false;
    std::vector<float> pathTimes;    // when each waypoint is reached at base speed
    std::vector<float> pathLengths;  // path length up to each waypoint
    eng::Vec3 _startPosition;
    float _currentSpeed = 1.0f;
};

// A plain free-running waypoint follower for scene events.
class KSMoveWaypoints : public eng::Component {
public:
    eng::Ref<eng::Transform> target;
    std::vector<eng::Ref<eng::Transform>> waypoints;
    float speed = 1.0f;
    float lerp = 0.0f;  // not 0: ease towards each step instead of jumping by it
    int currentWP = 0;

    void Play() {
        currentWP = 0;
        _moving = true;
    }
    void Pause() { _moving = false; }
    void Resume() { _moving = true; }
    void UpdatePosition(float deltaTime);
    bool moving() const { return _moving; }

private:
    bool _moving = false;
};

class TLMoveGOPlayableBehaviour : public CutsceneClipBehaviour {
public:
    bool teleportGO = false;
    float moveSpeedGO = 0.0f;
    eng::Ref<TLMoveWP> moveWP;
    eng::Ref<eng::Transform> startPosition;
    bool isPlayheadInside = false;

    void OnClipPlay(const eng::TimelineInput&) override { PlayEvent(); }
    void PlayEvent();
    void UpdateBehaviour(float time) override;
    void OnExit();
    void MoveManualUpdate(float time);
    void OnClipDestroyed() override { _moveTW.Kill(); }

private:
    eng::Ref<eng::Transform> _target;
    eng::Tween _moveTW;
    bool _hasPlayed = false;
    float _lastTime = 0.0f;
};

class TLMoveGOPlayable : public CutsceneClipAsset<TLMoveGOPlayableBehaviour> {
public:
    float eventLength = 0.0f;
    bool teleportGO = false;
    float moveSpeedGO = 0.0f;
    std::string moveWP;         // exposed reference: path of the TLMoveWP object
    std::string startPosition;  // exposed reference: path of the start mark
    eng::Ref<TLMoveWP> _moveWP;
    eng::Ref<eng::Transform> _startPosition;

    void Read(const eng::JsonView& data) override;
    // Editing aid: the clip length that covers the path at the clip's speed.
    void UpdateEventDuration();

protected:
    void Fill(TLMoveGOPlayableBehaviour& b, eng::TimelineGraph& graph, eng::GameObject* owner) override;
};

class TLMoveGOMixerBehaviour : public CutsceneMixer {};
class TLMoveGOTrack : public CutsceneTrack<TLMoveGOMixerBehaviour> {};

}  // namespace zot
