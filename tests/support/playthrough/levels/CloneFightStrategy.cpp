// The clone fight played where fighting the nearest enemy is not enough: the black widow is beaten only by
// tying balloon bunches to her, which takes a bunch from a stand and a block of her kick face to face. A
// player without a bunch walks to the nearest stand and takes one; a player with one walks up in front of
// her, turns to her and holds block while she kicks; a man at his elbow he beats first, and a partner down he
// gets up, for the general play would strike at her and be drawn into her dance. Food when hurt is the
// general play's. In Druvex's phase blows on him are only pushes while either of his summoners stands: the
// general play leaves him be, a sound player with no man at his elbow goes for the nearest summoner in the
// fight and takes him up when he is down, and against that crowd a player eats early and blocks the heavy
// blows of Druvex and the summoners. The agile hero's lift of a man lying stunned ends with a slap that ends
// him, whatever his health: a summoner down near him he lifts before all else, and the heavy hero, beside
// him, leaves it to him; a man in the heavy hero's hands is thrown at the nearest summoner. In the siege, a
// man in the heavy hero's hands is thrown at a summoner waiting up on the mezzanine, one lying at his feet is
// taken up for it, and beside a player's partner, with nothing nearer to do, he waits for the siege's men at
// the floor's end below the summoner (or looks for one not yet seen); a summoner knocked down onto the floor
// is beaten there before Druvex comes in, in the siege, away from the widow and among the clones. Everything
// else, the rest of the siege, the clones and the men of Druvex's crowd, is the driver's general play. All of
// it is read from what a player sees: the figures and the fight's own show, and where the summoners were
// last seen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nav/Nav.h"
#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/ViewPlay.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;
using Balloons = View::BalloonFight;

constexpr int kSiegePhase = 0;
constexpr int kWidowPhase = 1;
constexpr int kClonePhase = 2;
constexpr int kDruvexPhase = 3;
constexpr float kSoundShare = 0.35f;  // below this share of his health a hero eats first
constexpr float kElbowX = 3.0f;       // a man this near is fought first
constexpr float kElbowZ = 1.5f;
constexpr float kStrikeAt = 1.2f;  // how far in front of an enemy the hero strikes from
constexpr float kArrive = 0.35f;
constexpr float kSpotX = 0.4f;  // how near the spot to strike a man from the hero must stand
constexpr float kSpotZ = 0.3f;
constexpr float kNearestStrike = 0.5f;  // nearer along the floor, his blows pass the man by
constexpr float kFaceOff = 2.5f;        // in front of her, inside the reach of her kick's block
constexpr float kEatBelow = 0.6f;       // among Druvex's crowd a hero eats below this share of his health
constexpr float kReachFood = 0.4f;
constexpr float kHeavyReachX = 3.5f;  // a heavy blow started this near is blocked
constexpr float kHeavyReachZ = 0.8f;
constexpr float kLiftNearX = 5.0f;  // a summoner lying this near the agile hero is lifted before all else
constexpr float kLiftNearZ = 2.0f;
constexpr float kApart = 7.0f;  // among Druvex's crowd a hero farther than this from his partner joins him
// Druvex's cane: its swing reaches this far in front of him along the floor and to either side in depth, a
// hero's body and a step counted. He swings again as soon as a swing is over, with a short wind-up.
constexpr float kCaneX = 3.8f;
constexpr float kCaneZ = 1.4f;
constexpr float kEdgeRoom = 1.5f;    // nearer the arena's end than this, a hero has no room to step back
constexpr float kCaneNear = 8.0f;    // Druvex this near a summoner along the floor comes round him to a hero
constexpr float kRoundHim = 1.3f;    // the step out of a man's line in depth to get round him
constexpr long kBetweenSwings = 20;  // frames from one swing of his to the next
constexpr long kCaneSpell = 240;     // meeting his cane this long on end, a hero fights for a while ...
constexpr long kCaneRest = 90;       // ... this long

constexpr float kOffTheFloor = 1.5f;  // farther than this from the floor, a summoner waits up on the mezzanine
constexpr float kToTheRail = 12.0f;   // a man carried this near the rail below a summoner is thrown at him
constexpr float kAnywhere = 1.0e6f;   // no limit on how far along the floor a summoner up there is gone for
constexpr float kLookBeyond = 30.0f;  // how far past the camera's stretch a hero looks for a summoner unseen
// The siege's piece of the boss bar is its time left: below this share the heroes leave the rail, for the
// widow comes in by it once the siege is over, and one standing in her way is caught in the barrier with her.
constexpr float kSiegeEnding = 0.15f;
constexpr float kTakeUpX = 4.0f;      // a man lying this near a hero in the siege is taken up ...
constexpr float kTakeUpZ = 1.5f;      // ... to be thrown at a summoner up there
constexpr float kFromTheRail = 0.5f;  // the hero throws from this far short of the floor's end
constexpr float kThrowFrom = 3.0f;    // among Druvex's crowd, a man is thrown at a summoner from this far
constexpr float kAtTheRail = 0.3f;
constexpr long kRailWalk = 180;        // frames a walk to the rail may come no nearer before the man is thrown
constexpr float kRailProgress = 0.2f;  // nearer by this much is progress

constexpr long kNoHarmFrames = 300;     // a summoner on the floor gone for this long with no harm done ...
constexpr long kLeaveFrames = 600;      // ... is left alone this long
constexpr float kWidowNear = 8.0f;      // a summoner this near her along the floor is left while she fights
constexpr float kWidowEatBelow = 0.5f;  // in her phase a hero without a bunch eats below this share
constexpr float kFightEatBelow = 0.5f;  // in the clones' phase, with an enemy near
constexpr float kLullEatBelow = 0.75f;  // with no enemy near, and between the phases
constexpr float kLullEnemyX = 5.0f;     // an enemy farther along the floor leaves time to eat
constexpr long kFoodWalkFrames = 360;   // food not reached in this long is left for a while
constexpr long kFoodGiveUpFrames = 900;
constexpr float kGuardDepth = 0.8f;
constexpr float kGuardFrom = 2.0f;   // how far in front of her the heavy hero takes his guard
constexpr long kLongestHold = 1200;  // frames a bunch is held for her kick before the man beside is beaten
constexpr float kTooClose = 0.9f;    // nearer along the floor, which way he faces her is a toss-up
constexpr float kDanceReach = 4.0f;  // a blow struck facing her from nearer draws her into her dance
constexpr float kDashLineZ = 2.2f;   // a clone's running attack takes heroes this near its line in depth
constexpr float kDashReachX = 10.0f;
constexpr float kSideStep = 2.8f;  // the step out of that line
constexpr float kFloorZ = 3.4f;    // the ballroom floor's depth either side of its middle

const Figure* FigureWithId(const View& v, std::uint64_t id) {
    if (id == 0) return nullptr;
    for (const Figure& f : v.figures)
        if (f.id == id) return &f;
    return nullptr;
}

// The figure on screen who is the fighter `e`: of those with his name, the one where he stands.
const Figure* FigureOf(const Situation& s, const Fighter& e) {
    const Figure* best = nullptr;
    if (!s.view) return nullptr;
    for (const Figure& f : s.view->figures)
        if (f.name == e.name &&
            (!best || (f.position - e.position).SqrLength() < (best->position - e.position).SqrLength()))
            best = &f;
    return best;
}

