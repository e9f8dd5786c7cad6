#include "tests/support/playthrough/PlaythroughDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/Nav.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/OutOfTheFight.h"
// The old general play's, goes with it: its own reading of the game, and the building of the Situation
// (the fighters' characters, the level item) that the strategies still read. The driver's own decisions
// read the player's view alone.
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/LadderItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"

namespace playthrough {

// ---- the generator ----

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

bool Rng::Chance(float p) { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24) < p; }

std::vector<StrategyMaker>& RegisteredStrategies() {
    static std::vector<StrategyMaker> makers;
    return makers;
}

// ---- what is on screen ----

namespace {

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }
bool Heavy(const Fighter& e);

Fighter Describe(zot::Character& c) {
    Fighter f;
    f.character = &c;
    f.name = c.gameObject()->name();
    f.position = c.transform()->position();
    zot::CharacterState* state = c.currentState();
    f.state = state ? eng::Registry::TypeName(*state) : std::string();
    if (auto* attack = dynamic_cast<zot::CharacterState_ATTACK0*>(state)) {
        f.swinging = attack->attackState() == zot::CharacterState_ATTACK0::STATE::STARTED;
        if (f.swinging) f.state += "/swing";
        // Which attack it runs, so that a stall's printout names the blow that never ends.
        if (zot::CharacterAttack* a = attack->currentAttack()) f.state += " " + a->gameObject()->name();
    }
    if (zot::CharacterStats* stats = c.stats.Get()) {
        f.health = stats->health;
        f.maxHealth = stats->maxHealth;
        f.undying = stats->cantDie && dynamic_cast<zot::CharacterStats_SUMMONER*>(stats);
        if (zot::CharacterAttackManager* attacks = c.attacks.Get(); attacks && !Heavy(f))
            for (zot::CharacterAttack* blow : attacks->allAttacks())
                if (blow)
                    for (const zot::CharacterAttack::AttackArea& area : blow->targetAreas)
                        f.hardestBlow = std::max(f.hardestBlow, area.GetDamage(blow) * stats->currentDamageValue());
    }
    f.facing = c.direction().x < 0.0f ? -1.0f : 1.0f;
    zot::CharacterInteractions* hands = c.interactions.Get();
    f.carrying = hands && hands->HasItemInHands();
    return f;
}

// The input player whose keys drive the hero, or -1 for a computer-driven hero.
int HumanPlayerOf(zot::Character& hero) {
    // A hero an alien holds is driven by the computer, but its player still presses the freeing row.
    if (zot::CharacterInteractions* held = hero.interactions.Get(); held && held->psychicControlled)
        return held->previousInputPlayer;
    zot::CharacterCommander* commander = hero.commander.Get();
    auto* in = commander ? dynamic_cast<zot::Input_PLAYER*>(commander->input()) : nullptr;
    return in ? in->playerID : -1;
}

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// A point on the floor, along the street and in depth, for an account.
std::string Where(const eng::Vec3& p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f,%.1f", p.x, p.z);
    return text;
}

float Clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }

// A hero in one of these cannot take orders until it is over.
bool Helpless(const Fighter& f) {
    return f.health <= 0.0f || Has(f.state, "DEAD") || Has(f.state, "HITTED") || Has(f.state, "STUNNED") ||
           Has(f.state, "PICKED") || Has(f.state, "THROWED") || Has(f.state, "CUTSCENE") || Has(f.state, "SPAWN");
}

// Dragging a block: the interaction holds him until the grab button is let go.
bool HoldsABlock(const Fighter& f) {
    auto* interact = f.character ? dynamic_cast<zot::CharacterState_INTERACT*>(f.character->currentState()) : nullptr;
    return interact && dynamic_cast<zot::DraggableItem*>(interact->GetInteractiveItem());
}

bool HoldsOnBlockedFist(const Fighter& f) {
    zot::CharacterAttackManager* m = f.character ? f.character->attacks.Get() : nullptr;
    auto* fist = m ? dynamic_cast<zot::CharacterAttack_BLOCKED_FIST*>(m->GetCurrentAttack()) : nullptr;
    return fist && fist->isRunning() && fist->currentState() == zot::CharacterAttack::STATE::ATTACK;
}

// Dug in among the enemies around him: the heavy hero's scrum.
bool InTheScrum(const Fighter& f) {
    auto* block = f.character ? dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(f.character->currentState()) : nullptr;
    return block && block->currentBlock() == &zot::CharacterState_BLOCK_QUAB::scrum();
}

// How near (along the street and in depth) a hero stands to strike, and how near a swinging enemy is a
// danger.
constexpr float kStrikeX = 1.0f;
constexpr float kStrikeSlackX = 0.3f;
constexpr float kStrikeSlackZ = 0.2f;
constexpr float kLongestReach = 2.2f;
constexpr float kDangerX = 3.0f;
constexpr float kDangerZ = 0.5f;
// Beyond the reach a heavy one's blow has by its own hit spheres, a step either fighter may take before it
// lands.
constexpr float kDangerSlack = 0.3f;
constexpr float kRunFrom = 3.5f;      // distance along the street worth running
constexpr float kReviveReach = 2.7f;  // inside the 3 units a partner helps from; helping sets him 2.4 away
constexpr float kSafeX = 4.0f;        // an enemy farther along the street gives time to help
constexpr float kBadlyHurt = 0.3f;
constexpr float kKeepAway = 3.6f;      // beyond the longest enemy reach
constexpr long kCarryFrames = 20;      // a moment to walk with it
constexpr long kStepClearFrames = 60;  // at most this long stepping clear of a body to throw another
constexpr float kHungry = 0.45f;       // share of full health below which a hero goes for food
constexpr long kLyingFrames = 300;     // longer than any knock-down an enemy gets up from by himself
constexpr float kReachFood = 0.45f;
constexpr float kOffTheFloor = 1.5f;     // farther than this from the walkable floor, no hero gets to him
constexpr long kChainedBlowFrames = 30;  // a heavy one's blow begun this soon after the last is chained to it
constexpr float kCrushingShare = 0.15f;  // a blow taking this share of a hero's health is guarded, whoever strikes

// Reeling from a blow, still on his feet.
bool Reeling(const Fighter& f) { return f.health > 0.0f && Has(f.state, "HITTED"); }

// An enemy on his feet in front of the hero within his blows' reach, worth a blow.
const Fighter* EnemyAtHand(const Situation& s, const Fighter& hero) {
    for (const Fighter& e : s.enemies) {
        const float dx = e.position.x - hero.position.x;
        if (!e.spared && !Has(e.state, "STUNNED") && Sign(dx) == hero.facing && std::fabs(dx) < kLongestReach &&
            std::fabs(e.position.z - hero.position.z) < kStrikeSlackZ * 2.0f)
            return &e;
    }
    return nullptr;
}

// One who stands well off the walkable floor (waiting behind a barrier that cuts his floor away, say) is no
// one a hero can walk up to and strike: a player fights those he can get to.
bool OnTheFloor(const Fighter& e) {
    const auto hit = eng::Nav::SamplePosition(e.position, kOffTheFloor * 2.0f);
    return hit && std::hypot(hit->position.x - e.position.x, hit->position.z - e.position.z) <= kOffTheFloor;
}

// Whether the blow an enemy is swinging can still land on a fighter standing at `at` with `radius`, judged
// as the attack judges it: each of its hit spheres reaches from the striker himself (a target close in
// front) and from where the sphere sits ahead of him (a target farther along the street, depth scaled),
// the target's body radius added. A blow whose hit moment has passed lands no more.
bool BlowCanLand(const Fighter& e, const eng::Vec3& at, float radius) {
    auto* swing =
        e.swinging && e.character ? dynamic_cast<zot::CharacterState_ATTACK0*>(e.character->currentState()) : nullptr;
    zot::CharacterAttack* blow = swing ? swing->currentAttack() : nullptr;
    if (!blow || !blow->isRunning() || blow->_performed) return false;
    const float dx = at.x - e.position.x, dz = at.z - e.position.z;
    if (Sign(dx) != e.facing) return false;  // behind him
    const float depth = zot::CharacterAttack::AreaDepthFactor();
    for (const zot::CharacterAttack::AttackArea& area : blow->targetAreas) {
        const float reach = area.radius + radius + kDangerSlack;
        if (std::hypot(dx, dz) < reach) return true;
        const float ax = dx - e.facing * area.point.x, az = (dz - area.point.z) * depth;
        if (std::hypot(ax, az) < reach) return true;
    }
    return false;
}

// The blow an enemy is in the middle of, if any.
zot::CharacterAttack* BlowSwung(const Fighter& e) {
    auto* swing =
        e.swinging && e.character ? dynamic_cast<zot::CharacterState_ATTACK0*>(e.character->currentState()) : nullptr;
    return swing ? swing->currentAttack() : nullptr;
}

