// The shared static helpers: navigation samples and paths, the link hop, off-screen placement, the timer
// text, the AI's facing, the first binding of an action, and the version text.
#include "game/core/Utils.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/ai/AI.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/core/Game.h"
#include "game/enemies/biker/CharacterStats_BIKER.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

// A fresh run starts with no last sample and no last path.
const bool kReset = (eng::Statics::Register([] { Utils::ResetStatics(); }), true);

// Height is left out, so two points directly above each other are at distance 0.
float PlanarDistance(const eng::Vec3& a, const eng::Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void Utils::ResetStatics() {
    navMeshHit = eng::NavSample{};
    lastSamplePointResult = false;
    path_.Clear();
}

// ---- navigation ----

eng::Vec3 Utils::GetNavMeshPoint(const eng::Vec3& position, float dist) {
    // On a miss the position comes back unchanged, so the return value alone cannot tell a miss
    // from a hit. lastSamplePointResult can, until the next call overwrites it.
    const auto hit = eng::Nav::SamplePosition(position, dist);
    lastSamplePointResult = hit.has_value();
    navMeshHit = hit ? *hit : eng::NavSample{};
    return hit ? hit->position : position;
}

// Follows a straight line from source and stops where the mesh blocks it. The last parameter is
// ignored, and the shared sample results stay untouched.
eng::Vec3 Utils::GetNavMeshPoint(const eng::Vec3& position, const eng::Vec3& source, float) {
    const eng::NavTrace trace = eng::Nav::Raycast(source, position);
    return trace.blocked ? trace.position : position;
}

// Goes through GetNavMeshPoint, so it also replaces navMeshHit and lastSamplePointResult.
bool Utils::IsOnNavMesh(const eng::Vec3& position, float dist) {
    GetNavMeshPoint(position, dist);
    return lastSamplePointResult;
}

eng::Vec3 Utils::GetFirstPathNode(bool& result, const eng::Vec3& startPosition, const eng::Vec3& endPosition) {
    eng::Vec3 start = startPosition;
    // If nothing lies within 1 unit, the path is tried from the unsnapped start.
    if (const auto snapped = eng::Nav::SamplePosition(startPosition, 1.0f)) start = snapped->position;
    path_.Clear();
    const bool computed = eng::Nav::CalculatePath(start, endPosition, path_);
    // A partial path counts as failure. Corner 0 is the start, so two corners are needed before
    // corner 1, the first point to head for, can be returned.
    result = computed && path_.status == eng::NavPathStatus::Complete && path_.cornerCount() >= 2;
    return result ? path_.corners[1] : endPosition;
}

// Counts corners, not distance, and describes the latest GetFirstPathNode call.
int Utils::GetLastPathLen() { return path_.cornerCount(); }

eng::NavPath& Utils::GetLastPath() { return path_; }

// Uses a path of its own, so the one GetLastPath returns survives this check.
bool Utils::IsValidPath(const eng::Vec3& sourcePosition, const eng::Vec3& targetPosition) {
    eng::NavPath p;
    eng::Nav::CalculatePath(sourcePosition, targetPosition, p);
    return p.status == eng::NavPathStatus::Complete;
}

// Only a standing higher than b counts. With h = 2, heights 5 and 2 go on to the path check, while
// 2 and 5 give false at once. A complete path down also gives false. The path check replaces the
// last path.
bool Utils::IsVerticallyTooFar(const eng::Vec3& a, const eng::Vec3& b, float h) {
    if (!(a.y - b.y > h)) return false;
    bool found = false;
    GetFirstPathNode(found, a, b);
    return !found;
}

void Utils::JumpOffMeshLinks(const eng::NavPath& path, Character* character, eng::Vec3& targetPos,
                             eng::Vec3& distTarget) {
    if (!character || path.cornerCount() < 3) return;
    const eng::Vec3 c0 = path.corners[0];
    const eng::Vec3 c1 = path.corners[1];
    const eng::Vec3 c2 = path.corners[2];
    // The hop is made only when the character is practically at the link's start (corners 0 and 1
    // within 0.1) and the far side is less than 1.5 away, both measured on the ground plane.
    if (!(PlanarDistance(c0, c1) < 0.1f && PlanarDistance(c1, c2) < 1.5f)) return;
    targetPos = c2;
    // Taken before the character moves, so it is the offset from the old position.
    distTarget = character->GetPosition() - c2;
    // Lands about two thirds of the way across, at the far side's height: from (0, 0, 0) to (1.2,
    // 0.5, 0) the landing is about (0.8, 0.5, 0).
    const eng::Vec3 landing{c1.x + (c2.x - c1.x) * 0.666f, c2.y, c1.z + (c2.z - c1.z) * 0.666f};
    character->transform()->SetPosition(landing);
    if (eng::NavAgent* agent = character->navMeshAgent()) agent->Warp(landing);
    // A walk in progress would otherwise keep the end point it had before the hop.
    SetCharacterMovementEndPoint(character, landing);
}

void Utils::SetCharacterMovementEndPoint(Character* character, const eng::Vec3& targetPos) {
    if (!character) return;
    // The cast gives null for any other state and for no state, so only a walking character is
    // affected.
    if (auto* walk = dynamic_cast<CharacterState_WALK*>(character->currentState())) walk->SetEndPoint(targetPos);
}

// ---- geometry and placement ----

bool Utils::IsMoveOvershooting(const eng::Vec3& moveDirection, const eng::Vec3& moveTowarTarget) {
    // For unit vectors this means more than about 154 degrees apart, so nearly opposite. Longer or
    // shorter vectors shift that angle.
    return eng::Vec3::Dot(moveDirection, moveTowarTarget) < -0.9f;
}

void Utils::TeleportOutsideScreen(Character* enemy) {
    if (!enemy || CharacterStats_BIKER::Get(enemy)) return;
    eng::NavAgent* agent = enemy->navMeshAgent();
    // Done before the remaining checks, so the agent is switched off even when the enemy is not
    // moved afterwards.
    if (agent) agent->SetEnabled(false);
    // Without a camera there is no screen to come in from: the enemy stays where the level put it.
    CameraManager* camera = CameraManager::existing();
    if (!camera) return;
    const eng::Vec3 position = enemy->GetPosition();
    if (camera->IsInViewPort(position, 0.1f)) return;
    const float minX = camera->GetCameraBorderMinX();
    // An enemy left of the view is put 2.5 beyond the left border, any other 2.5 beyond the right.
    // With borders 10 and 30, x = 4 becomes 7.5 and x = 35 becomes 32.5.
    const float x = position.x < minX ? minX - 2.5f : camera->GetCameraBorderMaxX() + 2.5f;

    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* heavy = lm ? lm->quab.Get() : nullptr;
    if (!heavy) return;
    const eng::Vec3 h = heavy->GetPosition();

    // Moves the enemy to the spot when one is there and leads to the heavy hero. A disabled agent moves
    // only its object, which is what a placement wants.
    auto tryPlace = [&](const eng::Vec3& wanted) {
        const auto spot = eng::Nav::SamplePosition(wanted, 1.0f);
        if (!spot || !IsValidPath(spot->position, h)) return false;
        // The warp's own result is passed on, so a refused warp leads to the second try below.
        if (agent) return agent->Warp(spot->position);
        enemy->transform()->SetPosition(spot->position);
        return true;
    };
    const int r = eng::Random::Int(-4, 4);  // a whole number from -4 to 3
    // Tries a depth near the hero first, then the hero's own. If both fail, the enemy keeps its
    // position.
    if (tryPlace({x, h.y, h.z + static_cast<float>(r)})) return;
    tryPlace({x, h.y, h.z});
}

// ---- other ----

bool Utils::Assert(const eng::Object* obj, std::string_view msg) {
    // True means the check failed, for a null object as well as one no longer alive, so a caller
    // can leave on true.
    if (obj && obj->IsAlive()) return false;
    eng::Log::Error(std::string(msg));
    return true;
}

std::string Utils::FloatToTimerString(float toConvert) {
    // Negative and non-finite times have no clock face; show zero rather than garbage. The arithmetic
    // stays in float, the precision the timers count in.
    const float t = std::isfinite(toConvert) && toConvert > 0.0f ? toConvert : 0.0f;
    // For 75.5 the parts are 1, 15 and 50, shown as "1:15.50". Minutes are not padded and run on
    // past 59.
    const long long minutes = static_cast<long long>(std::floor(t / 60.0f));
    const long long seconds = static_cast<long long>(std::floor(t)) % 60;
    const long long hundredths = static_cast<long long>(std::floor(std::fmod(t * 100.0f, 100.0f)));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld:%02lld.%02lld", minutes, seconds, hundredths);
    return buf;
}

// Pads both parts to two digits: 75 gives "01:15" and 600 gives "10:00". Expects a finite time of
// zero or more, since nothing is replaced here as it is in FloatToTimerString.
std::string Utils::ClockText(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    const int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return (minutes < 10 ? "0" : "") + std::to_string(minutes) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs);
}