bool Among(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
    return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The fight as the view shows it; none outside it.
const Balloons* TheFight(const Situation& s) {
    return s.view && s.view->balloonFight.on ? &s.view->balloonFight : nullptr;
}

// The fighter on screen who is the figure `id`: the fight's named ones go by their names.
bool IsFigure(const Situation& s, std::uint64_t id, const Fighter& e) {
    const Figure* f = s.view ? FigureWithId(*s.view, id) : nullptr;
    return f && f->name == e.name;
}

bool IsAmong(const Situation& s, const std::vector<std::uint64_t>& ids, const Fighter& e) {
    return std::any_of(ids.begin(), ids.end(), [&](std::uint64_t id) { return IsFigure(s, id, e); });
}

// The seat's own hero among the view's figures.
const Figure* Me(const Situation& s, const Seat& seat) { return s.view ? SeatedHero(*s.view, seat) : nullptr; }
std::uint64_t MyId(const Situation& s, const Seat& seat) {
    const Figure* me = Me(s, seat);
    return me ? me->id : 0;
}

const Figure* Widow(const Situation& s) {
    const Balloons* f = TheFight(s);
    return f ? FigureWithId(*s.view, f->widow) : nullptr;
}

// Her phase after her entrance, while she stands in the fight (not floating off).
bool WidowFight(const Situation& s) {
    const Balloons* f = TheFight(s);
    return f && f->phase == kWidowPhase && !f->entrance && f->widow != 0 && !f->widowFlies;
}

// The hero's counter still holding her: it pins her where she stood, even when the bunch it tied carries
// her off, until the hero strikes.
bool HoldsWithTheCounter(const Situation& s, std::uint64_t hero) {
    const Balloons* f = TheFight(s);
    return f && Among(f->countering, hero);
}

bool InTheWidowPhase(const Situation& s) {
    const Balloons* f = TheFight(s);
    return f && f->phase == kWidowPhase;
}

// Within the stretch the camera's centre keeps to after the entrances (anywhere without one): the middle of
// the fight, not its ends, where the men come in and the summoners wait on the mezzanine.
bool InTheArena(const Balloons& f, const eng::Vec3& at) {
    return !f.arenaKnown || (at.x >= f.arenaMinX && at.x <= f.arenaMaxX);
}

bool InTheArena(const Situation& s, const eng::Vec3& at) {
    const Balloons* f = TheFight(s);
    return !f || InTheArena(*f, at);
}

// Druvex's phase after his entrance: his summoners still standing, and of them those in the middle of the
// fight. One waiting behind his crowd on the mezzanine comes down once it thins; walked up to there, he would
// leave the partner alone among the men.
std::vector<const Figure*> SummonersStanding(const View& v, bool inTheArenaOnly) {
    const Balloons& f = v.balloonFight;
    if (!f.on || f.phase != kDruvexPhase || f.entrance) return {};
    std::vector<const Figure*> out;
    for (std::uint64_t id : f.summoners)
        if (const Figure* c = FigureWithId(v, id); c && (!inTheArenaOnly || InTheArena(f, c->position)))
            out.push_back(c);
    return out;
}

bool ASummonerStands(const Situation& s) { return s.view && !SummonersStanding(*s.view, false).empty(); }

// Before Druvex's phase his summoners wait up on the mezzanine, off the floor, out of the heroes' reach. A man
// thrown at one from the floor's end below knocks him down off it, onto the floor, where he lies or stands
// with no will of his own until his master comes in, and is beaten there: each one beaten so is one fewer
// to go through Druvex's crowd for. The nearest of them, in view or where last seen (in the hero's line in
// depth first), and the spot at the floor's end below him to throw from, facing him.
struct ThrowAt {
    std::uint64_t summoner = 0;
    eng::Vec3 spot;
    float face = 1.0f;
};

// Where the summoners still standing were last seen up on the mezzanine, by figure: the camera keeps to the
// middle of the fight, and from its far end they are out of view, but a player knows where they wait.
using UpThere = std::map<std::uint64_t, eng::Vec3>;

// A summoner standing or lying this far from the floor below him: up on the mezzanine; none for one with no
// floor below him at all.
std::optional<float> OffTheFloor(const eng::Vec3& at) {
    const auto floor = eng::Nav::SamplePosition(at, 12.0f);
    if (!floor) return std::nullopt;
    return std::hypot(floor->position.x - at.x, floor->position.z - at.z);
}
std::optional<float> OffTheFloor(const Figure& c) { return OffTheFloor(c.position); }

ThrowAt SummonerUpThere(const Situation& s, const UpThere& seen, const eng::Vec3& at, float reach = kToTheRail) {
    ThrowAt best;
    const Balloons* f = TheFight(s);
    if (!f || f->phase >= kDruvexPhase || f->entrance) return best;
    float bestCost = std::numeric_limits<float>::max();
    for (std::uint64_t id : f->summoners) {
        // In view, as he is now; out of it, where he was seen up there last.
        const Figure* c = FigureWithId(*s.view, id);
        eng::Vec3 where;
        if (c && c->inView) {
            if (c->down || c->held) continue;
            where = c->position;
        } else if (const auto it = seen.find(id); it != seen.end()) {
            where = it->second;
        } else {
            continue;
        }
        const auto floor = eng::Nav::SamplePosition(where, 12.0f);
        if (!floor) continue;
        const eng::Vec3 edge = floor->position;
        if (OffTheFloor(where).value_or(0.0f) <= kOffTheFloor) continue;  // on the floor
        const float face = where.x < edge.x ? -1.0f : 1.0f;
        const eng::Vec3 spot{edge.x - face * kFromTheRail, edge.y, where.z};
        const auto onFloor = eng::Nav::SamplePosition(spot, 2.0f);
        const eng::Vec3 p = onFloor ? onFloor->position : spot;
        const float cost = std::fabs(p.x - at.x) + 2.0f * std::fabs(p.z - at.z);
        if (std::fabs(p.x - at.x) > reach || cost >= bestCost) continue;
        bestCost = cost;
        best = {id, p, face};
    }
    return best;
}

// Before Druvex's phase, the nearest summoner knocked down off the mezzanine onto the floor with health left:
// every blow he takes now is one fewer to strike among Druvex's crowd, where his master's cane keeps the
// heroes from him. A player beats him there and then, beside the men of the siege, the widow and the clones.
const Figure* SummonerOnTheFloor(const Situation& s, const eng::Vec3& at) {
    const Balloons* f = TheFight(s);
    if (!f || f->phase >= kDruvexPhase) return nullptr;
    const Figure* best = nullptr;
    for (std::uint64_t id : f->summoners) {
        const Figure* c = FigureWithId(*s.view, id);
        if (!c || !c->inView || c->held || c->invulnerable || c->health <= 0.0f) continue;
        if (OffTheFloor(*c).value_or(kOffTheFloor + 1.0f) > kOffTheFloor) continue;
        if (!best || std::fabs(c->position.x - at.x) < std::fabs(best->position.x - at.x)) best = c;
    }
    return best;
}

// Among Druvex's crowd, the side of a summoner away from Druvex when he stands near: there the summoner's
// body is between the hero and the cane, and Druvex must come round him to swing it. None with Druvex far
// off or down, or no room on that side.
std::optional<float> AwayFromTheCane(const Situation& s, const eng::Vec3& summoner) {
    const Balloons* f = TheFight(s);
    const Figure* d = f ? FigureWithId(*s.view, f->druvex) : nullptr;
    if (!d || d->down || std::fabs(d->position.x - summoner.x) > kCaneNear) return std::nullopt;
    const float side = summoner.x >= d->position.x ? 1.0f : -1.0f;
    if (eng::Nav::Raycast(summoner, {summoner.x + side * kStrikeAt, summoner.y, summoner.z}).blocked)
        return std::nullopt;
    return side;
}

// The side of him his back is to, where there is room to strike him from; none without.
std::optional<float> BehindHim(const Figure& e) {
    const float side = -e.facing;
    if (eng::Nav::Raycast(e.position, {e.position.x + side * kStrikeAt, e.position.y, e.position.z}).blocked)
        return std::nullopt;
    return side;
}

// The nearest summoner in the arena with health left. One whose bar is empty stands on only while men he
// called up stand: no blow takes more from him, and he falls once they are beaten, so they are the ones
// to go for (the general play's).
const Figure* SummonerToBeat(const Situation& s, const eng::Vec3& at) {
    const Figure* best = nullptr;
    if (!s.view) return nullptr;
    for (const Figure* c : SummonersStanding(*s.view, true)) {
        if (c->maxHealth > 0.0f && c->health <= 0.0f) continue;
        if (!best || std::fabs(c->position.x - at.x) < std::fabs(best->position.x - at.x)) best = c;
    }
    return best;
}

// The agile hero lifts a man lying stunned and finishes the lift with a slap that ends him, whatever his
// health; the heavy hero carries him, to throw. So a summoner knocked down is the agile hero's to lift.
bool Agile(const Fighter& hero) { return hero.name != "Quab"; }

// A summoner lying stunned near the hero, with health left: lifted now, before he is up again.
const Figure* SummonerLyingNear(const Situation& s, const eng::Vec3& at) {
    const Balloons* f = TheFight(s);
    if (!f || f->entrance) return nullptr;
    for (std::uint64_t id : f->summoners)
        if (const Figure* c = FigureWithId(*s.view, id); c && c->inView && c->lying && !c->held && c->health > 0.0f &&
                                                         std::fabs(c->position.x - at.x) < kLiftNearX &&
                                                         std::fabs(c->position.z - at.z) < kLiftNearZ)
            return c;
    return nullptr;
}

// A hero the computer drives is in the fight: the player beside him plays his own part, and leaves the
// partner's to him.
bool ComputerPartnerInTheFight(const Situation& s) {
    return s.view && std::any_of(s.view->figures.begin(), s.view->figures.end(),
                                 [](const Figure& f) { return f.playerHero && f.player < 0; });
}

// The agile hero, a player's, on his feet near the heavy one: a summoner the heavy hero knocks down is left
// to his lift. The computer's agile hero lifts what he will.
bool AgilePartnerNear(const Situation& s, const Fighter& hero) {
    if (ComputerPartnerInTheFight(s)) return false;
    return std::any_of(s.heroes.begin(), s.heroes.end(), [&](const Fighter& other) {
        return other.name != hero.name && Agile(other) && other.health > 0.0f &&
               std::fabs(other.position.x - hero.position.x) < kApart;
    });
}

bool DruvexStands(const Situation& s);

// Among Druvex's crowd, who a man the heavy hero takes up is thrown at: the nearest summoner, and once both
// are beaten, with two players, Druvex himself. A thrown man takes as much from him as a run of blows, and
// fells him, where each blow struck at him from in front of his cane costs one of its swings. Beside the
// computer partner, who strikes Druvex where he stands, the heavy hero strikes him too.
const Figure* ThrowTargetAmongTheCrowd(const Situation& s, const eng::Vec3& at) {
    const Balloons* f = TheFight(s);
    if (!f || f->phase != kDruvexPhase || f->entrance) return nullptr;
    if (const Figure* c = SummonerToBeat(s, at)) return c;
    if (ASummonerStands(s) || !DruvexStands(s) || ComputerPartnerInTheFight(s)) return nullptr;
    return FigureWithId(*s.view, f->druvex);
}

// Among Druvex's crowd, a man in the heavy hero's hands is thrown at the nearest summoner, or at Druvex once
// they are beaten, from a spot in his line: knocked down, the summoner is the agile hero's to lift. The spot
// on the hero's side of him, or on the other with no room there; none out of a carry's reach or for one
// already down.
std::optional<ThrowAt> ThrowAmongTheCrowd(const Situation& s, const Fighter& h) {
    const Balloons* f = TheFight(s);
    if (!f || f->phase != kDruvexPhase || f->entrance || Agile(h) || !h.carrying) return std::nullopt;
    const Figure* c = ThrowTargetAmongTheCrowd(s, h.position);
    if (!c || c->lying || std::fabs(c->position.x - h.position.x) > kToTheRail) return std::nullopt;
    for (const float side :
         {h.position.x < c->position.x ? -1.0f : 1.0f, h.position.x < c->position.x ? 1.0f : -1.0f}) {
        const eng::Vec3 spot{c->position.x + side * kThrowFrom, c->position.y, c->position.z};
        if (!eng::Nav::Raycast(c->position, spot).blocked) return ThrowAt{c->id, spot, -side};
    }
    return std::nullopt;
}

// Druvex or one of his summoners: the heaviest blows of his crowd.
bool HeavyOne(const Situation& s, const Fighter& e) {
    const Balloons* f = TheFight(s);
    return f && (IsFigure(s, f->druvex, e) || IsAmong(s, f->summoners, e));
}

// The nearest of the men who stand within reach of the hero, none of the fight's named ones.
const Fighter* ManAtTheElbow(const Situation& s, const eng::Vec3& at) {
    const Balloons* f = TheFight(s);
    const Fighter* best = nullptr;
    for (const Fighter& e : s.enemies) {
        const bool named = f && (IsFigure(s, f->widow, e) || HeavyOne(s, e));
        if (named || std::fabs(e.position.x - at.x) >= kElbowX || std::fabs(e.position.z - at.z) >= kElbowZ) continue;
        if (!best || std::fabs(e.position.x - at.x) < std::fabs(best->position.x - at.x)) best = &e;
    }
    return best;
}

const Fighter* PartnerDown(const Situation& s, const Fighter& hero) {
    for (const Fighter& other : s.heroes)
        if (other.name != hero.name && other.health <= 0.0f) return &other;
    return nullptr;
}

// The first bunch in the hero's hands: the one her kick ties.
const Balloons::Bunch* BunchInHand(const Situation& s, std::uint64_t hero) {
    const Balloons* f = TheFight(s);
    if (!f || hero == 0) return nullptr;
    for (const Balloons::Bunch& b : f->bunches)
        if (b.heldBy == hero) return &b;
    return nullptr;
}

// A bunch in hand with its balloons: one tied to her stays in the hand empty, and ties nothing again.
bool HoldsBunch(const Situation& s, std::uint64_t hero) {
    const Balloons::Bunch* bunch = BunchInHand(s, hero);
    return bunch && bunch->balloons > 0;
}

// The widow in the hero's hands: taken up as she lay, with the hand the bunch left free.
bool HoldsHer(const Situation& s, std::uint64_t hero) {
    const Balloons* f = TheFight(s);
    return f && hero != 0 && f->widowHeldBy == hero;
}

bool HoldsEmptyBunch(const Situation& s, std::uint64_t hero) {
    const Balloons::Bunch* bunch = BunchInHand(s, hero);
    return bunch && bunch->balloons == 0;
}

// The stand the hero stands at, lit: there the grab button starts its use before it lets go of anything
// held, and with both hands full the use gives him nothing.
const Balloons::Stand* StandAtHand(const Situation& s, std::uint64_t hero) {
    const Balloons* f = TheFight(s);
    if (!f) return nullptr;
    for (const Balloons::Stand& stand : f->stands)
        if (stand.lit && Among(stand.heroesAt, hero)) return &stand;
    return nullptr;
}

// Where a hero coming from `at` stands to use the stand.
eng::Vec3 UsePoint(const Balloons::Stand& stand, const eng::Vec3& at) {
    const eng::Vec3* best = nullptr;
    for (const eng::Vec3& p : stand.usePoints)
        if (!best || (p - at).SqrLength() < (*best - at).SqrLength()) best = &p;
    return best ? *best : at;
}

void Walk(const eng::Vec3& at, const eng::Vec3& to, Keys& keys, float arrive = kArrive) {
    const float dx = to.x - at.x, dz = to.z - at.z;
    keys.run = std::fabs(dx) > 4.0f;
    if (std::fabs(dx) > arrive) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
    if (std::fabs(dz) > arrive) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
}

// Her kick, in the moments it may still be blocked: her outline blinks.
bool Kicking(const Situation& s) {
    const Balloons* f = TheFight(s);
    return f && f->kickBlinks;
}

// In Druvex's phase, a hero below a sound share of his health with food in view: the nearest of it.
const Pickup* FoodAmongTheCrowd(const Situation& s, const Fighter& hero) {
    if (!ASummonerStands(s) || hero.maxHealth <= 0.0f || hero.health >= kEatBelow * hero.maxHealth) return nullptr;
    const Pickup* best = nullptr;
    for (const Pickup& p : s.pickups)
        if (p.food && InTheArena(s, p.position) &&
            (!best || (p.position - hero.position).Length() < (best->position - hero.position).Length()))
            best = &p;
    return best;
}

// In Druvex's phase, the blow of Druvex or a summoner coming at the hero from in front: theirs are the
// heaviest of the crowd's, and Druvex's cannot be answered with harm. A player blocks them.
const Fighter* HeavyBlowComing(const Situation& s, const Fighter& hero) {
    if (!ASummonerStands(s)) return nullptr;
    for (const Fighter& e : s.enemies) {
        const float dx = hero.position.x - e.position.x;
        if (e.Attacking() && std::fabs(dx) < kHeavyReachX && std::fabs(hero.position.z - e.position.z) < kHeavyReachZ &&
            (dx < 0.0f ? -1.0f : 1.0f) == e.facing && HeavyOne(s, e))
            return &e;
    }
    return nullptr;
}

// Druvex on his feet in his phase (after his entrance), facing the hero from within his cane's reach: a
// swing of it comes before any blow of the hero's lands, and the next one as soon as it is over. Reeling or
// down he swings at no one. From behind him, or beyond his reach, the hero is free to strike or go on.
const Figure* CaneAtHand(const Situation& s, const Figure& hero) {
    const Balloons* f = TheFight(s);
    if (!f || f->phase != kDruvexPhase || f->entrance) return nullptr;
    const Figure* d = FigureWithId(*s.view, f->druvex);
    if (!d || !d->inView || d->down || d->held || d->helpless || d->reeling) return nullptr;
    const float dx = hero.position.x - d->position.x;
    if (std::fabs(dx) > 0.3f && (dx < 0.0f ? -1.0f : 1.0f) != d->facing) return nullptr;  // his back to the hero
    if (std::fabs(dx) > kCaneX || std::fabs(hero.position.z - d->position.z) > kCaneZ) return nullptr;
    return d;
}

// Druvex in the fight until he is beaten: the strategy keeps the heroes from his cane to the end.
bool DruvexStands(const Situation& s) {
    const Balloons* f = TheFight(s);
    if (!f || f->phase != kDruvexPhase || f->entrance) return false;
    const Figure* d = FigureWithId(*s.view, f->druvex);
    return d && d->health > 0.0f;
}

// With his back this near an end of the arena, a hero stepping back from Druvex gets nowhere.
bool AtTheArenaEnd(const Situation& s, const eng::Vec3& at, float away) {
    const Balloons* f = TheFight(s);
    if (!f || !f->arenaKnown) return false;
    return away < 0.0f ? at.x - f->arenaMinX < kEdgeRoom : f->arenaMaxX - at.x < kEdgeRoom;
}

// In Druvex's phase, the other hero on his feet but far along the floor: apart, each would have half the
// crowd on him alone; a player fights beside his partner.
const Fighter* PartnerFarOff(const Situation& s, const Fighter& hero) {
    if (!ASummonerStands(s)) return nullptr;
    for (const Fighter& other : s.heroes)
        if (other.name != hero.name && other.health > 0.0f && std::fabs(other.position.x - hero.position.x) > kApart)
            return &other;
    return nullptr;
}

// The guard goes up on a press, not while the button is held: a hero who held it while he lay or reeled
// stands up with no guard. Out of the guard the button is pressed for two frames and let go for two; in it,
// held.
bool GuardKey(const Fighter& hero, long frame) {
    return hero.state.find("BLOCK") != std::string::npos || (frame / 2) % 2 == 0;
}

// In her phase, the clones' and the time between the phases the strategy does more than the top says. A
// bunch is lost to any blow struck with it in hand and to her kick when it knocks the hero down: with one he
// strikes no one, and the heavy hero, who answers her kick with his own block, waits for it behind his guard,
// which stops her other blows as well. One whose balloons she has is empty and ties nothing again: he lets it
// go for a fresh one. Hurt and without a bunch, he eats first. Between the phases, while she floats off and
// the clones or Druvex come in, a hero eats the food that lies about, and against the clones he steps out of
// the line of their running attacks; the rest of the clones' phase is the general play's.

// The fight's phase, -1 outside it.
int FightPhase(const Situation& s) {
    const Balloons* f = TheFight(s);
    return f ? f->phase : -1;
}

// The time between the fighting: the widow floating off, the clones' and Druvex's entrances.
bool BetweenThePhases(const Situation& s) {
    const Balloons* f = TheFight(s);
    if (!f) return false;
    if (f->phase == kClonePhase || f->phase == kDruvexPhase) return f->entrance;
    return f->phase == kWidowPhase && f->widow != 0 && f->widowFlies;
}

bool StandingEnemyNear(const Situation& s, const eng::Vec3& at, float reachX) {
    return std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
        return e.health > 0.0f && e.state.find("STUNNED") == std::string::npos &&
               std::fabs(e.position.x - at.x) < reachX;
    });
}