// A blow that would take a large share of the hero's health at once (its hardest hit sphere at the
// striker's strength): a player never trades it, whoever strikes it.
bool Crushing(const Fighter& e, const Fighter& hero) {
    zot::CharacterAttack* blow = BlowSwung(e);
    zot::CharacterStats* stats = e.character ? e.character->stats.Get() : nullptr;
    if (!blow || !stats || hero.maxHealth <= 0.0f) return false;
    float hardest = 0.0f;
    for (const zot::CharacterAttack::AttackArea& area : blow->targetAreas)
        hardest = std::max(hardest, area.GetDamage(blow));
    return hardest * stats->currentDamageValue() >= kCrushingShare * hero.maxHealth;
}

// Whether the blow an enemy is swinging knocks a hero back: a hit area doing more than 1 is a heavy hit
// to either hero, who is pushed off (the heavy hero set down 1.15 farther away) or floored.
bool KnocksBack(const Fighter& e) {
    zot::CharacterAttack* blow = BlowSwung(e);
    return blow && std::any_of(blow->targetAreas.begin(), blow->targetAreas.end(),
                               [](const zot::CharacterAttack::AttackArea& a) { return a.damage > 1.0f; });
}

// Whether a hero at `at` stands where he strikes an enemy at `enemy` from: the general play's striking
// distance along the street at the farthest, in line with him in depth.
bool AtStrikingDistance(const eng::Vec3& at, const eng::Vec3& enemy) {
    const float reachX = std::fabs(enemy.x - at.x);
    return reachX > kStrikeX - 2.0f * kStrikeSlackX && reachX < kLongestReach &&
           std::fabs(enemy.z - at.z) < kStrikeSlackZ * 1.5f;
}

// A muscled or fat enemy: the heroes' blows never knock him down.
bool Heavy(const Fighter& e) {
    zot::CharacterStats* stats = e.character ? e.character->stats.Get() : nullptr;
    return stats &&
           (stats->HasTag(zot::CharacterStats::TAGS::ISMUSCLED) || stats->HasTag(zot::CharacterStats::TAGS::ISFAT));
}

// An enemy whose blows each take a large share of the hero's health, on his feet within the reach of his
// blows and facing the hero: a blow at someone else would be struck in the middle of his. A player fights
// that one first (the heavy ones, whose blows the hero's never break, are guarded instead).
bool CrushesWithinReach(const Fighter& e, const Fighter& hero) {
    const float dx = hero.position.x - e.position.x;
    return hero.maxHealth > 0.0f && e.hardestBlow >= kCrushingShare * hero.maxHealth && Sign(dx) == e.facing &&
           std::fabs(dx) < kDangerX && std::fabs(hero.position.z - e.position.z) < 2.0f * kDangerZ && !e.spared &&
           !e.Down() && !Has(e.state, "STUNNED");
}

// Whether a hero walks from one point to the other on the navigation mesh, with no ladder or lift.
bool WalksTo(const eng::Vec3& from, const eng::Vec3& to) {
    eng::NavPath path;
    return eng::Nav::CalculatePath(from, to, path) && path.status == eng::NavPathStatus::Complete;
}

// The ladder a hero takes next on his way to `goal`, when he cannot walk there: one whose near end he
// walks to and whose far end leads on to the goal, walking or by more ladders (the fewest). None when the
// goal is walkable from where he stands, or no ladder in use leads there.
struct LadderWay {
    zot::LadderItem* ladder = nullptr;
    eng::Vec3 start;  // the end he starts the climb at
    bool up = true;   // from the foot
};

std::optional<LadderWay> LadderOnTheWay(const eng::Vec3& at, const eng::Vec3& goal) {
    eng::Scene* scene = eng::World::ActiveScene();
    std::vector<zot::LadderItem*> ladders;
    for (zot::LadderItem* l : eng::World::FindAll<zot::LadderItem>())
        if (l->isActiveAndEnabled() && (!scene || l->gameObject()->scene() == scene)) ladders.push_back(l);
    if (ladders.empty() || WalksTo(at, goal)) return std::nullopt;
    // Breadth first over the ladders' ends, each step remembering the ladder the way begins with.
    struct Reached {
        eng::Vec3 at;
        LadderWay first;
    };
    std::deque<Reached> open{{at, {}}};
    std::vector<std::pair<zot::LadderItem*, bool>> taken;  // a ladder climbed one way is not climbed so again
    while (!open.empty()) {
        const Reached r = open.front();
        open.pop_front();
        for (zot::LadderItem* l : ladders)
            for (const bool up : {true, false}) {
                if (std::find(taken.begin(), taken.end(), std::make_pair(l, up)) != taken.end()) continue;
                const eng::Vec3 from = up ? l->FootPoint() : l->RoofPoint();
                const eng::Vec3 to = up ? l->RoofPoint() : l->FootPoint();
                if (!WalksTo(r.at, from)) continue;
                taken.emplace_back(l, up);
                const LadderWay first = r.first.ladder ? r.first : LadderWay{l, from, up};
                if (WalksTo(to, goal)) return first;
                open.push_back({to, first});
            }
    }
    return std::nullopt;
}

// ---- what the driver's own decisions read: the player's view ----

using Figure = zot::PlayerView::Figure;

// A hero in one of these cannot take orders until it is over.
bool Helpless(const Figure& f) { return f.helpless || f.health <= 0.0f; }

// An enemy on screen still in the fight: on his feet (or kept on them by his fight at no health left), in
// no one's hands and no one left to beat (OutOfTheFight).
bool InTheFight(const Figure& e) {
    return e.kind == zot::PlayerView::Kind::ENEMY && e.inView && (e.health > 0.0f || e.keptUp) && !e.held &&
           !Has(e.state, "DEAD") && !OutOfTheFight(e.state);
}

// A vehicle at whose wheel (or in whose passenger seat) players sit, as the hero of their seats: a level
// driven in vehicles has no heroes on foot. What a hero rides (a horse) is his own seat's.
bool PlayersAtTheWheel(const zot::PlayerView::Mount& vehicle) {
    return vehicle.rider.empty() && (vehicle.player >= 0 || vehicle.passenger >= 0);
}

Figure AtTheWheel(const zot::PlayerView::Mount& vehicle) {
    Figure f;
    f.kind = zot::PlayerView::Kind::HERO;
    f.playerHero = true;
    f.name = vehicle.name;
    f.position = vehicle.position;
    f.radius = 0.0f;
    f.state = vehicle.computerDriven ? "computer-driven" : "driving";
    f.health = f.maxHealth = 1.0f;
    f.inView = true;
    return f;
}

// The heroes the players play, on foot or tied together, and the vehicles they sit in.
std::vector<Figure> HeroesInView(const zot::PlayerView& v) {
    std::vector<Figure> heroes;
    for (const Figure& f : v.figures)
        if (f.playerHero) heroes.push_back(f);
    for (const zot::PlayerView::Mount& vehicle : v.mounts)
        if (PlayersAtTheWheel(vehicle)) heroes.push_back(AtTheWheel(vehicle));
    return heroes;
}

// The human seats and the heroes they play: a player's own hero; with the heroes tied together every human
// seat plays the pair (one walks it, the other fights with it); in a vehicle, the one at its wheel and the
// one beside him.
struct SeatInView {
    int playerId = 0;
    Figure hero;
};

std::vector<SeatInView> SeatsInView(const zot::PlayerView& v) {
    std::vector<SeatInView> seats;
    for (const Figure& f : v.figures)
        if (f.playerHero && !f.tied && f.player >= 0) seats.push_back({f.player, f});
    for (const Figure& f : v.figures)
        if (f.playerHero && f.tied)
            for (const int id : {f.player, f.otherPlayer})
                if (id >= 0) seats.push_back({id, f});
    for (const zot::PlayerView::Mount& vehicle : v.mounts) {
        if (!PlayersAtTheWheel(vehicle)) continue;
        for (const int id : {vehicle.player, vehicle.passenger})
            if (id >= 0 &&
                std::none_of(seats.begin(), seats.end(), [id](const SeatInView& t) { return t.playerId == id; }))
                seats.push_back({id, AtTheWheel(vehicle)});
    }
    return seats;
}

// The hero a seat plays, as the view shows him.
const Figure* SeatHero(const std::vector<SeatInView>& seats, const Seat& seat) {
    for (const SeatInView& t : seats)
        if (t.playerId == seat.playerId && t.hero.name == seat.hero.name) return &t.hero;
    return nullptr;
}

// Whether the blow an enemy is swinging can still land on a fighter standing at `at` with `radius`, judged
// as the attack judges it: each of its hit spheres reaches from the striker himself (a target close in
// front) and from where the sphere sits ahead of him (a target farther along the street, depth scaled),
// the target's body radius added. A blow whose hit moment has passed shows no spheres.
bool BlowCanLand(const zot::PlayerView& v, const Figure& e, const eng::Vec3& at, float radius) {
    if (e.hitSpheres.empty()) return false;
    const float dx = at.x - e.position.x, dz = at.z - e.position.z;
    if (Sign(dx) != e.facing) return false;  // behind him
    for (const Figure::HitSphere& sphere : e.hitSpheres) {
        const float reach = sphere.radius + radius + kDangerSlack;
        if (std::hypot(dx, dz) < reach) return true;
        const float ax = dx - e.facing * sphere.point.x, az = (dz - sphere.point.z) * v.hitDepthScale;
        if (std::hypot(ax, az) < reach) return true;
    }
    return false;
}

