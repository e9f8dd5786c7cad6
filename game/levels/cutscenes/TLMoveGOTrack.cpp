/*
 * Moves an object for a timeline clip in one of three ways: a jump to the path object, a straight
 * tween to it, or a run along its waypoints. The clip asset resolves its names into references,
 * and the behaviour uses them when the clip starts, on each update and on leaving. For a waypoint
 * run, the behaviour gives the path its target and speed, then calls Play to build the distance
 * tables that SetGOPosition reads. The path component holds that state itself, so clips sharing a
 * path overwrite each other's setup. A separate frame-by-frame follower serves both component
 * types and uses none of the tables.
 */
#include "game/levels/cutscenes/TLMoveGOTrack.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace zot {

// ---- path ----

eng::Vec3 TLMoveWP::Waypoint(std::size_t i) const {
    // An index past the end or an empty reference gives a default vector, so callers need no null
    // test of their own.
    const eng::Transform* t = i < waypoints.size() ? waypoints[i].Get() : nullptr;
    return t ? t->position() : eng::Vec3{};
}

eng::Vec3 TLMoveWP::LastWaypoint() const {
    // A path without waypoints ends at its own object's position.
    return waypoints.empty() ? transform()->position() : Waypoint(waypoints.size() - 1);
}

// Sums the way from start through the waypoints and divides by the current speed. From 0 through
// points at 3 and 7 on one axis at speed 2, that is (3 + 4) / 2 = 3.5 seconds. No waypoints or a
// zero speed gives 0, which also avoids dividing by zero.
float TLMoveWP::GetMoveDuration(const eng::Vec3& start) const {
    if (waypoints.empty() || _currentSpeed == 0.0f) return 0.0f;
    float length = (Waypoint(0) - start).Length();
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) length += (Waypoint(i + 1) - Waypoint(i)).Length();
    return length / _currentSpeed;
}

// Rewinds the follower and fills both tables with running totals from start. Call SetSpeed first,
// since the times are worked out from the speed in force here.
void TLMoveWP::Play(const eng::Vec3& start) {
    currentWP = 0;
    _moving = true;
    const std::size_t n = waypoints.size();
    // One entry more than there are waypoints: SetGOPosition takes this size as the sign that Play
    // has run for the present list. The extra entry stays 0.
    pathTimes.assign(n + 1, 0.0f);
    pathLengths.assign(n + 1, 0.0f);
    _startPosition = start;
    if (n == 0) return;
    // A zero speed becomes a tiny one, so the divisions below give very long times instead of
    // infinities.
    const float speed = _currentSpeed != 0.0f ? _currentSpeed : 1e-6f;
    pathLengths[0] = (Waypoint(0) - start).Length();
    pathTimes[0] = pathLengths[0] / speed;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float s = (Waypoint(i + 1) - Waypoint(i)).Length();
        pathTimes[i + 1] = pathTimes[i] + s / speed;
        pathLengths[i + 1] = pathLengths[i] + s;
    }
}

// Places the target for t seconds after the clip's start, without using its present position. With
// start 0, waypoints at 4 and 10 and speed 2, the lengths are 4 and 10 and the times 2 and 5. At t
// = 3 the distance is 6, so the first leg is chosen and the position is 4 + 2 * (3 - 2) = 6.
void TLMoveWP::SetGOPosition(float t) {
    eng::Transform* target = _target.Get();
    const std::size_t n = waypoints.size();
    if (!target || n == 0 || pathLengths.size() < n + 1) return;
    // Starts again from the base speed each time, so the curve's factor never multiplies a speed
    // it has already scaled.
    _currentSpeed = _speed;
    if (speedCurve.length() > 0 && moveTimeForCurve > 0.0f)
        _currentSpeed = _speed * speedCurve.Evaluate(t / moveTimeForCurve);
    const float d = _currentSpeed * t;
    eng::Vec3 position;
    if (d < pathLengths[0]) {
        position = _startPosition + (Waypoint(0) - _startPosition).Normalized() * (_currentSpeed * t);
    } else {
        // n stands for "no leg found"; a real leg is at most n - 2. With a single waypoint the
        // loop never runs.
        std::size_t leg = n;
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (d < pathLengths[i + 1]) {
                leg = i;
                break;
            }
        if (leg == n) return;  // at or past the last waypoint: the clip's end puts it there
        // The leg follows the curve-scaled distance; the offset in it counts from the base-speed arrival.
        position =
            Waypoint(leg) + (Waypoint(leg + 1) - Waypoint(leg)).Normalized() * (_currentSpeed * (t - pathTimes[leg]));
    }
    target->SetPosition(position);
}