bool OnHisFeet(const Fighter& f) {
    return f.health > 0.0f && f.state.find("STUNNED") == std::string::npos &&
           f.state.find("HITTED") == std::string::npos && f.state.find("CUTSCENE") == std::string::npos;
}

// In the clones' phase, a clone facing the hero from along his line, running or dashing: the dash of its
// run takes a hero in front of it in its line.
const Fighter* DashComing(const Situation& s, const Fighter& hero) {
    const Balloons* f = TheFight(s);
    if (!f || f->phase != kClonePhase || !OnHisFeet(hero)) return nullptr;
    for (const Fighter& e : s.enemies) {
        const float dx = hero.position.x - e.position.x;
        if (std::fabs(dx) < kDashReachX && std::fabs(hero.position.z - e.position.z) < kDashLineZ &&
            (dx < 0.0f ? -1.0f : 1.0f) == e.facing && IsAmong(s, f->dashing, e))
            return &e;
    }
    return nullptr;
}

// In the siege with a summoner waiting up on the mezzanine within a carry of the heavy hero, or among
// Druvex's crowd with a summoner in the arena as near, the nearest of the men lying at his feet: taken up, he
// is thrown at that summoner (the agile hero's lift ends a man, and throws none). None while a man stands at
// his elbow: that one is fought first (the general play's).
const Figure* ManToTakeUp(const Situation& s, const UpThere& seen, const Seat& seat) {
    const Fighter& h = seat.hero;
    const Balloons* f = TheFight(s);
    if (!f || !OnHisFeet(h) || h.carrying || Agile(h)) return nullptr;
    if (f->phase == kSiegePhase) {
        if (!SummonerUpThere(s, seen, h.position).summoner) return nullptr;
    } else {
        const Figure* c = ThrowTargetAmongTheCrowd(s, h.position);
        if (!c || std::fabs(c->position.x - h.position.x) > kToTheRail) return nullptr;
    }
    const Figure* best = nullptr;
    for (const Figure& c : s.view->figures) {
        if (c.kind != View::Kind::ENEMY || !c.inView || c.held || c.health <= 0.0f) continue;
        if (Among(f->summoners, c.id) || c.id == f->widow || c.id == f->druvex || Among(f->clones, c.id)) continue;
        const float dx = std::fabs(c.position.x - h.position.x), dz = std::fabs(c.position.z - h.position.z);
        if (!c.down && dx < kElbowX && dz < kElbowZ) return nullptr;
        if (!c.down || dx > kTakeUpX || dz > kTakeUpZ) continue;
        if (!best || dx < std::fabs(best->position.x - h.position.x)) best = &c;
    }
    return best;
}