// A blow that would take a large share of the hero's health at once: a player never trades it, whoever
// strikes it.
bool Crushing(const Figure& e, const Figure& hero) {
    return hero.maxHealth > 0.0f && e.hardestHit >= kCrushingShare * hero.maxHealth;
}

// A blow about to land on the hero from a summoner his fight keeps on his feet, or one that would take a
// large share of his health: guarded, whatever else his seat's play has in hand. The first blow that can
// land and is never traded (those of a heavy one too) is the one he answers.
bool HardBlowComing(const zot::PlayerView& v, const Figure& hero) {
    if (Helpless(hero) || hero.carrying) return false;
    const auto from = std::find_if(v.figures.begin(), v.figures.end(), [&](const Figure& e) {
        return InTheFight(e) && BlowCanLand(v, e, hero.position, hero.radius) &&
               (e.heavy || e.keptUp || Crushing(e, hero));
    });
    return from != v.figures.end() && (from->keptUp || Crushing(*from, hero));
}

// A figure's state for an account: the attack move's blow named, so that a stall's printout names the blow
// that never ends.
std::string StateOf(const Figure& f) {
    return f.state + (f.swinging ? "/swing" : "") + (f.blowName.empty() ? "" : " " + f.blowName);
}

}  // namespace

bool Fighter::Attacking() const { return swinging; }

bool Fighter::Down() const {
    return (health <= 0.0f && !undying) || Has(state, "DEAD") || Has(state, "PICKED") || OutOfTheFight(state);
}

float StrikeSide(const eng::Vec3& hero, const eng::Vec3& enemy, float reach) {
    const float own = Sign(hero.x - enemy.x);
    const auto open = [&](float side) {
        return !eng::Nav::Raycast(enemy, {enemy.x + side * reach, enemy.y, enemy.z}).blocked;
    };
    return !open(own) && open(-own) ? -own : own;
}

// ---- memory of a seat between frames ----

struct PlaythroughDriver::Plan {
    // Buttons by frame from the plan's start; the plan is over after the last one.
    struct Press {
        int at;
        int frames;
        bool attack0, attack1, grab;
    };
    std::vector<Press> presses;
    int length = 0;
};

struct PlaythroughDriver::SeatMemory {
    Plan plan;
    long planStart = -1;
    long restUntil = 0;
    long blockUntil = 0;
    long stepBackUntil = 0;
    float stepBackX = 0.0f;
    zot::Character* blockedFor = nullptr;  // the swinging enemy a block was decided for (once per swing)
    zot::Character* target = nullptr;
    zot::Character* struckFrom = nullptr;  // the target the hero last stood at striking distance of
    zot::Character* leftLying = nullptr;   // a target that stayed down, left for those on their feet
    long targetLyingSince = -1;
    eng::Vec3 lastPosition;
    long stillSince = 0;
    long wiggleUntil = 0;
    float wiggleZ = 0.0f;
    long lastGrab = -1000;
    std::string doing;  // what the seat's play is trying, for the account of a failed run
    long reviveGivenUpUntil = 0;
    long reviveWalkSince = -1;
    long reviveWalkLast = -1000;  // the last frame of that walk
    long carrySince = -1;
    long stepClearSince = -1;  // stepping clear of a beaten boss at his feet to throw what he holds
    long runStart = -1;
    float runSide = 1.0f;
    std::vector<eng::Vec3> unreachable;  // food the hero could not walk to
    bool climbUp = true;                 // the way the ladder the hero took last goes
    long heavyGuardLast = -1000;         // the last frame he guarded against a heavy one's blow
    eng::Vec3 heavyGuardAt;              // where he stood as that guard began
    bool heavyRoll = false;              // that guard is the forward roll
    long guardHeld = -1000;              // the last frame he held the block button against a hard blow
};

PlaythroughDriver::PlaythroughDriver(std::uint64_t seed) : rng_(seed ^ 0x5EEDu), viewPlay_(seed) {
    for (const StrategyMaker& make : RegisteredStrategies())
        if (auto s = make()) strategies_.push_back(std::move(s));
}

PlaythroughDriver::~PlaythroughDriver() {
    if (quiet_.since >= 0) std::printf("%s%s\n", linePrefix_.c_str(), QuietestStretch().c_str());
}

void PrintTo(PlaythroughDriver::Outcome outcome, std::ostream* out) {
    using Outcome = PlaythroughDriver::Outcome;
    switch (outcome) {
        case Outcome::Playing: *out << "Playing"; return;
        case Outcome::LevelComplete: *out << "LevelComplete"; return;
        case Outcome::GameOver: *out << "GameOver"; return;
        case Outcome::Stalled: *out << "Stalled"; return;
    }
    *out << static_cast<int>(outcome);
}

void PlaythroughDriver::AddStrategy(std::unique_ptr<PlaythroughStrategy> strategy) {
    if (strategy) strategies_.insert(strategies_.begin(), std::move(strategy));
}

PlaythroughDriver::SeatMemory& PlaythroughDriver::Memory(int playerId) {
    auto& m = memory_[playerId];
    if (!m) m = std::make_unique<SeatMemory>();
    return *m;
}

bool PlaythroughDriver::PlaysFromTheView(const std::string& scene) {
    static const std::string chosen = std::getenv("ZOT_PLAYTHROUGH_VIEW") ? std::getenv("ZOT_PLAYTHROUGH_VIEW") : "";
    if (chosen == "all") return true;
    if (chosen == "none") return false;
    // A level moves once the play from the view passes its runs and does at least as well on more seeds
    // than the play it replaces. The tutorial draft is the village's button lessons on their own; the car
    // chase and the race are driven, every seat, by their strategies, which read the view alone; the test
    // levels of the fights, the devices and the minigames follow. Not yet the alien's (one retry in twenty
    // runs where the old play took none) nor the poacher's: its steak test stages a henchman beside the heavy
    // hero where the play leaves him at the cages, and after the view play the steak he drops stays 35 up,
    // out of the picture, where after the old play it comes back to its edge.
    static const std::vector<std::string> kMoved{
        "LVL01_VILLAGE", "LVL02_MARKET", "LVL03_ESTATE", "LVL04_CIA", "LVL05_CHINATOWN", "LVL06_SPORTCENTER",
        "LVL07_BOWLING", "LVL08_THEATER", "LVL09_MILITARYBASE", "LVL10_CUBA", "LVL_DEVICESTEST", "LVL_DEVICESTEST2",
        "LVL_LUNAPARK", "LVL_TUTORIAL_draft", "LVL_CHASE", "LVL_DUNEBUGGY", "LVL_WESTERN_draft", "LVL_TRAIN_draft",
        // the test levels, the laboratory, the film set and the level made to stall
        "LVL_BOSSTEST", "LVL_CAPTAINTEST", "LVL_NINJATEST", "LVL_ARENATEST", "LVL_ROOFTEST", "LVL_THEATERTEST",
        "LVL_OFFICETEST", "LVL_MINIGAMETEST", "LVL_MARKETDEVICESTEST", "LVL_SLAPSBURSTTEST", "LVL_LAB", "LVL_SET_draft",
        "LVL_FOOTBALLTEST", "LVL_STALLTEST", "LVL_CLONETEST"};
    return std::find(kMoved.begin(), kMoved.end(), scene) != kMoved.end();
}

std::string PlaythroughDriver::Doing(int playerId) const {
    if (fromTheView_ && !byStrategy_.count(playerId)) return viewPlay_.Doing(playerId);
    auto m = memory_.find(playerId);
    return m != memory_.end() && m->second ? m->second->doing : std::string();
}

