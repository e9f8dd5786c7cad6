// Scripted escapes: listed characters run one after another along waypoint paths (enemies fleeing a
// scene, bystanders clearing the street). The sequence runs on the game controller, so switching the
// escaper's object off does not cut a run short.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Transform;
}

namespace zot {

class Character;

// A path to run along: waypoints in order. minTime and maxTime are kept for content; the run ignores them.
class PathEscape : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> wayPoints;
    float minTime = 0.0f;
    float maxTime = 0.0f;
};

// One character of an escape, with its own path when the scene gives it one.
struct CharEscape {
    eng::Ref<Character> character;
    bool DeactivateOnFinish = false;
    eng::Ref<PathEscape> pathEscape;
};

class CharacterEscaper : public eng::Component {
public:
    std::vector<CharEscape> enemies;              // in start order
    std::vector<eng::Ref<PathEscape>> wayPoints;  // picked at random for entries without a path
    float speed = 10.0f;                          // units per second
    float timeBetweenStarts = 0.4f;               // seconds of engine time

    // Level events call this; each call starts its own sequence on the game controller.
    void Escape();
    eng::Routine StartEscapeRoutine();
    // Runs one character along `path`, then leaves it idle with its agent back on.
    eng::Routine SingleEscape(CharEscape entry, eng::Ref<PathEscape> path);

private:
    static eng::Routine Run(CharEscape entry, eng::Ref<PathEscape> path, float speed);
    static eng::Routine Sequence(eng::Ref<CharacterEscaper> self, std::vector<CharEscape> entries,
                                 std::vector<eng::Ref<PathEscape>> paths, float speed, float between);
};

}  // namespace zot
