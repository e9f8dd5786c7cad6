// The poacher fight played as a player plays it, in whatever level holds it, read from what a player sees.
// Among the cages (the poacher waits on his ring, no one's foe yet), the players hammer the next closed
// cage until the lion's opens, pick up the steak and throw it from short of the floor the level shows it
// is to land on (a little closer after each throw that falls short); on the ring they go for the poacher
// himself, since his brawler cannot be put down; in the chase, with the bulldozer charging behind them,
// they smash the barricade on the way and then the last cage; and in the ending they keep out of the way
// of the machine and of whatever charges at them. Blows are quick presses, as a player mashes.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/ViewPlay.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;

constexpr float kReach = 2.5f;  // where a hero stands from the middle of what he hits
// The first throw of the steak starts this far short of the near edge of the floor it is to land on, and
// each throw that falls short starts this much closer, down to the nearest.
constexpr float kThrowFrom = 10.0f;
constexpr float kThrowCloser = 1.5f;
constexpr float kThrowNearest = 2.5f;
constexpr float kAheadOfDozer = 9.0f;  // the chase and ending keep this far ahead of the machine
constexpr float kArrive = 0.3f;
constexpr float kChaseLane = 1.5f;     // each hero's lane in depth, either side of the middle
constexpr float kRunStep = 0.18f;      // a frame's step between a hero's walk and his run
constexpr float kThreat = 4.0f;        // an enemy this close is dealt with before the cages
constexpr float kLaneZ = 0.5f;         // the open lane in front of the cages
constexpr long kStrikeOnTheWay = 180;  // frames given to a thing to strike that is not the last ahead
constexpr float kRingHurt = 0.3f;      // the general play's own "badly hurt"
constexpr float kCageReach = 0.8f;     // how far from the ending cage's spot a hero still hits it
constexpr float kClearOf = 0.8f;       // a hero's body and a step to spare beside a charger's

float Distance(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The parts of the fight, as they show: the poacher on his ring, a bystander among the cages and a foe in
// the bout; the bulldozer charging behind the heroes, in the chase until the last thing along it to strike
// (the cage that frees the lion) has given, then in the ending.
enum class Part { NONE, CAGES, RING, CHASE, ENDING };

const View::Charger* Dozer(const View& v) {
    for (const View::Charger& c : v.chargers)
        if (c.way > 0.0f) return &c;
    return nullptr;
}

// The things to strike still standing (those in view only, or those farther along too), left to right.
std::vector<const View::Affordance*> ToStrike(const View& v, bool inViewOnly) {
    std::vector<const View::Affordance*> out;
    for (const View::Affordance& a : v.affordances)
        if (a.strikeFrom > 0.0f && !a.done && (a.inView || !inViewOnly)) out.push_back(&a);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->position.x < b->position.x; });
    return out;
}

// Without the machine charging.
Part PartOf(const View& v) {
    if (v.gameState != "BEATEMUP" || !v.boss.visible) return Part::NONE;
    const Figure* poacher = SeenNamed(v.figures, "Poacher");
    if (!poacher) return Part::NONE;
    return poacher->kind == View::Kind::ENEMY ? Part::RING : Part::CAGES;
}

const View::Carriable* Steak(const View& v) {
    for (const View::Landing& l : v.landings)
        if (const View::Carriable* c = SeenNamed(v.carriables, l.thing)) return c;
    return SeenNamed(v.carriables, "Steak");
}

// The first figure on his feet, the hero's partner aside, whose body lies across the way from `me` to `to`
// before he gets there.
const Figure* InTheWay(const View& v, const Figure& me, const eng::Vec3& to) {
    const float dx = to.x - me.position.x, dz = to.z - me.position.z;
    const float length = std::hypot(dx, dz);
    if (length < 0.5f) return nullptr;
    const Figure* first = nullptr;
    float firstAlong = length;
    for (const Figure& f : v.figures) {
        if (f.id == me.id || f.kind == View::Kind::HERO || f.lying || f.held || !f.inView) continue;
        const float fx = f.position.x - me.position.x, fz = f.position.z - me.position.z;
        const float along = (fx * dx + fz * dz) / length;
        const float across = std::fabs(fx * dz - fz * dx) / length;
        if (along <= 0.0f || along >= firstAlong || across > f.radius + 1.0f) continue;
        first = &f;
        firstAlong = along;
    }
    return first;
}