void PlaythroughDriver::Read(long frame) {
    Situation s;
    s.frame = frame;
    // What a player sees, read once for the frame: a vehicle's strategy seats its players from it, and
    // either play decides from it.
    view_ = zot::PlayerView::Read();
    s.view = &view_;
    eng::Scene* scene = eng::World::ActiveScene();
    s.scene = view_.scene;
    s.gameState = view_.gameState;
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    s.item = logic ? logic->currentLogicItem() : nullptr;
    s.itemName = s.item ? s.item->gameObject()->name() : std::string();
    if (zot::LevelManager::exists()) {
        zot::LevelManager* level = zot::LevelManager::instance();
        for (zot::Character* hero : {level->quab.Get(), level->orvanel.Get()}) {
            if (!hero || !hero->gameObject()->activeInHierarchy()) continue;
            Fighter f = Describe(*hero);
            s.heroes.push_back(f);
            if (const int id = HumanPlayerOf(*hero); id >= 0) s.seats.push_back({id, f});
        }
        // Tied together, both heroes are one character on screen: with two players one walks it and the
        // other fights with it, so every human seat plays the pair.
        zot::DoubleCharactersManager* tied = zot::DoubleCharactersManager::instance();
        zot::Character* pair = tied && tied->started() ? tied->GetCharacter() : nullptr;
        if (pair && pair->gameObject()->activeInHierarchy()) {
            const Fighter f = Describe(*pair);
            s.heroes.push_back(f);
            for (zot::Character* hero : {level->quab.Get(), level->orvanel.Get()})
                if (const int id = hero ? HumanPlayerOf(*hero) : -1; id >= 0) s.seats.push_back({id, f});
        }
    }
    // The characters, found in one look over the world (in the world's order).
    std::vector<zot::Character*> characters;
    eng::World::Walk([&](eng::GameObject* o) {
        const bool active = o->activeInHierarchy();
        for (const auto& component : o->components()) {
            eng::Component* c = component.get();
            if (!c->IsAlive()) continue;
            if (!active || !c->enabled()) continue;
            if (auto* character = As<zot::Character>(c)) characters.push_back(character);
        }
        return true;
    });
    // A level driven in vehicles (a race, the car chase) has no heroes on foot: the players at a vehicle's
    // wheel or in its passenger seat are seated at it, seen where it drives. What a hero rides (a horse) is
    // his own seat's.
    for (const zot::PlayerView::Mount& vehicle : view_.mounts) {
        if (!vehicle.rider.empty() || (vehicle.player < 0 && vehicle.passenger < 0)) continue;
        Fighter f;
        f.name = vehicle.name;
        f.position = vehicle.position;
        f.state = vehicle.computerDriven ? "computer-driven" : "driving";
        f.health = f.maxHealth = 1.0f;
        s.heroes.push_back(f);
        for (int id : {vehicle.player, vehicle.passenger})
            if (id >= 0 &&
                std::none_of(s.seats.begin(), s.seats.end(), [id](const Seat& t) { return t.playerId == id; }))
                s.seats.push_back({id, f});
    }
    for (zot::Character* c : characters) {
        if (c->faction != zot::Character::Faction::EVIL || !c->IsInView()) continue;
        if (scene && c->gameObject()->scene() != scene) continue;
        // A partner an alien holds is on the other side for a while, but no player beats it up.
        if (zot::CharacterInteractions* held = c->interactions.Get(); held && held->psychicControlled) continue;
        Fighter f = Describe(*c);
        // A summoner standing with no health left is kept on his feet by his fight: blows on him are wasted.
        const bool sparedByTheSetPiece =
            std::any_of(strategies_.begin(), strategies_.end(), [&](const auto& st) { return st->Spares(f); });
        f.spared = (f.undying && f.health <= 0.0f) || sparedByTheSetPiece;
        // The general play reads the view: there one the set piece keeps from harm (a boss whose men still
        // stand) is one no blow harms now, fought only when no one else is left.
        if (sparedByTheSetPiece)
            for (zot::PlayerView::Figure& seen : view_.figures)
                if (seen.id == c->InstanceId()) seen.invulnerable = true;
        if (!f.Down()) s.enemies.push_back(f);
    }
    for (const zot::PlayerView::Pickup& p : view_.pickups) s.pickups.push_back({p.position, p.food});
    for (const zot::PlayerView::Prompt& p : view_.prompts) s.prompts.push_back(p.action);
    s.cardOpen = view_.hudCard;
    s.switchCardOpen = view_.cardAsksSwitch;
    situation_ = std::move(s);
}

void PlaythroughDriver::Send(const std::string& lines) {
    if (!lines.empty()) eng::Input::LoadScriptText(lines, "playthrough");
}

// Lines stamped 0 run at the next frame's start, like any line whose frame has passed.
void PlaythroughDriver::Press(int playerId, const Keys& wanted) {
    Keys& was = sent_[playerId];
    // With the cheats on (the god-mode runs), a button let go while the heavy blow is held is a developer
    // chord: Block skips the level, Grab kills every enemy. A player means neither, so the heavy blow is
    // let go with it.
    Keys keys = wanted;
    if (view_.cheats && ((was.block && !keys.block) || (was.grab && !keys.grab))) keys.attack1 = false;
    std::ostringstream out;
    const std::string p = "0 P" + std::to_string(playerId) + " ";
    auto axis = [&](const char* action, float now, float before) {
        if (std::fabs(now - before) > 1e-3f) out << p << "axis " << action << ' ' << now << '\n';
    };
    auto button = [&](const char* action, bool now, bool before) {
        if (now != before) out << p << (now ? "press " : "release ") << action << '\n';
    };
    axis("AxisX", keys.x, was.x);
    axis("AxisY", keys.z, was.z);
    axis("SteeringY0", keys.steer, was.steer);
    axis("AcceleratorY0", keys.accel, was.accel);
    axis("SteeringX", keys.raceSteer, was.raceSteer);
    axis("AcceleratorY", keys.throttle, was.throttle);
    button("Attack0", keys.attack0, was.attack0);
    button("Attack1", keys.attack1, was.attack1);
    button("Block", keys.block, was.block);
    button("Grab", keys.grab, was.grab);
    button("Run", keys.run, was.run);
    button("Switch", keys.switchHero, was.switchHero);
    was = keys;
    Send(out.str());
}

// A skippable cutscene is skipped the way the game asks for it: the grab button on a pad, otherwise the
// on-screen skip button.
void PlaythroughDriver::SkipCutscene(long frame) {
    if (!view_.cutscene || !view_.cutsceneSkippable || frame - lastSkipFrame_ < 45) return;
    lastSkipFrame_ = frame;
    if (view_.padConnected) {
        for (const SeatInView& seat : SeatsInView(view_)) Send("0 P" + std::to_string(seat.playerId) + " tap Grab\n");
    } else {
        Send("0 touch 0 down 640 360\n0 touchbutton Skip down\n");
        Send(std::to_string(frame + 2) + " touch 0 up 640 360\n" + std::to_string(frame + 2) +
             " touchbutton Skip up\n");
    }
}

// ---- the stall watch ----

namespace {

// The one-unit square of floor a point stands on.
std::pair<int, int> Square(const eng::Vec3& p) {
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z))};
}

// How far a fighter stands from the walkable floor, along the street and in depth, as the general play's
// OnTheFloor judges it; negative when no floor is anywhere near.
constexpr float kFloorSearch = 10.0f;
float FromTheFloor(const eng::Vec3& at) {
    const auto hit = eng::Nav::SamplePosition(at, kFloorSearch);
    return hit ? std::hypot(hit->position.x - at.x, hit->position.z - at.z) : -1.0f;
}

// `changes`: how often his state changed in the quiet stretch. A state seen at every sample of a stall may
// be one that never ends, or one of a loop sampled in step with it; the count tells which.
void Account(std::ostream& out, const char* who, const Figure& f, int changes = 0) {
    char numbers[160];
    const float floor = FromTheFloor(f.position);
    std::snprintf(numbers, sizeof numbers, "hp %g/%g at %.2f,%.2f height %.2f, %s %.2f", f.health, f.maxHealth,
                  f.position.x, f.position.z, f.position.y, floor < 0.0f ? "no nav mesh within" : "nav-mesh distance",
                  floor < 0.0f ? kFloorSearch : floor);
    out << who << " " << f.name << ": " << StateOf(f) << ", " << numbers << ", " << changes
        << " state changes in the stretch\n";
}

}  // namespace

// Progress restarts the quiet stretch: another scene, game state or level item, a character come or gone
// or his health changed, or a hero on a square of floor he has not stood on since the last progress of
// another kind. Enemies walking about make none: an enemy pacing where no blow reaches him would otherwise
// hold a stalled run for good. Nor does a hero stepping to and fro over the same few squares.
void PlaythroughDriver::Watch(long frame) {
    const zot::PlayerView& v = view_;
    std::map<std::uint64_t, float> everyone;
    for (const Figure& c : v.figures) {
        everyone[c.id] = c.health;
        std::string& last = quiet_.lastState[c.id];
        if (!last.empty() && last != c.state) ++quiet_.stateChanges[c.id];
        last = c.state;
    }
    bool progress = quiet_.since < 0 || v.scene != quiet_.scene || v.gameState != quiet_.gameState ||
                    v.levelItem != quiet_.item || everyone != quiet_.everyone;
    if (progress) quiet_.ground.clear();
    const std::vector<Figure> heroes = HeroesInView(v);
    for (const Figure& hero : heroes)
        if (quiet_.ground[hero.id].insert(Square(hero.position)).second) progress = true;
    if (progress) {
        quiet_.stateChanges.clear();
        quiet_.since = frame;
        quiet_.play = 0;
        quiet_.scene = v.scene;
        quiet_.gameState = v.gameState;
        quiet_.item = v.levelItem;
        quiet_.everyone = std::move(everyone);
    }
    // What the game holds the play for, it ends by itself: a cutscene, a card, the game-over or pause screen,
    // a contest that sat every hero down (the beer contest's extra time runs on as long as the points stay
    // equal). A hold that never ends is still caught, at kHeldStallFrames.
    const bool seated = !heroes.empty() && std::all_of(heroes.begin(), heroes.end(), [](const Figure& h) {
        return h.state == "CharacterState_MINIGAME";
    });
    const bool held =
        v.cutscene || v.hudCard || seated || v.frozen || v.gameState == "GAMEOVER" || v.gameState == "PAUSE";
    if (!progress && !held) ++quiet_.play;
    quiet_.last = frame;
    if (longest_.since < 0 || quiet_.play > longest_.play) longest_ = quiet_;
    if (quiet_.play >= kStallFrames || frame - quiet_.since >= kHeldStallFrames) {
        outcome_ = Outcome::Stalled;
        endFrame_ = frame;
        stallAccount_ = DescribeStall();
    }
}