// In the siege with a summoner waiting up on the mezzanine, the spot below him at the floor's end, when the
// heavy hero has nothing nearer to do: no man at his elbow or at his feet, his partner on his feet, not hurt with
// food in view (those are the general play's). The siege's men come on to him there, and each one beaten
// there is taken up and thrown at the summoner from where he stands; beaten far from the rail, the man is
// gone before he is carried to it. Beside the computer partner, who keeps to his own fight and is not drawn
// to the rail, he fights by him instead.
std::optional<ThrowAt> RailToWaitAt(const Situation& s, const UpThere& seen, const Seat& seat) {
    const Fighter& h = seat.hero;
    const Balloons* f = TheFight(s);
    if (!f || f->phase != kSiegePhase || f->entrance || !OnHisFeet(h) || h.carrying || Agile(h)) return std::nullopt;
    if (ComputerPartnerInTheFight(s)) return std::nullopt;
    if (const View::BossBar& bar = s.view->boss; bar.visible && !bar.pieces.empty() && bar.pieces[0] < kSiegeEnding)
        return std::nullopt;
    if (PartnerDown(s, h) || ManAtTheElbow(s, h.position)) return std::nullopt;
    if (h.maxHealth > 0.0f && h.health < kWidowEatBelow * h.maxHealth &&
        std::any_of(s.pickups.begin(), s.pickups.end(), [](const Pickup& p) { return p.food; }))
        return std::nullopt;
    ThrowAt up = SummonerUpThere(s, seen, h.position, kAnywhere);
    if (!up.summoner) {
        // One of them never seen yet is out of view: he looks for him at the far end of the floor, past the
        // stretch the camera keeps to.
        const auto unseen = std::find_if(f->summoners.begin(), f->summoners.end(), [&](std::uint64_t id) {
            const Figure* c = FigureWithId(*s.view, id);
            return !seen.count(id) && !(c && c->inView);
        });
        if (unseen == f->summoners.end() || !f->arenaKnown) return std::nullopt;
        const float away = f->arenaMaxX - h.position.x > h.position.x - f->arenaMinX ? 1.0f : -1.0f;
        const float end = (away > 0.0f ? f->arenaMaxX : f->arenaMinX) + away * kLookBeyond;
        const eng::NavTrace floor = eng::Nav::Raycast(h.position, {end, h.position.y, h.position.z});
        up = {*unseen, floor.position - eng::Vec3{away * kFromTheRail, 0.0f, 0.0f}, away};
    }
    if (std::hypot(up.spot.x - h.position.x, up.spot.z - h.position.z) < kArrive * 2.0f) return std::nullopt;
    return up;
}

