// Static helpers that movement, the flowchart AI, spawning and the user interface share: navigation-mesh
// samples and paths with a remembered last result, the hop over short mesh links, a few geometric tests,
// bringing a spawned enemy in from beyond the screen, the timer text, the AI's facing and the first
// binding of an action. The free functions at the end are the one copy of the small checks every
// subsystem makes on a maybe-missing object.
//
// The navigation helpers keep shared results (the last sample, the last path): they are not reentrant,
// so read them right after the call that produced them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/input/InputMap.h"
#include "engine/nav/Nav.h"

namespace eng {
class Controller;
class GameObject;
class InputPlayer;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class AIContext;
class Character;
class CharacterDrawer;
class InputState;

class Utils {
public:
    // The record of the last point query (position and distance; zero after a miss).
    static inline eng::NavSample navMeshHit;
    // Whether the last GetNavMeshPoint sample found a point.
    static inline bool lastSamplePointResult = false;

    // ---- navigation (every area) ----
    // The nearest mesh point within `dist` of `position`, or `position` itself when there is none.
    static eng::Vec3 GetNavMeshPoint(const eng::Vec3& position, float dist);
    // A straight walk over the mesh from `source` towards `position`: where an edge stopped it, otherwise
    // `position`. `dist` is not used.
    static eng::Vec3 GetNavMeshPoint(const eng::Vec3& position, const eng::Vec3& source, float dist);
    static bool IsOnNavMesh(const eng::Vec3& position, float dist);
    // A path from `startPosition` (snapped to the mesh within 1 when it can be) to `endPosition` into the
    // shared last path. The path's second corner with `result` true when the path is complete and has
    // two corners or more; otherwise `endPosition` with `result` false.
    static eng::Vec3 GetFirstPathNode(bool& result, const eng::Vec3& startPosition, const eng::Vec3& endPosition);
    static int GetLastPathLen();
    static eng::NavPath& GetLastPath();
    // Whether a complete path leads from one point to the other (does not touch the shared path).
    static bool IsValidPath(const eng::Vec3& sourcePosition, const eng::Vec3& targetPosition);
    // True only when `a` is more than `h` above `b` and no path leads from `a` to `b`.
    static bool IsVerticallyTooFar(const eng::Vec3& a, const eng::Vec3& b, float h);
    // Hops a walking character over a short link that the path shows as two corners at one spot and a
    // third close by: the character lands two thirds of the way to the third corner, which becomes the
    // target. Nothing happens for other paths.
    static void JumpOffMeshLinks(const eng::NavPath& path, Character* character, eng::Vec3& targetPos,
                                 eng::Vec3& distTarget);
    // Sets the end point of the character's walk state (when it is walking).
    static void SetCharacterMovementEndPoint(Character* character, const eng::Vec3& targetPos);

    // ---- geometry and placement ----
    // True when the move points back against the target direction (dot product below -0.9).
    static bool IsMoveOvershooting(const eng::Vec3& moveDirection, const eng::Vec3& moveTowarTarget);
    // Brings a spawned enemy in from just outside the screen, on the side it stands, on a spot from which
    // the heavy hero can be reached. Bikers are left alone; an enemy already in view stays where it is.
    static void TeleportOutsideScreen(Character* enemy);

    // ---- other ----
    // True, with `msg` logged as an error, when `obj` is missing (none or destroyed).
    static bool Assert(const eng::Object* obj, std::string_view msg);
    template <class T>
    static bool Assert(const eng::Ref<T>& obj, std::string_view msg) {
        return Assert(static_cast<const eng::Object*>(obj.Get()), msg);
    }
    // "m:ss.hh": minutes, seconds of the minute, hundredths (all truncated). 75.456 gives "1:15.45".
    static std::string FloatToTimerString(float toConvert);
    // A match clock: "mm:ss" of whole minutes and seconds (150 gives "02:30").
    static std::string ClockText(float seconds);
    // Faces the AI's character towards `direction`, writes it to the AI pad's look vector and lets the
    // current state read the facing again.
    static void SetAIDirection(AIContext& context, const eng::Vec3& direction);
    // The binding of `actionName` on `controller` with the lowest index in its map; none when unbound.
    static std::optional<eng::ActionBinding> GetFirstIndexElementMapWithAction(const eng::InputPlayer& maps,
                                                                               const eng::Controller* controller,
                                                                               std::string_view actionName,
                                                                               bool skipDisabledMaps);

    // Back to the values of a fresh run.
    static void ResetStatics();

private:
    static inline eng::NavPath path_;
};

// Switches an object, or the object a component sits on, on or off; nothing for none (a reference to a
// destroyed object reads as none), which the interface's optional parts often are.
void SetActive(eng::GameObject* object, bool on);
void SetActive(const eng::Component* component, bool on);
template <class T>
void SetActive(const eng::Ref<T>& ref, bool on) {
    SetActive(ref.Get(), on);
}

// Writes a text on a maybe-missing label.
void SetText(eng::TextMesh* text, const std::string& value);
// Shows the sprite named at `index` of `names` on a maybe-missing sprite; an index outside the list or
// an empty name leaves the sprite as it was.
void SetSpriteByName(eng::ToolkitSprite* sprite, const std::vector<std::string>& names, int index);
// A match clock's whole minutes and seconds for `seconds` left; false when they are the ones last shown,
// which are replaced otherwise.
bool ClockTick(float seconds, float& shownMinutes, float& shownSeconds, int& minutes, int& secs);
// A match clock's four digit places (each maybe missing) for whole `minutes` and `seconds`, the pictures
// named by `digits` 0..9: minutes below ten leave the tens place as it was, seconds always show two.
void SetClockDigits(eng::ToolkitSprite* minutesTens, eng::ToolkitSprite* minutesUnits, eng::ToolkitSprite* secondsTens,
                    eng::ToolkitSprite* secondsUnits, const std::vector<std::string>& digits, int minutes, int seconds);
// Whether the players have an input device: true without a game controller (a minigame scene on its
// own) or while it reports one connected; false means the touch controls play.
bool ControllerConnected();

// The entry at `index` of a list of references; none outside the list.
template <class T>
T* RefAt(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

// The vector on the ground plane: its height dropped.
inline eng::Vec3 Flat(const eng::Vec3& v) { return {v.x, 0.0f, v.z}; }

// The character's drawer; none for none or a character without one.
CharacterDrawer* DrawerOf(const Character* character);

// True for a character a person plays; false for none, one without a commander and the computer's.
bool IsHuman(const Character* character);
// True for a character the computer drives (a computer commander of any kind).
bool IsComputer(const Character* character);

// Runs a sequence on the game controller, so that it outlives the object that started it; on `host`
// where there is no game controller (a scene on its own).
void StartOnGame(eng::Component* host, eng::Routine routine);

// A character's input switched on or off, and its input state; nothing and none without an input.
void SetInputActive(Character* character, bool on);
InputState* InputStateOf(Character* character);

// The level's heavy and agile heroes; none outside a level.
Character* Quab();
Character* Orvanel();

}  // namespace zot