std::string PlaythroughDriver::DescribeStall() const {
    const zot::PlayerView& v = view_;
    std::ostringstream out;
    out << "stalled: no progress from frame " << quiet_.since << " to frame " << quiet_.last << " (" << quiet_.play
        << " frames of play) in scene \"" << v.scene << "\", game state \"" << v.gameState << "\", level item \""
        << v.levelItem << "\"\n";
    auto changes = [&](const Figure& f) {
        const auto it = quiet_.stateChanges.find(f.id);
        return f.id == 0 || it == quiet_.stateChanges.end() ? 0 : it->second;
    };
    for (const Figure& hero : HeroesInView(v)) Account(out, "hero", hero, changes(hero));
    for (const Figure& enemy : v.figures)
        if (InTheFight(enemy)) Account(out, "enemy", enemy, changes(enemy));
    // The fight's own enemies out of view are still in it.
    for (const std::uint64_t id : v.fightStanding)
        for (const Figure& f : v.figures)
            if (f.id == id && !InTheFight(f)) Account(out, "enemy out of view", f);
    for (const SeatInView& seat : SeatsInView(v))
        out << "player " << seat.playerId << " (" << seat.hero.name << "): " << Doing(seat.playerId) << "\n";
    std::string text = out.str();
    text.pop_back();
    return text;
}

std::string PlaythroughDriver::QuietestStretch() const {
    std::ostringstream out;
    out << "longest quiet stretch " << longest_.play << " frames of play (stall at " << kStallFrames << "), frames "
        << longest_.since << "-" << longest_.last << ", scene \"" << longest_.scene << "\", level item \""
        << longest_.item << "\"";
    return out.str();
}

// The partner knocked out, and the way to him not given up as blocked: getting him up comes before anything
// a level's strategy would have the hero do. The blows that land on a hero helping his partner up do not
// break his help off, so a hero still sound goes to him whoever stands about: alone he would fight the crowd
// that floored the partner, and the men who stand over one lying there wait for him to get up before they
// leave. A badly hurt hero only helps with no enemy on his feet near, or the help would floor him too.
const zot::PlayerView::Figure* PlaythroughDriver::PartnerDown(const zot::PlayerView& v, const Figure& hero,
                                                              int playerId, long frame) {
    if (Helpless(hero) || frame < Memory(playerId).reviveGivenUpUntil) return nullptr;
    const Figure* down = nullptr;
    for (const Figure& other : v.figures)
        if (other.playerHero && other.id != hero.id && other.knockedOut) down = &other;
    if (!down) return nullptr;
    const bool sound = hero.maxHealth > 0.0f && hero.health >= kBadlyHurt * hero.maxHealth;
    const bool enemyNear = std::any_of(v.figures.begin(), v.figures.end(), [&](const Figure& e) {
        return InTheFight(e) && !e.lying && std::fabs(e.position.x - hero.position.x) < kSafeX;
    });
    return sound || !enemyNear ? down : nullptr;
}

void PlaythroughDriver::Step(long frame) {
    Read(frame);
    if (outcome_ == Outcome::Playing) Watch(frame);
    // Game over with a retry left: once the screen has typed its words, confirm its first button, Retry,
    // which loads the level again from its checkpoint.
    if (outcome_ == Outcome::Playing && view_.gameState == "GAMEOVER" && retriesLeft_ > 0) {
        if (gameOverSince_ < 0) {
            gameOverSince_ = frame;
            for (auto& [id, keys] : sent_) Press(id, Keys{});
        }
        const long up = frame - gameOverSince_;
        if (up >= 120 && up % 60 == 0) Send("0 P0 tap Menu_Confirm\n");
        return;
    }
    if (gameOverSince_ >= 0) {
        gameOverSince_ = -1;
        --retriesLeft_;
        ++retries_;
        sent_.clear();  // the level is loaded again with every key up
        memory_.clear();
        viewPlay_.Forget();
        for (auto& strategy : strategies_) strategy->LevelBegunAgain();
    }
    if (outcome_ == Outcome::Playing) {
        if (view_.gameState == "LEVELCOMPLETE") outcome_ = Outcome::LevelComplete;
        // A level of its own ends by loading the scene after it straight from play, with no
        // level-complete screen: a level left while in play, for another scene, is done.
        if (!playedScene_.empty() && view_.scene != playedScene_ && playedState_ == "BEATEMUP")
            outcome_ = Outcome::LevelComplete;
        if (view_.gameState == "GAMEOVER") outcome_ = Outcome::GameOver;
        if (outcome_ != Outcome::Playing) endFrame_ = frame;
    }
    if (outcome_ != Outcome::Playing) {
        for (auto& [id, keys] : sent_) Press(id, Keys{});
        return;
    }
    playedScene_ = view_.scene;
    playedState_ = view_.gameState;
    SkipCutscene(frame);
    // A card explains a move and waits for a key held once it has been up a while: the player reads it,
    // then holds the punch it teaches until the card goes. The hero-switch card goes only once the player
    // has taken over the other hero: he presses the switch button it names, anew every other frame.
    if (view_.hudCard) {
        Keys hold;
        if (view_.cardAsksSwitch) hold.switchHero = (frame % 2) == 0;
        else hold.attack0 = true;
        for (const SeatInView& seat : SeatsInView(view_)) {
            Memory(seat.playerId).doing =
                view_.cardAsksSwitch ? "answer the hero-switch card" : "hold the punch until the card goes";
            Press(seat.playerId, hold);
        }
        return;
    }
    fromTheView_ = PlaysFromTheView(view_.scene);
    // Either play reads the view: a strategy may play its set piece from it.
    const zot::PlayerView& view = view_;
    const std::vector<SeatInView> seats = SeatsInView(view);
    byStrategy_.clear();
    for (const Seat& seat : situation_.seats) {
        Keys keys;
        PlaythroughStrategy* chosen = nullptr;
        // A partner to get up goes before the level's own business: the general play revives him. So does
        // the heavy hero's scrum, which only the taps the general play gives it ends, and the guard against
        // a blow about to land from a summoner his fight keeps on his feet, or one that would take a large
        // share of his health.
        // A hero between two foes steps out from between them first, whichever play has his seat: a guard
        // there stops the blows of one of them only.
        const Figure* hero = SeatHero(seats, seat);
        // ... unless a set piece's own play gets him up, where its crowd would keep the general play from it.
        const bool partnerDown = hero && PartnerDown(view, *hero, seat.playerId, frame) &&
                                 std::none_of(strategies_.begin(), strategies_.end(),
                                              [&](const auto& s) { return s->GetsThePartnerUp(situation_, seat); });
        const bool unclaimed = !hero || (!partnerDown && !hero->dugIn);
        if (unclaimed && viewPlay_.StepOutFromBetween(view, seat.playerId, frame, keys)) {
            Memory(seat.playerId).doing = viewPlay_.Doing(seat.playerId);
            Press(seat.playerId, keys);
            continue;
        }
        if (unclaimed && !(hero && HardBlowComing(view, *hero)))
            for (auto& s : strategies_)
                if (s->Applies(situation_)) {
                    if (s->TakesSeat(situation_, seat)) chosen = s.get();
                    break;
                }
        if (chosen) {
            chosen->Decide(situation_, seat, rng_, keys);
            Memory(seat.playerId).doing = "the " + chosen->name() + " strategy's play";
            byStrategy_.insert(seat.playerId);
        } else if (fromTheView_) {
            viewPlay_.Decide(view, seat.playerId, frame, keys);
        } else {
            DecideGeneral(situation_, seat, keys);
        }
        Press(seat.playerId, keys);
    }
}

// ---- the general play ----