// The look vector is stored even when there is no character to turn. The state is synced last,
// after the character has its new direction.
void Utils::SetAIDirection(AIContext& context, const eng::Vec3& direction) {
    context.inputState.lookVector = direction;
    CharacterCommander* commander = context.commander.Get();
    Character* character = commander ? commander->character() : nullptr;
    if (!character) return;
    character->SetDirection(direction);
    if (CharacterState* state = character->currentState()) state->SyncDirection();
}

std::optional<eng::ActionBinding> Utils::GetFirstIndexElementMapWithAction(const eng::InputPlayer& maps,
                                                                           const eng::Controller* controller,
                                                                           std::string_view actionName,
                                                                           bool skipDisabledMaps) {
    const int action = eng::Input::ActionId(actionName);
    if (action < 0) return std::nullopt;
    std::vector<eng::ActionBinding> bindings;
    maps.BindingsOf(action, controller, skipDisabledMaps, bindings);
    if (bindings.empty()) return std::nullopt;
    const eng::ActionBinding* best = &bindings.front();
    // The lowest index wins, and on a tie the earlier binding stays: indices 4, 2, 2 give the
    // first 2.
    for (const eng::ActionBinding& b : bindings)
        if (b.index < best->index) best = &b;
    return *best;
}

// ---- small checks ----