// A point beside `body` in depth, on the side of the open lane in front of the cages and clear of him by a
// step, level with him along the street.
eng::Vec3 RoundBody(const Figure& body) {
    const float clear = body.radius + 1.6f;
    return {body.position.x, 0.0f, body.position.z + (body.position.z < kLaneZ ? clear : -clear)};
}

const Figure* ById(const View& v, std::uint64_t id) {
    for (const Figure& f : v.figures)
        if (f.id == id) return &f;
    return nullptr;
}

// Standing at `spot` (within `arrive`), turned to face along `side` (+1 right), mashing the first attack.
void HitFrom(const Figure& me, const eng::Vec3& spot, float side, long frame, Keys& keys, float arrive = kArrive) {
    if (!Toward(me.position, spot, keys, arrive)) return;
    if (me.facing * side < 0.0f) {
        keys.x = 0.3f * side;  // a touch turns the hero round
        return;
    }
    keys.attack0 = (frame / 3) % 2 == 0;
}

class PoacherFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "poacher fight"; }

    // Among the cages the players first deal with whoever comes at them, the way the general play fights;
    // the rest of the time the fight's own job comes first.
    void Observe(const Situation& s) override {
        if (s.view) NoteTheChaseGoal(*s.view);
    }

    bool Applies(const Situation& s) const override {
        if (!s.view) return false;
        const View& v = *s.view;
        const Part part = PartNow(v);
        if (part == Part::NONE) return false;
        const View::Carriable* steak = Steak(v);
        const Figure* carrier = steak ? ById(v, steak->heldBy) : nullptr;
        if (part != Part::CAGES || (carrier && carrier->kind == View::Kind::HERO)) return true;
        for (const Seat& seat : s.seats) {
            const Figure* me = SeatedHero(v, seat);
            if (!me) continue;
            // One lying stunned is still one to finish off before he gets up.
            for (const Figure& e : v.figures)
                if (e.kind == View::Kind::ENEMY && e.inView && e.health > 0.0f && !e.held && e.name != "Lion" &&
                    Distance(e.position, me->position) < kThreat)
                    return false;
        }
        return true;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (!s.view) return;
        const View& v = *s.view;
        const Figure* me = SeatedHero(v, seat);
        if (!me) return;
        for (const View::Landing& l : v.landings) {
            ringEdge_ = l.position.x - l.halfWidth;
            ringKnown_ = true;
        }
        const Part part = PartNow(v);
        if (part == Part::RING) {
            Ring(v, *me, seat, s.frame, keys);
            return;
        }
        switch (part) {
            case Part::CAGES: Cages(v, *me, seat, s.frame, keys); break;
            case Part::CHASE: Chase(v, *me, seat, s.frame, keys); break;
            case Part::ENDING: KeepAhead(v, *me, seat, keys); break;
            default: return;
        }
        Unstick(*me, seat, s.frame, keys);
    }