namespace {

// A blow that is never traded (a heavy one's, or a summoner's whom his fight keeps on his feet) can land on
// the hero where he stands.
const Fighter* HardBlowAt(const Situation& s, const Fighter& hero) {
    const float body = hero.character && hero.character->stats ? hero.character->stats->radius : 0.0f;
    const auto heavy = std::find_if(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
        return BlowCanLand(e, hero.position, body) && (Heavy(e) || e.undying || Crushing(e, hero));
    });
    return heavy != s.enemies.end() && !hero.carrying ? &*heavy : nullptr;
}

// The heavy hero's guard stops only the blows of a striker who faces him (their facings opposed, however
// they stand): facing the way the striker faces, he guards with the stick tapped against it, which turns
// him about in the guard as well as out of it. The agile hero's guard is a dodge, whichever way he faces;
// a stick held in it would make it a roll.
float TurnToTheStriker(const Fighter& hero, const Fighter& striker, bool agile) {
    const float against = -striker.facing;
    return agile || hero.facing == against ? 0.0f : against * 0.5f;
}

// Whether the hero's way points more in depth than a blow along the street allows: his last steps went up
// or down the street.
bool FacesInDepth(const Fighter& hero) {
    if (!hero.character) return false;
    const eng::Vec3 way = hero.character->direction();
    return std::fabs(way.z) > 0.3f * std::fabs(way.x);
}

// A blow that knocks the hero back and can land where he stands, swung by the enemy he is walking up to
// strike (`target`), whom he faces (a guard holds off blows from the front) and is short of striking
// distance of: one he would walk into.
const Fighter* KnockBackBlowAt(const Situation& s, const Fighter& hero, const zot::Character* target) {
    const float body = hero.character && hero.character->stats ? hero.character->stats->radius : 0.0f;
    const auto blow = std::find_if(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
        const bool inStrikingDistance = std::fabs(e.position.x - hero.position.x) < kStrikeX + 2.0f * kStrikeSlackX &&
                                        std::fabs(e.position.z - hero.position.z) < kStrikeSlackZ * 1.5f;
        return e.character == target && hero.facing == Sign(e.position.x - hero.position.x) && !inStrikingDistance &&
               BlowCanLand(e, hero.position, body) && KnocksBack(e);
    });
    if (!target || blow == s.enemies.end() || hero.carrying) return nullptr;
    // Among others close about him a guard facing one of them only holds off his man's blows.
    const bool crowded = std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
        return e.character != target && !e.Down() && !Has(e.state, "STUNNED") &&
               std::hypot(e.position.x - hero.position.x, e.position.z - hero.position.z) < kDangerX;
    });
    return crowded ? nullptr : &*blow;
}

}  // namespace

// The partner to get up, as PartnerDown finds him, for the old general play from its own situation.
const Fighter* PlaythroughDriver::PartnerToRevive(const Situation& s, const Seat& seat) {
    const Fighter& hero = seat.hero;
    if (Helpless(hero) || s.frame < Memory(seat.playerId).reviveGivenUpUntil) return nullptr;
    const Fighter* down = nullptr;
    for (const Fighter& other : s.heroes)
        if (other.character != hero.character && other.health <= 0.0f && Has(other.state, "STUNNED_PLAYER"))
            down = &other;
    if (!down) return nullptr;
    const bool sound = hero.maxHealth > 0.0f && hero.health >= kBadlyHurt * hero.maxHealth;
    const bool enemyNear = std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
        return !Has(e.state, "STUNNED") && std::fabs(e.position.x - hero.position.x) < kSafeX;
    });
    return sound || !enemyNear ? down : nullptr;
}