// The summoner on the floor the hero goes for before the rest of the phase: on his feet with nothing in his
// hands and no man at his elbow (those are the general play's); in her phase with no bunch in hand, which a
// blow would lose, and his partner on his feet.
// One the hero's blows have taken nothing from in a while is left alone for a time (`leftUntil`, by figure).
const Figure* SummonerToBeatFirst(const Situation& s, const Seat& seat,
                                  const std::map<std::uint64_t, long>& leftUntil) {
    const Fighter& h = seat.hero;
    if (!OnHisFeet(h) || h.carrying || ManAtTheElbow(s, h.position)) return nullptr;
    if (InTheWidowPhase(s) && (HoldsBunch(s, MyId(s, seat)) || PartnerDown(s, h))) return nullptr;
    const Figure* summoner = SummonerOnTheFloor(s, h.position);
    if (const auto left = summoner ? leftUntil.find(summoner->id) : leftUntil.end();
        left != leftUntil.end() && s.frame < left->second)
        return nullptr;
    const Figure* widow = WidowFight(s) ? Widow(s) : nullptr;
    if (summoner && widow && std::fabs(widow->position.x - summoner->position.x) < kWidowNear) return nullptr;
    return summoner;
}

class CloneFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "clone fight"; }

    // A card on screen stops play: the driver answers it.
    bool Applies(const Situation& s) const override {
        const Balloons* f = TheFight(s);
        if (!f || s.gameState != "BEATEMUP" || s.cardOpen) return false;
        if (WidowFight(s)) return true;
        if (InTheWidowPhase(s) && !f->countering.empty()) return true;
        if (ASummonerStands(s) || DruvexStands(s) || FightPhase(s) == kClonePhase || BetweenThePhases(s)) return true;
        if (std::any_of(s.seats.begin(), s.seats.end(), [&](const Seat& seat) {
                return SummonerToBeatFirst(s, seat, summonersLeft_) || ManToTakeUp(s, upThere_, seat) ||
                       RailToWaitAt(s, upThere_, seat);
            }))
            return true;
        return std::any_of(s.heroes.begin(), s.heroes.end(), [&](const Fighter& h) {
            return h.carrying && SummonerUpThere(s, upThere_, h.position).summoner;
        });
    }

    // A man at the hero's elbow, a partner down, one in his hands, or food in view when he is hurt, is the
    // general play's; so is all of Druvex's phase but a heavy blow to block, the food and the way to a
    // summoner.
    // Whose the seat is before Druvex's cane comes into it; none when the cane has the say.
    std::optional<bool> SeatBeforeTheCane(const Situation& s, const Seat& seat) const {
        const Fighter& h = seat.hero;
        const std::uint64_t me = MyId(s, seat);
        if (HoldsWithTheCounter(s, me)) return true;
        if (h.carrying && SummonerUpThere(s, upThere_, h.position).summoner) return true;
        if (ThrowAmongTheCrowd(s, h)) return true;
        if (DashComing(s, h) || FoodToEat(s, h, me)) return true;
        if (SummonerToBeatFirst(s, seat, summonersLeft_) || ManToTakeUp(s, upThere_, seat)) return true;
        if (RailToWaitAt(s, upThere_, seat)) return true;
        // Outside her phase and Druvex's the general play does the rest.
        if (FightPhase(s) == kSiegePhase || FightPhase(s) == kClonePhase || BetweenThePhases(s)) return false;
        const bool hurt = h.maxHealth > 0.0f && h.health < kSoundShare * h.maxHealth;
        if (hurt && !InTheWidowPhase(s) &&
            std::any_of(s.pickups.begin(), s.pickups.end(), [](const Pickup& p) { return p.food; }))
            return false;
        // In her phase the general play would strike at her and be drawn into her dance: the strategy
        // beats the man at the hero's elbow itself and gets a partner who is down up.
        if (InTheWidowPhase(s)) return true;
        if (h.carrying) return false;
        // Reeling, he strikes back out of it where he can: the general play's.
        if (h.state.find("HITTED") != std::string::npos) return false;
        return std::nullopt;
    }

    // The spells of meeting Druvex's cane, noted once a frame for each seat it has the say in.
    void Observe(const Situation& s) override {
        if (!TheFight(s) || s.gameState != "BEATEMUP" || s.cardOpen) return;
        NoteTheMezzanine(s);
        for (const Seat& seat : s.seats) {
            const Figure* me = Me(s, seat);
            if (me && !me->helpless && !SeatBeforeTheCane(s, seat)) NoteTheCane(s, seat.playerId, *me);
        }
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        if (const std::optional<bool> before = SeatBeforeTheCane(s, seat)) return *before;
        const Fighter& h = seat.hero;
        const bool hurt = h.maxHealth > 0.0f && h.health < kSoundShare * h.maxHealth;
        if (MeetsTheCaneNow(s, seat.playerId)) return true;
        // Druvex mortal: he is struck with plain blows. The general play remembers the blows that took
        // nothing from him while his summoners stood and would charge each one, his cane landing meanwhile.
        if (DruvexStands(s) && !ASummonerStands(s)) return !ManAtTheElbow(s, h.position) && !hurt;
        if (Agile(h) && OnHisFeet(h) && !h.carrying && SummonerLyingNear(s, h.position)) return true;
        if (HeavyBlowComing(s, h)) return true;
        // Among Druvex's crowd the blows come from every side: a player eats while there is food, long
        // before he is down to his last strength.
        if (FoodAmongTheCrowd(s, h)) return true;
        // A partner down is got up in the middle of it, for that crowd never clears from round him.
        if (PartnerDown(s, h)) return true;
        if (ManAtTheElbow(s, h.position)) return false;
        if (PartnerFarOff(s, h)) return true;
        return !hurt && SummonerToBeat(s, h.position);
    }

    // Among Druvex's crowd, a partner down left to the general play would lie there for good: it gets him
    // up only once no enemy stands near, and that crowd follows the heroes about. A hero on his feet with
    // nothing in his hands gets him up between the heavy blows he blocks.
    bool GetsThePartnerUp(const Situation& s, const Seat& seat) const override {
        const Fighter& h = seat.hero;
        return ASummonerStands(s) && PartnerDown(s, h) && OnHisFeet(h) && !h.carrying;
    }

    // Druvex takes no harm while a summoner of his stands: blows on him are wasted.
    bool Spares(const View& v, const Fighter& enemy) const override {
        if (SummonersStanding(v, false).empty()) return false;
        const Figure* druvex = FigureWithId(v, v.balloonFight.druvex);
        return druvex && druvex->name == enemy.name;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const std::uint64_t hero = MyId(s, seat);
        // Holding her with the counter: punch her out of it, or both would stand there for good.
        if (HoldsWithTheCounter(s, hero)) {
            keys.attack0 = (s.frame / 4) % 2 == 0;
            return;
        }
        const eng::Vec3 at = seat.hero.position;
        if (seat.hero.carrying) {
            ThrowAt up = SummonerUpThere(s, upThere_, at);
            if (const std::optional<ThrowAt> crowd = up.summoner ? std::nullopt : ThrowAmongTheCrowd(s, seat.hero))
                up = *crowd;
            if (up.summoner) {
                // To the floor's end below him with the man, turned to the mezzanine, and the throw; from
                // where he stands once the walk there has come no nearer for a while (something in the way
                // at the rail), or he would carry the man against it for good, and the siege, which waits
                // for its last man, with him. Among Druvex's crowd, to the spot in the summoner's line.
                RailWalk& walk = railWalks_[seat.playerId];
                const float far = std::hypot(up.spot.x - at.x, up.spot.z - at.z);
                if (walk.last != s.frame - 1 || far < walk.nearest - kRailProgress) {
                    walk.since = s.frame;
                    walk.nearest = far;
                }
                walk.last = s.frame;
                const bool stuck = s.frame - walk.since > kRailWalk;
                if (!stuck && !Toward(at, up.spot, keys, kAtTheRail)) return;
                if (seat.hero.facing != up.face) keys.x = up.face * 0.5f;
                else keys.grab = (s.frame / 10) % 2 == 0;
                return;
            }
        }
        if (const Figure* man = ManToTakeUp(s, upThere_, seat)) {
            GoFor(s, man->position, true, seat, keys, true);
            return;
        }
        if (const Figure* me = Me(s, seat); me && MeetsTheCaneNow(s, seat.playerId)) {
            if (const Figure* d = CaneAtHand(s, *me)) {
                MeetTheCane(s, *me, *d, keys);
                return;
            }
        }
        if (DruvexStands(s) && !ASummonerStands(s)) {
            const Balloons* f = TheFight(s);
            // From behind him: his cane swings at the one he faces.
            if (const Figure* d = f ? FigureWithId(*s.view, f->druvex) : nullptr)
                GoFor(s, d->position, false, seat, keys, false, BehindHim(*d));
            return;
        }
        if (const Figure* lying = Agile(seat.hero) && !seat.hero.carrying ? SummonerLyingNear(s, at) : nullptr) {
            GoFor(s, lying->position, true, seat, keys, true);
            return;
        }
        if (const Fighter* blow = HeavyBlowComing(s, seat.hero)) {
            // Block. The heavy hero's guard stops only what comes at his face: with his back to the blow
            // it comes down and a touch of the stick toward the striker turns him, for no stick turns him
            // in it. The agile hero's is a dodge, which the stick would make a roll.
            const Figure* me = Me(s, seat);
            const Figure* striker = FigureOf(s, *blow);
            if (seat.hero.name == "Quab" && me && striker && TurnsToTheBlow(*s.view, *me, *striker)) {
                keys.x = -striker->facing * 0.5f;
                return;
            }
            keys.block = GuardKey(seat.hero, s.frame);
            return;
        }
        if (const Pickup* food = FoodAmongTheCrowd(s, seat.hero)) {
            if (Toward(at, food->position, keys, kReachFood)) keys.grab = (s.frame / 4) % 2 == 0;
            return;
        }
        if (const Fighter* down = ASummonerStands(s) ? PartnerDown(s, seat.hero) : nullptr) {
            GetUp(s, at, *down, keys);
            return;
        }
        if (const Fighter* partner = PartnerFarOff(s, seat.hero)) {
            Walk(at, partner->position, keys);
            return;
        }
        if (const Fighter* dash = DashComing(s, seat.hero)) {
            StepOutOfTheLine(at, dash->position, keys);
            return;
        }
        if (const Pickup* food = FoodToEat(s, seat.hero, hero)) {
            Eat(s, seat, *food, keys);
            return;
        }
        if (const Figure* summoner = SummonerToBeatFirst(s, seat, summonersLeft_)) {
            // Blows that take nothing from him (a body in the way, he out of their reach) leave him for a
            // while: meanwhile the men, whom the phase waits for, are the general play's.
            Beating& b = beatings_[seat.playerId];
            if (b.summoner != summoner->id || b.last != s.frame - 1 || summoner->health < b.health) {
                b.summoner = summoner->id;
                b.since = s.frame;
                b.health = summoner->health;
            }
            b.last = s.frame;
            if (s.frame - b.since > kNoHarmFrames) {
                summonersLeft_[summoner->id] = s.frame + kLeaveFrames;
                b.summoner = 0;
            }
            GoFor(s, summoner->position, summoner->lying, seat, keys, Agile(seat.hero));
            return;
        }
        if (const std::optional<ThrowAt> rail = RailToWaitAt(s, upThere_, seat)) {
            Toward(at, rail->spot, keys, kArrive);
            return;
        }
        if (!InTheWidowPhase(s)) {
            if (const Figure* summoner = SummonerToBeat(s, at))
                GoFor(s, summoner->position, summoner->lying, seat, keys, Agile(seat.hero),
                      AwayFromTheCane(s, summoner->position));
            return;
        }
        // A blow struck with a bunch in hand loses it, and one struck facing her from near draws her into
        // her dance: the man is fought only without a bunch, and not with her beyond him. With the partner
        // down the bunch goes before him: a man at the hero's elbow stands between them, or comes between
        // them as the hero kneels, and would keep him from his partner for good.
        const bool partnerDown = PartnerDown(s, seat.hero) != nullptr;
        // A bunch held long with no kick of hers to tie it: the man beside him keeps him reeling (and her
        // from him) for good. A player gives the bunch up and beats the man; a fresh one is fetched.
        const auto held = lastWithoutBunch_.try_emplace(seat.playerId, s.frame).first;
        if (!HoldsBunch(s, hero)) held->second = s.frame;
        const bool heldLong = s.frame - held->second > kLongestHold;
        if (const Fighter* man = ManAtTheElbow(s, at);
            man && (((!HoldsBunch(s, hero) || partnerDown) && !WidowBeyond(s, at, man->position)) || heldLong)) {
            GoFor(s, man->position, man->state.find("STUNNED") != std::string::npos, seat, keys);
            return;
        }
        if (const Fighter* down = PartnerDown(s, seat.hero)) {
            GetUp(s, at, *down, keys);
            return;
        }
        const Figure* widow = WidowFight(s) ? Widow(s) : nullptr;
        if (!hero || !widow) return;
        // Held up, she hangs at his back whichever way he turns, and he would turn to face her for good:
        // he throws her down, fresh presses of the grab button. Beside a stand the button would use the
        // stand, over and over, with her still in his hands: he steps off it first, away from it in depth.
        if (HoldsHer(s, hero)) {
            if (const Balloons::Stand* stand = StandAtHand(s, hero)) keys.z = stand->position.z > at.z ? -1.0f : 1.0f;
            else keys.grab = (s.frame / 10) % 2 == 0;
            return;
        }
        // Its balloons tied to her, the empty bunch is let go (thrown down) for a fresh one from a stand. Her
        // kick ties the first bunch in his hands: one fresh from a stand in the other hand ties nothing while
        // the empty one is kept. Beside a stand the button uses the stand instead: he steps off it first, away
        // from it in depth.
        if (HoldsEmptyBunch(s, hero)) {
            if (const Balloons::Stand* stand = StandAtHand(s, hero)) keys.z = stand->position.z > at.z ? -1.0f : 1.0f;
            else keys.grab = (s.frame / 10) % 2 == 0;
            return;
        }
        if (!HoldsBunch(s, hero)) {
            const Balloons::Stand* stand = StandToTakeFrom(*TheFight(s), at, widow->position);
            if (!stand) return;
            const eng::Vec3 to = UsePoint(*stand, at);
            Walk(at, to, keys);
            // A fresh press each time: the stand may be busy with the other hero.
            if (std::hypot(to.x - at.x, to.z - at.z) < 1.5f) keys.grab = (s.frame / 4) % 2 == 0;
            return;
        }
        const eng::Vec3 w = widow->position;
        const float dx = w.x - at.x;
        const float side = dx < 0.0f ? 1.0f : -1.0f;  // the side of her the hero is on
        // Close in on whichever side she is and wait there for her kick: she comes for a hero who stands.
        // Walked to a spot in front of her in her line, not to her: on top of her, or off her line, he
        // would take her kick without the chance to block it.
        if (std::hypot(dx, w.z - at.z) > kFaceOff || std::fabs(w.z - at.z) > kGuardDepth) {
            Walk(at, {w.x + side * kGuardFrom, 0.0f, w.z}, keys, 0.2f);
            return;
        }
        if (std::fabs(dx) < kTooClose) {
            keys.x = side;
            return;
        }
        // Facing her: a tap of the stick toward her (the guard let go, for he turns only out of it).
        if (seat.hero.facing * dx < 0.0f) {
            keys.x = -side * 0.5f;
            return;
        }
        // The heavy hero's guard stops all her blows from in front and, against her kick, ties his bunch:
        // held. The agile hero's block is a dodge: pressed while she kicks.
        keys.block = seat.hero.name == "Quab" || Kicking(s);
    }