void SetActive(eng::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Switches the whole game object, not just this component.
void SetActive(const eng::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

void SetText(eng::TextMesh* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetSpriteByName(eng::ToolkitSprite* sprite, const std::vector<std::string>& names, int index) {
    // A bad index or an empty name leaves the current sprite showing.
    if (!sprite || index < 0 || index >= static_cast<int>(names.size())) return;
    const std::string& name = names[static_cast<std::size_t>(index)];
    if (!name.empty()) sprite->SetSprite(std::string_view(name));
}

bool IsHuman(const Character* character) {
    const CharacterCommander* commander = character ? character->commander.Get() : nullptr;
    return commander && commander->isHuman();
}

CharacterDrawer* DrawerOf(const Character* character) { return character ? character->drawer.Get() : nullptr; }

// Not the opposite of IsHuman: a character without a commander is neither.
bool IsComputer(const Character* character) {
    return character && dynamic_cast<const CharacterCommander_CPU*>(character->commander.Get());
}

// The host runs the routine only when there is no Game object. With neither, nothing is started.
void StartOnGame(eng::Component* host, eng::Routine routine) {
    if (Game* game = Game::instance()) game->StartRoutine(std::move(routine));
    else if (host) host->StartRoutine(std::move(routine));
}

void SetInputActive(Character* character, bool on) {
    CharacterCommander* commander = character ? character->commander.Get() : nullptr;
    if (IInput* in = commander ? commander->input() : nullptr) in->SetActive(on);
}

// Points into the input's own state, so writes reach it directly. Null when the character, its
// commander or the input is missing.
InputState* InputStateOf(Character* character) {
    CharacterCommander* commander = character ? character->commander.Get() : nullptr;
    IInput* in = commander ? commander->input() : nullptr;
    return in ? &in->state() : nullptr;
}

// exists() is asked first, so instance() is not called when there is no level manager; the result
// is then null.
Character* Quab() { return LevelManager::exists() ? LevelManager::instance()->quab.Get() : nullptr; }
Character* Orvanel() { return LevelManager::exists() ? LevelManager::instance()->orvanel.Get() : nullptr; }

// Tells whether the displayed clock must change: 75.2 followed by 75.9 gives false, as both show
// 1:15, and 76 gives true. The minutes and secs outputs are filled either way.
bool ClockTick(float seconds, float& shownMinutes, float& shownSeconds, int& minutes, int& secs) {
    minutes = static_cast<int>(std::floor(seconds / 60.0f));
    secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    if (static_cast<float>(minutes) == shownMinutes && static_cast<float>(secs) == shownSeconds) return false;
    shownMinutes = static_cast<float>(minutes);
    shownSeconds = static_cast<float>(secs);
    return true;
}

void SetClockDigits(eng::ToolkitSprite* minutesTens, eng::ToolkitSprite* minutesUnits, eng::ToolkitSprite* secondsTens,
                    eng::ToolkitSprite* secondsUnits, const std::vector<std::string>& digits, int minutes,
                    int seconds) {
    // Below ten minutes the tens sprite is left as it is, while the seconds always set both
    // digits: 7 shows as 0 and 7.
    if (minutes > 9) {
        SetSpriteByName(minutesTens, digits, minutes / 10);
        SetSpriteByName(minutesUnits, digits, minutes % 10);
    } else {
        SetSpriteByName(minutesUnits, digits, minutes);
    }
    SetSpriteByName(secondsTens, digits, seconds > 9 ? seconds / 10 : 0);
    SetSpriteByName(secondsUnits, digits, seconds > 9 ? seconds % 10 : seconds);
}

bool ControllerConnected() {
    const Game* g = Game::existing();
    // With no Game object there is nothing to report a missing controller, so it counts as
    // connected.
    return !g || g->controllerConnected;
}

}  // namespace zot