void PlaythroughDriver::DecideGeneral(const Situation& s, const Seat& seat, Keys& keys) {
    SeatMemory& m = Memory(seat.playerId);
    const Fighter& hero = seat.hero;
    const long f = s.frame;
    const eng::Vec3 at = hero.position;

    // Held against a wall or a crowd: side-step in depth for a moment.
    if ((at - m.lastPosition).Length() > 0.05f) {
        m.lastPosition = at;
        m.stillSince = f;
    }
    // Reeling from a blow, a hero may strike back out of it: an attack press cuts his recovery short. With
    // an enemy at hand in front of him a player does, or the crowd's next blow lands before he is free and
    // keeps him reeling into the one after.
    if (const Fighter* atHand = Reeling(hero) && !hero.carrying ? EnemyAtHand(s, hero) : nullptr) {
        m.doing = "strike back out of a hit at " + atHand->name;
        m.planStart = -1;
        keys.attack0 = f % 4 < 2;
        return;
    }
    if (Helpless(hero)) {
        m.doing = "helpless (" + hero.state + ")";
        m.planStart = -1;
        return;
    }
    // Holding a block to drag (taken up by a press meant for something else, or left held by a level's
    // play): the general play never drags one, and while he holds it the hero neither strikes nor guards,
    // blows wearing him down. The grab button let go after a moment's hold lets go of the block.
    if (HoldsABlock(hero)) {
        m.doing = "let go of the block";
        m.planStart = -1;
        keys.grab = f % 40 < 20;
        return;
    }
    // In the scrum the prompt asks for taps of the block button: enough of them, let go, burst out. Held
    // or left alone, the scrum lasts while the enemies around him wear him down.
    if (InTheScrum(hero)) {
        m.doing = "tap out of the scrum";
        keys.block = f % 12 == 0;
        return;
    }
    // Pinned between two blockers, the heavy hero breaks free by hammering the buttons (the blows that
    // land meanwhile only slow it): a player mashes the first attack, and never leaves it to the blows.
    if (Has(hero.state, "BLOCKED_QUAB")) {
        m.doing = "hammer free of the blockers";
        m.planStart = -1;
        keys.attack0 = f % 4 < 2;
        return;
    }
    // Holding a foe on the blocked fist: the prompt asks for the punch that lands the counter.
    if (HoldsOnBlockedFist(hero)) {
        m.doing = "land the counter";
        keys.attack0 = f % 8 < 2;
        return;
    }

    // On a ladder: on up or down it, the way he took it, whatever goes on around him.
    if (Has(hero.state, "LADDER")) {
        m.doing = std::string("climb ") + (m.climbUp ? "up" : "down") + " the ladder";
        m.planStart = -1;
        keys.z = m.climbUp ? 1.0f : -1.0f;
        return;
    }

    // Walks towards (x, z); far along the street the stick is tapped twice and held, which runs.
    // True when the hero stands there already.
    auto walkTo = [&](float x, float z, float slackX, float slackZ) {
        const float dx = x - at.x, dz = z - at.z;
        if (std::fabs(dx) > slackX) keys.x = Clamp1(dx * 2.0f);
        if (std::fabs(dz) > slackZ) keys.z = Clamp1(dz * 2.0f);
        if (f < m.wiggleUntil) keys.z = m.wiggleZ;
        const bool pushing = keys.x != 0.0f || keys.z != 0.0f;
        if (pushing && f - m.stillSince > 40 && f >= m.wiggleUntil) {
            m.wiggleUntil = f + 30;
            m.wiggleZ = rng_.Chance(0.5f) ? 1.0f : -1.0f;
            m.stillSince = f;
        }
        const float runSide = Sign(dx);
        if (std::fabs(dx) > kRunFrom && (m.runStart < 0 || m.runSide != runSide)) {
            m.runStart = f;
            m.runSide = runSide;
        }
        if (std::fabs(dx) < kStrikeX) m.runStart = -1;
        if (m.runStart >= 0) {
            const long t = f - m.runStart;
            keys.x = (t >= 3 && t < 6) ? 0.0f : runSide;
            if (t >= 3 && t < 6) keys.z = 0.0f;
        }
        return !pushing;
    };

    // A heavy one's blow is never traded: the hero's blows do not knock him down, and each of his (on both
    // heroes at once) keeps a hero reeling into the next. Wherever the blow can still land, the hero breaks
    // off and guards until it has landed, then strikes while the heavy one is slow to recover. A press in
    // the middle of the hero's own blow would be lost: the guard goes up once that blow is over.
    const Fighter* heavy = HardBlowAt(s, hero);
    const zot::LevelManager* level = zot::LevelManager::exists() ? zot::LevelManager::instance() : nullptr;
    const bool agile = level && hero.character && level->orvanel.Get() == hero.character;
    // A summoner his fight keeps on his feet is no heavy one, nor one whose blows crush, but their blows
    // are as little worth trading: each is guarded. A guard comes down by itself (the agile hero's duck in a moment, the heavy hero's
    // after two seconds) and rises again only on a new press, so a guard that is down is pressed anew, the
    // button let go for a frame first.
    auto guard = [&](const std::string& doing, const Fighter& striker) {
        m.doing = doing;
        m.planStart = -1;
        const bool press = !Has(hero.state, "ATTACK") && (Has(hero.state, "BLOCK") || m.guardHeld != f - 1);
        keys.block = press;
        if (press) m.guardHeld = f;
        // Turned for a crushing blow only: a kept-up summoner whose blows hurt little is guarded as he comes.
        if (Crushing(striker, hero)) keys.x = TurnToTheStriker(hero, striker, agile);
    };
    if (heavy && !Heavy(*heavy)) {
        guard("guard against " + heavy->name, *heavy);
        return;
    }
    if (heavy) {
        // The agile hero's guard is a dodge he cannot let go of, as long as a heavy one's blow. A heavy one
        // who swings again as soon as his blow is over, at a hero short of where he strikes from, keeps him
        // dodging on that spot for good: the dodge is over only as the next blow begins. The blow after one
        // guarded from the same spot is met with the forward roll instead (the stick along the street),
        // which carries him through and past the heavy one, turns him about and strikes.
        if (f - m.heavyGuardLast > 1) {
            const bool chained = f - m.heavyGuardLast < kChainedBlowFrames && (at - m.heavyGuardAt).Length() < 0.2f;
            m.heavyRoll = agile && chained && !AtStrikingDistance(at, heavy->position);
            m.heavyGuardAt = at;
        }
        m.heavyGuardLast = f;
        m.doing = m.heavyRoll ? "roll through a heavy one's next blow" : "guard against a heavy blow";
        m.planStart = -1;
        keys.block = !Has(hero.state, "ATTACK");
        if (m.heavyRoll) keys.x = Sign(heavy->position.x - at.x);
        return;
    }

    // A plan under way runs to its end unless the hero is hurt out of it; what it is for was said as it was
    // made.
    if (m.planStart >= 0) {
        const int t = static_cast<int>(f - m.planStart);
        if (t >= m.plan.length) {
            m.planStart = -1;
            m.restUntil = f + 2 + rng_.Below(6);
        } else {
            for (const Plan::Press& p : m.plan.presses) {
                if (t < p.at || t >= p.at + p.frames) continue;
                keys.attack0 |= p.attack0;
                keys.attack1 |= p.attack1;
                keys.grab |= p.grab;
            }
            return;
        }
    }

    // A blow that knocks him back sets the hero down short of striking distance and still inside its reach:
    // walking back in to strike his man meets the next one as it lands. From short of striking distance he
    // does not walk into such a blow winding up where it can land on him, but guards it, and walks in once it
    // is over. In a crowd there is always such a blow about: only his own man's is waited out so.
    if (const Fighter* blow = KnockBackBlowAt(s, hero, m.target)) {
        guard("guard against " + blow->name + "'s knock-back blow", *blow);
        return;
    }

    // An enemy starting a blow near the hero and facing it: block it now and then, or step out of its
    // way; most of the time the hero hits first, which breaks the blows of all but the heavy ones.
    const Fighter* threat = nullptr;
    for (const Fighter& e : s.enemies) {
        const float dx = at.x - e.position.x;
        if (!e.Attacking() || std::fabs(dx) > kDangerX || std::fabs(at.z - e.position.z) > kDangerZ) continue;
        if (Sign(dx) != e.facing) continue;
        if (!threat || std::fabs(dx) < std::fabs(at.x - threat->position.x)) threat = &e;
    }
    if (threat && m.blockedFor != threat->character) {
        m.blockedFor = threat->character;
        const int pick = rng_.Below(100);
        if (pick < 25) {
            m.blockUntil = f + 16 + rng_.Below(12);
        } else if (pick < 35) {
            m.stepBackUntil = f + 10 + rng_.Below(8);
            m.stepBackX = Sign(at.x - threat->position.x);
        }
    }
    if (!threat) m.blockedFor = nullptr;
    if (f < m.blockUntil) {
        m.doing = "block";
        if (threat) m.doing += " " + threat->name;
        keys.block = true;
        return;
    }
    if (f < m.stepBackUntil) {
        m.doing = "step back from a blow";
        keys.x = m.stepBackX;
        return;
    }

    // Hurt: food in view first, unless the way to it proved blocked.
    if (hero.maxHealth > 0.0f && hero.health < kHungry * hero.maxHealth) {
        const Pickup* best = nullptr;
        for (const Pickup& p : s.pickups) {
            if (!p.food) continue;
            const bool givenUp = std::any_of(m.unreachable.begin(), m.unreachable.end(),
                                             [&](const eng::Vec3& u) { return (u - p.position).Length() < 0.3f; });
            if (!givenUp && (!best || (p.position - at).Length() < (best->position - at).Length())) best = &p;
        }
        if (best) {
            m.doing = "go for food at " + Where(best->position);
            const bool there =
                std::fabs(best->position.x - at.x) < kReachFood && std::fabs(best->position.z - at.z) < kReachFood;
            if (there || walkTo(best->position.x, best->position.z, kReachFood * 0.5f, kReachFood * 0.5f)) {
                keys.x = keys.z = 0.0f;
                if (f - m.lastGrab > 30) {
                    m.lastGrab = f;
                    keys.grab = true;
                }
            } else if (f - m.stillSince > 30) {
                m.unreachable.push_back(best->position);
            }
            return;
        }
    }

    // The partner down and out (and this hero sound, or no enemy on its feet near): beside him, press the
    // grab button again and again to get him up.
    if (const Fighter* down = PartnerToRevive(s, seat)) {
        m.doing = "revive " + down->name;
        const eng::Vec3 p = down->position;
        if (std::fabs(p.x - at.x) > kReviveReach || std::fabs(p.z - at.z) > kReviveReach) {
            // He may lie beyond where the fight lets the heroes go. A walk to him broken off (an enemy came
            // near) is begun anew, and timed from its own start: the hero who stood his ground meanwhile has
            // not been held still on his way.
            if (m.reviveWalkSince < 0 || m.reviveWalkLast != f - 1) m.reviveWalkSince = f;
            m.reviveWalkLast = f;
            if (f - std::max(m.stillSince, m.reviveWalkSince) > 40 || f - m.reviveWalkSince > 240) {
                m.reviveGivenUpUntil = f + 600;
                m.reviveWalkSince = -1;
            } else {
                walkTo(p.x + Sign(at.x - p.x) * 1.0f, p.z, 0.3f, 0.3f);
                return;
            }
        } else {
            m.reviveWalkSince = -1;
            keys.grab = (f / 3) % 2 == 0;
            return;
        }
    }

    // Badly hurt with a sounder partner still fighting: keep out of the enemies' reach and let him take
    // them on, blocking what comes near. With no enemy near the partner nobody is taking them on, and
    // waiting there would wait for good (a fight staged ahead waits for the heroes to walk on).
    const float share = hero.maxHealth > 0.0f ? hero.health / hero.maxHealth : 1.0f;
    const bool sounderPartnerFighting = std::any_of(s.heroes.begin(), s.heroes.end(), [&](const Fighter& other) {
        return other.character != hero.character && !Helpless(other) && other.maxHealth > 0.0f &&
               other.health / other.maxHealth > share + 0.25f &&
               std::any_of(s.enemies.begin(), s.enemies.end(),
                           [&](const Fighter& e) { return std::fabs(e.position.x - other.position.x) < kSafeX; });
    });
    if (share < kBadlyHurt && sounderPartnerFighting) {
        const Fighter* nearest = nullptr;
        for (const Fighter& e : s.enemies)
            if (!nearest || std::fabs(e.position.x - at.x) < std::fabs(nearest->position.x - at.x)) nearest = &e;
        m.doing = "keep away from " + nearest->name;
        if (std::fabs(nearest->position.x - at.x) < kKeepAway) {
            keys.x = Sign(at.x - nearest->position.x);
            if (f - m.stillSince > 20) keys.block = true;  // held against the edge of the fight
        }
        return;
    }

    // Something in the hands (a body, a crate): at the nearest enemy, or anywhere when none is left, the
    // grab button held throws it.
    if (!hero.carrying) m.carrySince = -1;
    else if (m.carrySince < 0) m.carrySince = f;
    if (hero.carrying && f - m.carrySince > kCarryFrames) {
        // The grab button takes up a body lying at his feet, with the free hand, before it throws what he
        // holds, and the next press throws the one just taken. One that gets up again is soon gone; a beaten
        // boss who stays down would be taken and thrown for ever, and the body held never come down: a
        // player steps clear of him first, for a moment.
        zot::CharacterInteractions* hands = hero.character ? hero.character->interactions.Get() : nullptr;
        auto* lying = hands && hands->HaveIAFreeHand() && hands->HaveISomePickableItemsAround()
                          ? dynamic_cast<zot::Character*>(hands->GetFirstPickableItem())
                          : nullptr;
        if (lying && !(lying->stats && lying->stats->dontStandUpAfterStun)) lying = nullptr;
        if (!lying) m.stepClearSince = -1;
        else if (m.stepClearSince < 0) m.stepClearSince = f;
        if (lying && f - m.stepClearSince < kStepClearFrames) {
            m.doing = "step clear of a body to throw";
            keys.x = Sign(at.x - lying->GetPosition().x);
            return;
        }
        const Fighter* nearest = nullptr;
        for (const Fighter& e : s.enemies)
            if (!nearest || std::fabs(e.position.x - at.x) < std::fabs(nearest->position.x - at.x)) nearest = &e;
        const float towards = nearest ? Sign(nearest->position.x - at.x) : hero.facing;
        m.doing = "throw what he carries" + (nearest ? " at " + nearest->name : std::string());
        if (hero.facing != towards) {
            keys.x = towards * 0.5f;
            return;
        }
        Plan plan;
        plan.presses.push_back({0, 8, false, false, true});
        plan.length = 20;
        m.plan = std::move(plan);
        m.planStart = f;
        m.carrySince = f + 60;  // the throw takes its time
        return;
    }

    // The enemy to fight: the one fought already while it stands, else the nearest, leaving the other
    // seat's target to it when there is a choice.
    const Fighter* target = nullptr;
    const bool anyOnTheFloor = std::any_of(s.enemies.begin(), s.enemies.end(), OnTheFloor);
    // One whom no blow harms yet is fought only when no one else is left to fight.
    const bool anyHarmed = std::any_of(s.enemies.begin(), s.enemies.end(), [](const Fighter& e) { return !e.spared; });
    const auto within = [&](const Fighter& e) { return (!anyOnTheFloor || OnTheFloor(e)) && !(e.spared && anyHarmed); };
    for (const Fighter& e : s.enemies)
        if (e.character == m.target && within(e)) target = &e;
    if (!target || !CrushesWithinReach(*target, hero))
        for (const Fighter& e : s.enemies)
            if (within(e) && CrushesWithinReach(e, hero)) {
                target = &e;
                m.target = e.character;
                break;
            }
    // One who stays down far longer than a knock-down lasts (a boss his fight keeps down) takes no harm
    // from being hit there: a player leaves him for those still on their feet until he is up again.
    auto knockedDown = [](const Fighter& e) { return Has(e.state, "STUNNED"); };
    const bool someoneStands =
        std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) { return !knockedDown(e); });
    if (!target || !knockedDown(*target)) m.targetLyingSince = -1;
    else if (m.targetLyingSince < 0) m.targetLyingSince = f;
    if (target && m.targetLyingSince >= 0 && f - m.targetLyingSince > kLyingFrames && someoneStands) {
        m.leftLying = target->character;
        m.targetLyingSince = -1;
        target = nullptr;
    }
    const bool leftStillDown = std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
        return e.character == m.leftLying && knockedDown(e);
    });
    if (!leftStillDown) m.leftLying = nullptr;
    if (!target) {
        float best = 1e9f;
        for (const Fighter& e : s.enemies) {
            if ((e.character == m.leftLying && someoneStands) || !within(e)) continue;
            float d = std::fabs(e.position.x - at.x) + 2.0f * std::fabs(e.position.z - at.z);
            for (const auto& [id, other] : memory_)
                if (id != seat.playerId && other && other->target == e.character && s.enemies.size() > 1) d += 6.0f;
            if (d < best) {
                best = d;
                target = &e;
            }
        }
        m.target = target ? target->character : nullptr;
    }
    if (target) {
        const eng::Vec3 e = target->position;
        const float side = Sign(at.x - e.x);
        const float reachX = std::fabs(e.x - at.x);
        // Held back (by the edge of the fight, by the crowd) the hero strikes from as far as its blows
        // carry.
        const float farthest = f - m.stillSince > 15 ? kLongestReach : kStrikeX + 2.0f * kStrikeSlackX;
        // Turning to face the enemy takes a step towards him: once at striking distance, that step keeps
        // the hero there, or stepping back and turning again would walk him on the spot for good.
        const float nearest =
            m.struckFrom == target->character ? kStrikeX - 2.0f * kStrikeSlackX : kStrikeX - kStrikeSlackX;
        const bool inReach = reachX > nearest && reachX < farthest && std::fabs(e.z - at.z) < kStrikeSlackZ * 1.5f;
        m.struckFrom = inReach ? target->character : nullptr;
        m.doing = (inReach ? "strike " : "walk up to strike ") + target->name;
        if (!inReach) {
            walkTo(e.x + StrikeSide(at, e, kStrikeX) * kStrikeX, e.z, kStrikeSlackX, kStrikeSlackZ);
            return;
        }
        // Face the enemy: a touch of the stick towards it. A hero whose last steps went in depth still faces
        // that way, and his blow goes with him (up the street it is the back jab, which lands behind him): he
        // is turned along the street first.
        if (hero.facing != -side || FacesInDepth(hero)) {
            keys.x = -side * 0.5f;
            return;
        }
        if (f < m.restUntil) return;
        // Mostly combos; a heavy blow now and then; a lying enemy is picked up to be thrown.
        Plan plan;
        const int pick = rng_.Below(100);
        const bool lying = Has(target->state, "STUNNED");
        if (lying && pick < 40) {
            plan.presses.push_back({0, 2, false, false, true});
            plan.length = 24;
        } else if (pick < 70) {
            const int hits = 3 + rng_.Below(2);
            for (int i = 0; i < hits; ++i) plan.presses.push_back({i * 8, 2, true, false, false});
            plan.length = hits * 8 + 4;
        } else if (pick < 85) {
            plan.presses.push_back({0, 3, false, true, false});
            plan.length = 30;
        } else {
            plan.presses.push_back({0, 2, true, false, false});
            plan.presses.push_back({8, 2, true, false, false});
            plan.presses.push_back({16, 3, false, true, false});
            plan.length = 40;
        }
        m.plan = std::move(plan);
        m.planStart = f;
        return;
    }
    m.target = nullptr;

    // Nothing to fight: on to where the level goes next.
    m.doing = "walk on";
    float goalX = at.x + 3.0f;
    float goalZ = 0.0f;
    std::optional<float> goalY;  // the height of a goal the level names
    if (auto* trigger = dynamic_cast<zot::LTrigger*>(s.item)) {
        const eng::Vec3 p = trigger->transform()->position();
        goalX = trigger->GoOnPassXLeft ? p.x - 1.5f : p.x + 1.5f;
        goalZ = p.z;
        goalY = p.y;
        m.doing = "walk on to trigger " + s.itemName + " at " + Where(p);
    } else if (s.item && (dynamic_cast<zot::LEnemyGroup*>(s.item) || dynamic_cast<zot::LMinigame*>(s.item))) {
        // A fight whose enemies are not in view yet: to where it is staged.
        const eng::Vec3 p = s.item->transform()->position();
        goalX = p.x;
        goalZ = 0.0f;
        goalY = p.y;
        m.doing = "walk on to where " + s.itemName + " is staged, " + Where(p);
    } else if (dynamic_cast<zot::LCutscene*>(s.item)) {
        m.doing = "watch the cutscene " + s.itemName;
        return;
    }
    // No walking there from here: up or down the ladder on the way, from the end it starts at.
    if (const auto way = goalY ? LadderOnTheWay(at, {goalX, *goalY, goalZ}) : std::nullopt) {
        m.doing = "take the ladder " + way->ladder->gameObject()->name() + (way->up ? " up" : " down") + " from " +
                  Where(way->start) + " (" + m.doing + ")";
        m.climbUp = way->up;
        if (walkTo(way->start.x, way->start.z, 0.2f, 0.2f) && f - m.lastGrab > 30) {
            m.lastGrab = f;
            keys.grab = true;
        }
        return;
    }
    walkTo(goalX, goalZ, 0.3f, 0.3f);
}