namespace {

// One step of a follower; shared by both kinds. `lerp` 0 moves by the whole step.
void StepAlong(eng::Transform* target, const std::vector<eng::Ref<eng::Transform>>& wps, int& current, bool& moving,
               float step, float lerp) {
    // With nothing to move or nowhere to go, the follower stops itself, and the caller's flag
    // keeps later frames out.
    if (!target || wps.empty()) {
        moving = false;
        return;
    }
    auto move = [&](const eng::Vec3& v) {
        const eng::Vec3 p = target->position();
        const eng::Vec3 to = p + v.Normalized() * step;
        // The ease covers only a part of the step. With a step of 0.5, lerp 10 and a frame of 0.02
        // seconds, the part is 0.2 and the move is 0.1. The clamp keeps a long frame from going
        // beyond the step.
        if (lerp != 0.0f) target->SetPosition(p + (to - p) * std::clamp(eng::Time::Delta() * lerp, 0.0f, 1.0f));
        else target->SetPosition(to);
    };
    // Each pass either returns or raises current, so empty and already reached waypoints are
    // passed within one frame and the loop ends.
    while (moving) {
        const int last = static_cast<int>(wps.size()) - 1;
        // Comes about when the last reference is empty and was skipped, which leaves the target
        // where it is, or when the public currentWP was already past the end.
        if (current > last) {
            if (wps[static_cast<std::size_t>(last)] != nullptr)
                target->SetPosition(wps[static_cast<std::size_t>(last)]->position());
            moving = false;
            return;
        }
        const eng::Transform* wp = wps[static_cast<std::size_t>(current)].Get();
        if (!wp) {
            ++current;
            continue;
        }
        const eng::Vec3 v = wp->position() - target->position();
        const float q = v.SqrLength();
        if (current == last) {
            // The last waypoint is met exactly: once it is nearer than one step, the target is set
            // on it and the run ends.
            if (q < step * step) {
                target->SetPosition(wp->position());
                moving = false;
            } else {
                move(v);
            }
            return;
        }
        // This is a squared distance, so a waypoint in between counts as reached within about 0.45
        // units.
        if (q > 0.2f) {
            move(v);
            return;
        }
        ++current;
    }
}

}  // namespace

void TLMoveWP::UpdatePosition(float deltaTime) {
    if (_moving) StepAlong(_target.Get(), waypoints, currentWP, _moving, _currentSpeed * deltaTime, 0.0f);
}

void KSMoveWaypoints::UpdatePosition(float deltaTime) {
    if (_moving) StepAlong(target.Get(), waypoints, currentWP, _moving, speed * deltaTime, lerp);
}

// ---- clip ----

void TLMoveGOPlayable::Read(const eng::JsonView& data) {
    eventLength = data.Float("eventLength", 0.0f);
    teleportGO = data.Bool("teleportGO", false);
    moveSpeedGO = data.Float("moveSpeedGO", 0.0f);
    moveWP = data.String("moveWP");
    startPosition = data.String("startPosition");
}

// Keeps the resolved references on the asset as well as on the behaviour, because
// UpdateEventDuration reads them from the asset. A name that leads to no path is logged; an empty
// name is not.
void TLMoveGOPlayable::Fill(TLMoveGOPlayableBehaviour& b, eng::TimelineGraph& graph, eng::GameObject*) {
    b.teleportGO = teleportGO;
    b.moveSpeedGO = moveSpeedGO;
    eng::GameObject* path = moveWP.empty() ? nullptr : graph.Resolve(moveWP);
    eng::GameObject* start = startPosition.empty() ? nullptr : graph.Resolve(startPosition);
    _moveWP = path ? path->GetComponent<TLMoveWP>() : nullptr;
    _startPosition = start ? start->transform() : nullptr;
    if (!moveWP.empty() && _moveWP == nullptr) eng::Log::Warning("Move clip: no waypoint path at " + moveWP);
    b.moveWP = _moveWP;
    b.startPosition = _startPosition;
}

void TLMoveGOPlayable::UpdateEventDuration() {
    // This length stands when either reference is missing. Fill must have run before, or both
    // still are.
    eventLength = 2.0f;
    if (_moveWP != nullptr && _startPosition != nullptr) {
        _moveWP->SetSpeed(moveSpeedGO);
        eventLength = _moveWP->GetMoveDuration(_startPosition->position());
    } else {
        eng::Log::Error("Set a start position");
    }
}