private:
    // Beside the partner down, fresh presses of the grab button: each one tells, and the help leaks away soon.
    static void GetUp(const Situation& s, const eng::Vec3& at, const Fighter& down, Keys& keys) {
        const eng::Vec3 p = down.position;
        if (Toward(at, {p.x + (at.x < p.x ? -1.0f : 1.0f), 0.0f, p.z}, keys, 0.6f)) keys.grab = (s.frame / 3) % 2 == 0;
    }

    // The summoners seen up on the mezzanine, where last seen; one seen on the floor, or beaten, is no longer
    // up there.
    void NoteTheMezzanine(const Situation& s) {
        const Balloons& f = *TheFight(s);
        for (auto it = upThere_.begin(); it != upThere_.end();)
            it = Among(f.summoners, it->first) ? std::next(it) : upThere_.erase(it);
        for (std::uint64_t id : f.summoners) {
            const Figure* c = FigureWithId(*s.view, id);
            if (!c || !c->inView) continue;
            if (OffTheFloor(*c).value_or(0.0f) > kOffTheFloor) upThere_[id] = c->position;
            else upThere_.erase(id);
        }
    }
    UpThere upThere_;

    // Druvex's cane at the hero's face, to be met as a player would. His swing comes before any blow of the
    // hero's lands, and the next as soon as one is over. The heavy hero's guard stops it from in front: he
    // guards while a swing winds up or is live, and keeps the guard up between two swings, for let go, it
    // would not be up again before the next. The agile hero's dodge does not stop it: he keeps out of its
    // reach in front of Druvex, stepping back along the floor (but not with his back to the arena's end),
    // and strikes him from behind. Either gives up after a long spell of it and fights for a while: with
    // his partner down, Druvex would keep him at it for good.
    void NoteTheCane(const Situation& s, int player, const Figure& hero) {
        CaneSpell& spell = caneSpells_[player];
        const Figure* d = hero.carrying || hero.down ? nullptr : CaneAtHand(s, hero);
        if (!d) {
            spell.since = -1;
            return;
        }
        const bool underWay = d->blow == View::Blow::WINDING_UP || (d->blow == View::Blow::LIVE && !d->blowLanded);
        if (underWay) spell.swingSeen = s.frame;
        bool meets = false;
        if (GuardsTheCane(s, hero)) {
            meets = underWay ||
                    (hero.state.find("BLOCK") != std::string::npos && s.frame - spell.swingSeen <= kBetweenSwings);
        } else {
            const float away = hero.position.x < d->position.x ? -1.0f : 1.0f;
            meets = !AtTheArenaEnd(s, hero.position, away);
        }
        if (s.frame < spell.restUntil) return;
        if (!meets) {
            spell.since = -1;
            return;
        }
        if (spell.since < 0 || s.frame - spell.last > 1) spell.since = s.frame;
        spell.last = s.frame;
        if (s.frame - spell.since > kCaneSpell) {
            spell.restUntil = s.frame + kCaneRest;
            spell.since = -1;
            return;
        }
        spell.meets = s.frame;
    }
    bool MeetsTheCaneNow(const Situation& s, int player) const {
        const auto it = caneSpells_.find(player);
        return it != caneSpells_.end() && it->second.meets == s.frame;
    }

    // The heavy hero turns to face the cane (the guard let go, for no stick turns him in it), then guards;
    // the agile hero steps back, out of its reach.
    // Once Druvex is mortal, beside the computer partner the heavy hero too steps back: his guard holds the
    // cane off but strikes no blow, while Druvex, following the one who steps back, turns his back to the
    // partner, who strikes him.
    static bool GuardsTheCane(const Situation& s, const Figure& hero) {
        return hero.name == "Quab" && (ASummonerStands(s) || !ComputerPartnerInTheFight(s));
    }
    static void MeetTheCane(const Situation& s, const Figure& hero, const Figure& d, Keys& keys) {
        if (GuardsTheCane(s, hero)) {
            if (hero.facing == d.facing && std::fabs(hero.position.x - d.position.x) > 0.3f) {
                keys.x = -d.facing * 0.5f;
                return;
            }
            keys.block = hero.state.find("BLOCK") != std::string::npos || (s.frame / 2) % 2 == 0;
            return;
        }
        keys.x = hero.position.x < d.position.x ? -1.0f : 1.0f;
        keys.run = true;
    }

    struct CaneSpell {
        long since = -1;      // the frame the spell of meeting his cane began
        long last = -1;       // the last frame of it
        long swingSeen = -1;  // the last frame a swing of his was winding up or live
        long restUntil = -1;  // after a long spell, the frame he meets it again from
        long meets = -1;      // the last frame the hero met it
    };
    std::map<int, CaneSpell> caneSpells_;  // per player

    struct RailWalk {
        long since = -1;       // the frame the walk last came nearer
        long last = -1;        // the last frame of it
        float nearest = 0.0f;  // the nearest it came to the spot, then
    };
    std::map<int, RailWalk> railWalks_;  // per player, the walk to the rail with a man to throw

    struct Beating {
        std::uint64_t summoner = 0;  // the summoner on the floor gone for
        long since = -1;             // the frame his health last fell, or the hero first went for him
        long last = -1;              // the last frame the hero went for him
        float health = 0.0f;         // his health then
    };
    std::map<int, Beating> beatings_;              // per player
    std::map<std::uint64_t, long> summonersLeft_;  // summoners on the floor left alone until the frame

    struct FoodWalk {
        eng::Vec3 to;
        long since = -1;  // the frame the walk to it began
        long last = -1;   // the frame it was last walked to
    };
    std::vector<std::pair<eng::Vec3, long>> foodLeftUntil_;  // food not reached, left until the frame
    std::vector<std::pair<int, FoodWalk>> foodWalks_;        // per player, the food walked to
    std::map<int, long> lastWithoutBunch_;                   // per player, the last frame with no bunch in hand

    bool FoodLeft(const eng::Vec3& at, long frame) const {
        return std::any_of(foodLeftUntil_.begin(), foodLeftUntil_.end(),
                           [&](const auto& left) { return frame < left.second && (left.first - at).Length() < 0.3f; });
    }

    // Food in view the hero should eat now: in her phase without a bunch (one in hand is tied first) below
    // half his health; against the clones below half, or below three quarters with no enemy near; between the
    // phases below three quarters. Druvex's own phase keeps its rules.
    const Pickup* FoodToEat(const Situation& s, const Fighter& hero, std::uint64_t heroId) const {
        if (hero.maxHealth <= 0.0f || !OnHisFeet(hero) || hero.carrying) return nullptr;
        const int phase = FightPhase(s);
        float below = 0.0f;
        if (BetweenThePhases(s)) below = kLullEatBelow;
        else if (phase == kWidowPhase) below = HoldsBunch(s, heroId) ? 0.0f : kWidowEatBelow;
        else if (phase == kClonePhase)
            below = StandingEnemyNear(s, hero.position, kLullEnemyX) ? kFightEatBelow : kLullEatBelow;
        if (hero.health >= below * hero.maxHealth) return nullptr;
        const Pickup* best = nullptr;
        for (const Pickup& p : s.pickups)
            if (p.food && !FoodLeft(p.position, s.frame) &&
                (!best || (p.position - hero.position).Length() < (best->position - hero.position).Length()))
                best = &p;
        return best;
    }

    // To the food and the grab button pressed anew; food the hero does not get to in a while (a body or the
    // fight's edge in the way) is left for a time.
    void Eat(const Situation& s, const Seat& seat, const Pickup& food, Keys& keys) {
        auto walk =
            std::find_if(foodWalks_.begin(), foodWalks_.end(), [&](const auto& w) { return w.first == seat.playerId; });
        if (walk == foodWalks_.end()) walk = foodWalks_.insert(foodWalks_.end(), {seat.playerId, FoodWalk{}});
        FoodWalk& w = walk->second;
        if (w.since < 0 || (w.to - food.position).Length() > 0.3f || s.frame - w.last > 30)
            w = {food.position, s.frame, s.frame};
        w.last = s.frame;
        if (s.frame - w.since > kFoodWalkFrames) {
            foodLeftUntil_.emplace_back(food.position, s.frame + kFoodGiveUpFrames);
            w.since = -1;
            return;
        }
        if (Toward(seat.hero.position, food.position, keys, kReachFood)) keys.grab = (s.frame / 4) % 2 == 0;
    }

    // Out of a dashing clone's line in depth, toward the middle of the floor where there is room.
    static void StepOutOfTheLine(const eng::Vec3& at, const eng::Vec3& clone, Keys& keys) {
        float to = clone.z + (at.z >= clone.z ? kSideStep : -kSideStep);
        if (std::fabs(to) > kFloorZ) to = clone.z + (at.z >= clone.z ? -kSideStep : kSideStep);
        keys.z = to > at.z ? 1.0f : -1.0f;
    }

    // The widow close beyond the man, on the side the hero would face to strike him.
    static bool WidowBeyond(const Situation& s, const eng::Vec3& at, const eng::Vec3& man) {
        const Figure* widow = Widow(s);
        if (!widow) return false;
        const eng::Vec3 w = widow->position;
        return (w.x - at.x) * (man.x - at.x) > 0.0f && std::hypot(w.x - at.x, w.z - at.z) < kDanceReach;
    }

    // The nearest stand she is not at: taking a bunch at her feet, the hero takes her kick with it.
    static const Balloons::Stand* StandToTakeFrom(const Balloons& f, const eng::Vec3& at, const eng::Vec3& widow) {
        const Balloons::Stand* best = nullptr;
        float bestCost = std::numeric_limits<float>::max();
        for (const Balloons::Stand& s : f.stands)
            if (s.lit) {
                const eng::Vec3 p = s.position;
                float cost = std::hypot(p.x - at.x, p.z - at.z);
                if (std::hypot(p.x - widow.x, p.z - widow.z) < kDanceReach) cost += 12.0f;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = &s;
                }
            }
        return best;
    }

    // To the enemy's side, face him, and a run of punches.
    // `lying`: he lies on the floor; `takeUp`: one lying is taken up rather than struck; `from`: the side
    // of him to strike him from (-1 left, +1 right), the nearer open one without.
    static void GoFor(const Situation& s, const eng::Vec3& e, bool lying, const Seat& seat, Keys& keys,
                      bool takeUp = false, std::optional<float> from = std::nullopt) {
        const eng::Vec3 at = seat.hero.position;
        float side = at.x < e.x ? -1.0f : 1.0f;
        const float spotSide = from ? *from : StrikeSide(at, e, kStrikeAt);
        const eng::Vec3 spot{e.x + spotSide * kStrikeAt, 0.0f, e.z};
        if (from && side != *from) {
            // Round him to the other side, by a step out of his line in depth: straight on, the hero would
            // walk against him.
            if (std::fabs(e.x - at.x) < kStrikeAt + kSpotX && std::fabs(e.z - at.z) < kRoundHim) {
                float z = e.z + (at.z >= e.z ? kRoundHim : -kRoundHim);
                if (std::fabs(z) > kFloorZ) z = e.z + (at.z >= e.z ? -kRoundHim : kRoundHim);
                Walk(at, {e.x - *from * 0.3f, 0.0f, z}, keys, kSpotZ * 0.5f);
                return;
            }
            if (std::fabs(e.z - at.z) >= kSpotZ || std::fabs(e.x - at.x) >= kStrikeAt + kSpotX) {
                Walk(at, spot, keys, kSpotZ * 0.5f);
                return;
            }
            side = *from;
        }
        // Walked on until well inside the spot: short of it by less than a walk's arrival but more than
        // the spot's own slack, the hero would stand there neither walking nor striking for good. One
        // already within his blows' reach, in line with him, is struck from where the hero stands: the
        // spot may be taken (the widow stood on it, the man at his elbow punching the air) and the hero
        // walk against her for good.
        const float reachX = std::fabs(e.x - at.x);
        const bool inReach = reachX > kNearestStrike && reachX < kStrikeAt + kSpotX && std::fabs(e.z - at.z) < kSpotZ;
        if (!inReach && (std::fabs(spot.x - at.x) > kSpotX || std::fabs(spot.z - at.z) > kSpotZ)) {
            Walk(at, spot, keys, kSpotZ * 0.5f);
            return;
        }
        if (seat.hero.facing != -side) {
            keys.x = -side * 0.5f;
            return;
        }
        // In Druvex's phase one knocked down is taken up, to be thrown into the crowd (the general play
        // throws what the hero carries): the fall hurts him more than the blows he would take lying there.
        // The heavy hero leaves one to the agile hero's lift when he is near, and strikes on meanwhile.
        const bool lift = lying && (takeUp || (ASummonerStands(s) && !AgilePartnerNear(s, seat.hero)));
        if (lift) keys.grab = (s.frame / 5) % 2 == 0;
        else keys.attack0 = (s.frame / 5) % 2 == 0;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<CloneFightStrategy>(); });

}  // namespace
}  // namespace playthrough