std::string PlaythroughDriver::WhereItStands() const {
    const zot::PlayerView& v = view_;
    std::ostringstream out;
    if (!stallAccount_.empty()) out << stallAccount_ << "\n";
    out << "frame " << situation_.frame << ", scene \"" << v.scene << "\", game state \"" << v.gameState
        << "\", level item \"" << v.levelItem << "\"";
    if (!v.fight.empty())
        out << "; fight \"" << v.fight << "\" with " << v.fightStanding.size() << " of its own enemies standing";
    std::vector<const Figure*> enemies;
    for (const Figure& e : v.figures)
        if (InTheFight(e)) enemies.push_back(&e);
    out << "; " << enemies.size() << " enemies in view";
    for (const Figure* e : enemies)
        out << " [" << e->name << " " << StateOf(*e) << " hp " << e->health << " at " << e->position.x << ","
            << e->position.z << " height " << e->position.y << "]";
    for (const zot::PlayerView::Prompt& p : v.prompts) out << "; prompt \"" << p.action << "\"";
    if (v.hudCard) out << "; a tutorial card is open";
    for (const zot::PlayerView::Pickup& p : v.pickups) out << "; food at " << p.position.x << "," << p.position.z;
    for (const Figure& h : HeroesInView(v))
        out << "; " << h.name << " " << StateOf(h) << " hp " << h.health << "/" << h.maxHealth << " at " << h.position.x
            << "," << h.position.z << " height " << h.position.y;
    for (const SeatInView& seat : SeatsInView(v)) out << "; player " << seat.playerId << " " << Doing(seat.playerId);
    return out.str();
}

}  // namespace playthrough