// Prepares the move when the clip starts. A teleport comes first and needs no further setup;
// otherwise a speed other than 0 picks the waypoints and 0 picks the straight tween. Without a
// start mark, the object sets out from where it stands.
void TLMoveGOPlayableBehaviour::PlayEvent() {
    eng::GameObject* obj = targetObject();
    TLMoveWP* path = moveWP.Get();
    if (!obj || !path) return;
    const eng::Vec3 start = startPosition != nullptr ? startPosition->position() : obj->transform()->position();
    // The flag is raised only by UpdateBehaviour, so a clip played again while the playhead is
    // inside does not throw the object back to its start.
    if (!isPlayheadInside) obj->transform()->SetPosition(start);
    _target = path->transform();
    if (teleportGO) {
        obj->transform()->SetPosition(path->transform()->position());
        return;
    }
    _moveTW.Kill();
    if (moveSpeedGO != 0.0f) {
        path->SetTarget(obj->transform());
        path->SetSpeed(moveSpeedGO);
        path->Play(start);
    } else {
        // The manual tween is moved on by time differences. Counting from the clip's start makes
        // the first update include what has already passed: a clip starting at 5 and first updated
        // at 5.1 advances by 0.1.
        _lastTime = static_cast<float>(clipStart());
        _moveTW = eng::Tweens::Move(obj->transform(), path->transform()->position(), static_cast<float>(clipDuration()))
                      .SetClock(eng::TweenClock::Manual);
    }
}

void TLMoveGOPlayableBehaviour::UpdateBehaviour(float time) {
    if (Inside(time)) {
        if (!isPlayheadInside) {
            isPlayheadInside = true;
            _hasPlayed = true;
        }
        if (!teleportGO && moveSpeedGO > 0.0f && moveWP != nullptr)
            moveWP->SetGOPosition(time - static_cast<float>(clipStart()));
        if (_moveTW) MoveManualUpdate(time);
        return;
    }
    if (isPlayheadInside) {
        isPlayheadInside = false;
        OnExit();
    } else if (!_hasPlayed && time > static_cast<float>(clipEnd())) {
        _hasPlayed = true;
        OnExit();
    }
}

void TLMoveGOPlayableBehaviour::MoveManualUpdate(float time) {
    _moveTW.Advance(time - _lastTime);
    _lastTime = time;
}

// Ends the tween before setting the end position, so that this position is the one that stays. A
// speed other than 0 ends on the last waypoint, and 0 on the path object.
void TLMoveGOPlayableBehaviour::OnExit() {
    _moveTW.Kill(true);
    eng::GameObject* obj = targetObject();
    TLMoveWP* path = moveWP.Get();
    if (!obj || !path) return;
    obj->transform()->SetPosition(moveSpeedGO != 0.0f ? path->LastWaypoint() : path->transform()->position());
}

static const auto kRegPath = eng::Register<TLMoveWP, eng::Component>("TLMoveWP")
                                 .Field("waypoints", &TLMoveWP::waypoints)
                                 .Field("speedCurve", &TLMoveWP::speedCurve)
                                 .Field("moveTimeForCurve", &TLMoveWP::moveTimeForCurve)
                                 .Method("Pause", &TLMoveWP::Pause)
                                 .Method("Resume", &TLMoveWP::Resume);
// The follower also registers Play and UpdatePosition, while the path above registers just Pause
// and Resume; its Play is called by the clip's code.
static const auto kRegFollower = eng::Register<KSMoveWaypoints, eng::Component>("KSMoveWaypoints")
                                     .Field("target", &KSMoveWaypoints::target)
                                     .Field("waypoints", &KSMoveWaypoints::waypoints)
                                     .Field("speed", &KSMoveWaypoints::speed)
                                     .Field("lerp", &KSMoveWaypoints::lerp)
                                     .Method("Play", &KSMoveWaypoints::Play)
                                     .Method("Pause", &KSMoveWaypoints::Pause)
                                     .Method("Resume", &KSMoveWaypoints::Resume)
                                     .Method("UpdatePosition", &KSMoveWaypoints::UpdatePosition);
static const auto kRegTrack = eng::Register<TLMoveGOTrack, eng::TimelineTrack>("TLMoveGOTrack");
static const auto kRegClip = eng::Register<TLMoveGOPlayable, eng::TimelineClipAsset>("TLMoveGOPlayable");

}  // namespace zot
