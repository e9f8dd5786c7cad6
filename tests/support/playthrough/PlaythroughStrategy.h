// What the playthrough driver sees of a running level each frame, the keys it holds for one hero, and
// the interface of a strategy: a set piece or minigame that needs its own way of being played registers
// one beside its content, and while it applies it decides the keys of the heroes in place of the
// driver's general play.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"

namespace zot {
struct PlayerView;
}  // namespace zot

namespace playthrough {

// The driver's own small generator (splitmix64), seeded from the run's seed: its choices repeat for a
// seed and never take numbers from the game's own stream.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state_(seed) {}
    std::uint64_t Next();
    // 0..n-1; 0 for n <= 1.
    int Below(int n);
    // True with the chance p (0..1).
    bool Chance(float p);

private:
    std::uint64_t state_;
};

// The keys one hero's player holds this frame: the stick and the buttons. A button held in two
// following frames stays down; one not held is let go.
struct Keys {
    float x = 0.0f;  // AxisX: right +
    float z = 0.0f;  // AxisY: into the screen +
    bool attack0 = false;
    bool attack1 = false;
    bool block = false;
    bool grab = false;
    bool run = false;
    bool switchHero = false;  // the switch button: a single player takes over the other hero
    bool powerup = false;     // fires the power-up in the hero's slot
    // A vehicle's own axes: SteeringY0 (up the screen +) and AcceleratorY0 (gas +, brake -).
    float steer = 0.0f;
    float accel = 0.0f;
    // A race buggy's stick: SteeringX (right +) and AcceleratorY (gas +, brake and reverse -).
    float raceSteer = 0.0f;
    float throttle = 0.0f;
};

// A fighter as seen on screen (a figure of the player's view).
struct Fighter {
    std::string name;
    eng::Vec3 position;
    // The state's type name, "CharacterState_ATTACK0_ENEMYBASE", "/swing" and the blow's name added while
    // he swings one.
    std::string state;
    float health = 0.0f;
    float maxHealth = 0.0f;
    float facing = 1.0f;    // +1 right, -1 left
    bool swinging = false;  // in the middle of a blow
    bool carrying = false;  // something in the hands
    bool Attacking() const;
};

// A thing on the floor a hero may take (food most of all).
struct Pickup {
    eng::Vec3 position;
    bool food = false;
};

// One human hero (or, in a vehicle's level, the vehicle he drives or rides in, with no character) and the
// input player whose keys drive it.
struct Seat {
    int playerId = 0;
    Fighter hero;
};

// The level as the driver reads it this frame.
struct Situation {
    long frame = 0;
    std::string scene;
    std::string gameState;             // "BEATEMUP", "LEVELCOMPLETE" ...; empty without a game controller
    std::string itemName;              // the level logic's current item
    std::vector<Seat> seats;           // human heroes
    std::vector<Fighter> heroes;       // both heroes, human or computer
    std::vector<Fighter> enemies;      // standing enemies in view
    std::vector<Pickup> pickups;       // lying items in view
    std::vector<std::string> prompts;  // the actions the on-screen button prompts name
    bool cardOpen = false;             // a tutorial card or the hero-switch notice stops play
    bool switchCardOpen = false;       // the open card asks the player to take over the other hero
    // What a player sees this frame, for a strategy that plays from it (and seats its players by).
    const zot::PlayerView* view = nullptr;
};

// The side of an enemy (-1 left, +1 right) a hero strikes it from, `reach` from it: the hero's own side,
// unless the floor is walled off there (the enemy backs onto a barrier the hero is pinned against) and open
// on the other side.
float StrikeSide(const eng::Vec3& hero, const eng::Vec3& enemy, float reach);

// The stick toward a point, on both axes, each let go once within `arrive`; true (and the stick left
// alone) once there.
inline bool Toward(const eng::Vec3& from, const eng::Vec3& to, Keys& keys, float arrive = 0.3f) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    if (std::fabs(dx) < arrive && std::fabs(dz) < arrive) return true;
    keys.x = std::fabs(dx) < arrive ? 0.0f : std::clamp(dx * 2.0f, -1.0f, 1.0f);
    keys.z = std::fabs(dz) < arrive ? 0.0f : std::clamp(dz * 2.0f, -1.0f, 1.0f);
    return false;
}

class PlaythroughStrategy {
public:
    virtual ~PlaythroughStrategy() = default;
    virtual std::string name() const = 0;
    // True while the strategy takes over the keys this frame.
    virtual bool Applies(const Situation& s) const = 0;
    // Whether the strategy plays this seat while it applies; a seat it leaves gets the general play.
    virtual bool TakesSeat(const Situation& /*s*/, const Seat& /*seat*/) const { return true; }
    // Whether the strategy meets a hard blow coming at the seat's hero itself, in its own way (a guard
    // against the one striker who matters among several): the driver otherwise hands the seat to the
    // general play's guard while such a blow comes. Asked of every strategy, before any applies.
    virtual bool MeetsHardBlows(const Situation& /*s*/, const Seat& /*seat*/) const { return false; }
    // The keys of one seat this frame; `rng` is the driver's.
    virtual void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) = 0;
    // An enemy in view that no blow harms as the set piece stands in `view`, this frame's (a boss his men keep
    // from harm): the general play sees him so. Asked while the driver reads the frame, before Applies.
    virtual bool Spares(const zot::PlayerView& /*view*/, const Fighter& /*enemy*/) const { return false; }
    // Whether the strategy gets the seat's partner, knocked out, up itself (asked before Applies, from the
    // situation alone): the general play, which goes first for a partner down, waits for the enemies to clear
    // from round him, and a set piece's crowd may never clear.
    virtual bool GetsThePartnerUp(const Situation& /*s*/, const Seat& /*seat*/) const { return false; }
    // Whether the seat's hero stays between two foes, for a move that takes them both: the driver otherwise
    // steps him out from between them first, whichever play has his seat.
    virtual bool StaysBetween(const Situation& /*s*/, const Seat& /*seat*/) const { return false; }
    // The level is loaded again after a game over: what the strategy saw done is to be done again.
    virtual void LevelBegunAgain() {}
    // Once a frame, before any other question of the frame: what the strategy keeps of the frames gone by
    // (when a foe last swung, how long a guard has been up) is noted here, so the questions above only read.
    virtual void Observe(const Situation& /*s*/) {}
};

// Strategies known to every driver, in registration order; the first that applies wins. A strategy's
// source registers it with a static StrategyRegistration.
using StrategyMaker = std::function<std::unique_ptr<PlaythroughStrategy>()>;
std::vector<StrategyMaker>& RegisteredStrategies();

struct StrategyRegistration {
    explicit StrategyRegistration(StrategyMaker make) { RegisteredStrategies().push_back(std::move(make)); }
};

}  // namespace playthrough