private:
    // The chase's last thing to strike is the one it is after: once that has given, the chase is over,
    // whatever else still stands behind the heroes (a barricade they went round). Noted once a frame.
    void NoteTheChaseGoal(const View& v) {
        if (v.gameState != "BEATEMUP" || !v.boss.visible) return;
        if (!Dozer(v)) {
            chaseGoal_.clear();
            return;
        }
        const std::vector<const View::Affordance*> things = ToStrike(v, false);
        if (chaseGoal_.empty() && !things.empty()) chaseGoal_ = things.back()->name;
    }

    // The part of the fight now.
    Part PartNow(const View& v) const {
        if (v.gameState != "BEATEMUP" || !v.boss.visible) return Part::NONE;
        if (!Dozer(v)) return PartOf(v);
        const std::vector<const View::Affordance*> things = ToStrike(v, false);
        const bool standing =
            std::any_of(things.begin(), things.end(), [&](const View::Affordance* a) { return a->name == chaseGoal_; });
        return standing ? Part::CHASE : Part::ENDING;
    }

    struct Memory {
        eng::Vec3 last;
        long stillSince = 0;
        long stepUntil = -1;
        float stepZ = 0.0f;
        bool throwing = false;  // carrying the steak, with the spot he throws it from chosen
        eng::Vec3 throwFrom;
        eng::Vec3 previous;  // where he stood a frame ago, in the chase
    };

    void Cages(const View& v, const Figure& me, const Seat& seat, long frame, Keys& keys) {
        const View::Carriable* steak = Steak(v);
        Memory& m = memory_[seat.playerId];
        if (steak && steak->heldBy == me.id) {
            ThrowSteak(me, m, frame, keys);
            return;
        }
        m.throwing = false;
        if (steak && !steak->heldBy) {
            if (thrown_ && ringKnown_) {
                thrown_ = false;
                // Short of the ring: the next throw starts closer; a steak knocked out of a hand counts not.
                if (steak->position.x < ringEdge_) throwFrom_ = std::max(throwFrom_ - kThrowCloser, kThrowNearest);
            }
            const eng::Vec3 at = steak->position;
            const eng::Vec3 to{at.x - 0.6f, 0.0f, at.z};
            // One standing in the way (the lion come back to the steak where a henchman dropped it) is gone
            // round in depth first: walking at him, the hero is stopped and bitten down every time.
            if (const Figure* body = InTheWay(v, me, to)) {
                Toward(me.position, RoundBody(*body), keys);
                return;
            }
            if (Toward(me.position, to, keys)) keys.grab = (frame / 3) % 2 == 0;
            return;
        }
        // A henchman who picked it up hits hard with it: after him, to knock it out of his hands.
        if (const Figure* carrier = steak ? ById(v, steak->heldBy) : nullptr;
            carrier && carrier->kind != View::Kind::HERO) {
            const eng::Vec3 at = carrier->position;
            const float side = at.x >= me.position.x ? 1.0f : -1.0f;
            HitFrom(me, {at.x - side * 1.0f, 0.0f, at.z}, side, frame, keys);
            return;
        }
        if (steak) return;  // the other player has it
        // The first of the row in view; else the nearest, as the row comes into view.
        const std::vector<const View::Affordance*> inView = ToStrike(v, true), all = ToStrike(v, false);
        const View::Affordance* cage = inView.empty() ? nullptr : inView.front();
        for (const View::Affordance* a : all)
            if (!cage || (inView.empty() && Distance(a->position, me.position) < Distance(cage->position, me.position)))
                cage = a;
        if (!cage) return;
        const eng::Vec3 c = cage->position;
        // Along the lane in front of the row, then in beside the cage: the opened ones still stand there.
        const eng::Vec3 spot{c.x - kReach, 0.0f, c.z - (seat.playerId == 0 ? 0.0f : 0.6f)};
        if (std::fabs(me.position.x - spot.x) > 1.0f) {
            Toward(me.position, {spot.x, 0.0f, kLaneZ}, keys);
            return;
        }
        HitFrom(me, spot, 1.0f, frame, keys);
    }

    // From the throwing spot, or from where he stands when that is between it and the ring, before the lion
    // gets there. The spot once chosen is kept: the touch that turns him round to throw must not take him out
    // of range, or he would walk on to the spot and turn again, to and fro.
    void ThrowSteak(const Figure& me, Memory& m, long frame, Keys& keys) {
        if (!ringKnown_) return;
        const float from = ringEdge_ - throwFrom_, upTo = ringEdge_ - kThrowNearest;
        if (!m.throwing) {
            const float x = me.position.x;
            m.throwFrom =
                x >= from - kArrive && x < upTo ? eng::Vec3{x, 0.0f, me.position.z} : eng::Vec3{from, 0.0f, 0.0f};
            m.throwing = true;
        }
        if (!Toward(me.position, m.throwFrom, keys)) return;
        if (me.facing < 0.0f) {
            keys.x = 0.3f;
            return;
        }
        // A fresh press: the one that picked the steak up may still be held.
        keys.grab = (frame / 3) % 2 == 0;
        thrown_ = true;
    }

    // The general play, shown the poacher alone: his brawler cannot be put down, so he is the one to beat.
    // Badly hurt, a hero keeps out of everyone's reach, the brawler's too: shown the poacher alone he would
    // stand still beside the brawler.
    void Ring(const View& v, const Figure& me, const Seat& seat, long frame, Keys& keys) {
        if (me.Share() < kRingHurt) {
            general_.Decide(v, seat.playerId, frame, keys);
            return;
        }
        View narrowed = v;
        std::erase_if(narrowed.figures,
                      [](const Figure& f) { return f.kind == View::Kind::ENEMY && f.name != "Poacher"; });
        general_.Decide(narrowed, seat.playerId, frame, keys);
    }

    void Chase(const View& v, const Figure& me, const Seat& seat, long frame, Keys& keys) {
        // The run button held while the game still held the hero is no fresh press once he is handed back,
        // and his run never starts: one who goes no faster than a walk lets go of it for a moment.
        Memory& m = memory_[seat.playerId];
        const bool walking = Distance(me.position, m.previous) < kRunStep;
        m.previous = me.position;
        keys.run = !(walking && frame % 20 == 0);
        // A thing in the way (the barricade) is worth a few blows on the way; the machine behind does the
        // rest. The last one along the chase (the cage) is the one that matters: the heroes run on to it.
        for (const View::Affordance* a : ToStrike(v, false)) {
            if (a->name == chaseGoal_) {
                // Anywhere in reach will do: a hero who ran up against the cage hits it from where he stands.
                HitFrom(me, {a->position.x - kReach, 0.0f, a->position.z}, 1.0f, frame, keys, kCageReach);
                return;
            }
            long& since = strikingSince_[{seat.playerId, a->name}];
            if (me.position.x >= a->position.x || (since != 0 && frame - since >= kStrikeOnTheWay)) continue;
            if (since == 0) since = frame;
            HitFrom(me, {a->position.x - kReach + 0.4f, 0.0f, seat.playerId == 0 ? -1.0f : 1.0f}, 1.0f, frame, keys);
            return;
        }
        KeepAhead(v, me, seat, keys);
    }

    // Far enough ahead of the machine, each hero in his own lane, out of the way of whatever charges at him.
    static void KeepAhead(const View& v, const Figure& me, const Seat& seat, Keys& keys) {
        const View::Charger* dozer = Dozer(v);
        if (!dozer) return;
        const float x = std::max(me.position.x, dozer->position.x + kAheadOfDozer);
        float z = seat.playerId == 0 ? -kChaseLane : kChaseLane;
        for (const View::Charger& c : v.chargers) {
            const float clear = c.halfDepth + kClearOf;
            if (c.way > 0.0f || !c.hurts || std::fabs(z - c.position.z) >= clear) continue;
            z = c.position.z + (z < c.position.z ? -clear : clear);  // beside its lane, on his own side
        }
        Toward(me.position, {x, 0.0f, z}, keys);
    }

    // Pushing and not moving (held by a cage, the ring's doors): a side-step in depth, as a player walks
    // round what stops him.
    void Unstick(const Figure& me, const Seat& seat, long frame, Keys& keys) {
        Memory& m = memory_[seat.playerId];
        const eng::Vec3 at = me.position;
        if (Distance(at, m.last) > 0.05f) {
            m.last = at;
            m.stillSince = frame;
        }
        if (frame < m.stepUntil) {
            keys.x = 0.0f;
            keys.z = m.stepZ;
            return;
        }
        const bool pushing = keys.x != 0.0f || keys.z != 0.0f;
        if (pushing && frame - m.stillSince > 45) {
            m.stepZ = at.z < 2.0f ? 1.0f : -1.0f;
            m.stepUntil = frame + 40;
            m.stillSince = frame;
        }
    }

    std::map<int, Memory> memory_;
    std::map<std::pair<int, std::string>, long> strikingSince_;
    ViewPlay general_{7};    // its general play, on a narrowed view
    std::string chaseGoal_;  // the name of the chase's last thing to strike, once seen
    float ringEdge_ = 0.0f;  // the near edge of the ring's floor, as last shown
    bool ringKnown_ = false;
    float throwFrom_ = kThrowFrom;
    bool thrown_ = false;
};

const StrategyRegistration kRegistration([] { return std::make_unique<PoacherFightStrategy>(); });

}  // namespace
}  // namespace playthrough
