// Aliens played as players learn to play them. A player frees its held hero by pressing the row
// of buttons shown over it; otherwise each takes the nearest alien from the side away from its partner
// (the shield parries the front, and the alien turns to one of the two; a single player's hero goes round
// it to get there and draws it away from the end of the floor or the screen's edge first), keeps clear while
// the alien rages, blocks a partner it holds, and runs at it the moment it stands exhausted: only in those
// few seconds do the blows tell in full. While it works a power its shield takes every blow: its thugs are
// beaten meanwhile, or the hero waits at its back for the power to end. All of it from what a player sees:
// the alien's mood and shield, the row of buttons over a held hero, a held partner's look, the screen's edges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/Nav.h"
#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;
using Mood = View::Mood;

constexpr float kReach = 1.8f;      // where a hero stands from the alien to strike it
constexpr float kClear = 6.0f;      // how far it keeps from a raging alien
constexpr float kThugNear = 3.0f;   // a plain enemy this near is fought before the alien
constexpr float kEngaged = 3.0f;    // a partner this near the alien is the one it fights
constexpr float kWithIt = 6.0f;     // a partner farther than this from the alien fights elsewhere
constexpr long kAtItsFace = 600;    // frames an alien's shield takes every blow before a hero goes round
constexpr float kLane = 1.6f;       // how far in depth a hero passes the alien to get round it
constexpr float kBody = 1.0f;       // nearer than this a hero walking at the alien is against its body
constexpr float kDrawAway = 4.0f;   // where a hero stands in front of the alien to draw it after him
constexpr float kGuard = 3.5f;      // a held partner this near is blocked rather than walked away from
constexpr float kRunTo = 3.0f;      // farther than this from its open alien a hero runs
constexpr float kHungry = 0.45f;    // the general play's share of health below which a hero goes for food
constexpr float kEdge = 0.3f;       // a spot this much farther in than the screen holds a hero
constexpr float kHelpX = 4.0f;      // the general play's own distance for an enemy near a partner to help
constexpr float kSlack = 0.3f;      // how far off his spot a hero still strikes from where he stands
constexpr long kStuck = 45;         // frames pushing the stick without moving before the way counts as shut
constexpr long kGiveUp = 240;       // and then how long the alien is drawn away instead
constexpr long kPressGap = 4;       // frames at least between two presses on the freeing row
constexpr long kRowUnchanged = 16;  // frames a row that shows no change is watched before another press
constexpr long kCornered = 1800;    // frames a cornered alien's shield takes every blow before it is led away

float Flat(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// On screen and in the fight: not at his end, and not in a hero's hands.
bool InTheFight(const Figure& f) {
    return f.kind == View::Kind::ENEMY && f.inView && !f.held && !(f.down && f.health <= 0.0f);
}
bool IsAlien(const Figure& f) { return f.mood != Mood::NONE; }
bool Down(const Figure& hero) { return hero.health <= 0.0f || hero.held; }

// The hero a seat plays.
const Figure* HeroOf(const View& v, const Seat& seat) {
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && !f.tied && f.player == seat.playerId) return &f;
    return nullptr;
}

// The row of buttons that frees a hero whose mind is held, as it floats over him.
const View::ButtonRow* FreeingRow(const View& v, const Figure& hero) {
    if (!hero.mindHeld) return nullptr;
    for (const View::ButtonRow& r : v.rows)
        if (r.over == hero.id && !r.actions.empty()) return &r;
    return nullptr;
}

// Exhausted, and not between two phases of its fight: every blow tells, from either side, for a few seconds.
bool Open(const Figure& alien) { return alien.mood == Mood::SPENT && !alien.invulnerable; }
// At ease but working a power (its stare, the things it lifts over its head): its shield is up and parries
// every blow from either side until the power is over.
bool WorksAPower(const Figure& alien) { return alien.mood == Mood::CALM && alien.invulnerable; }

// The computer partner an alien holds: no button frees him, and until his time is up he fights his hero.
const Figure* HeldPartner(const View& v, const Figure& hero) {
    for (const Figure& other : v.figures)
        if (other.kind == View::Kind::HERO && other.id != hero.id && other.mindHeld && !FreeingRow(v, other))
            return &other;
    return nullptr;
}

// A spot a hero can stand on: on the floor, and on screen, which holds the heroes in and not the alien.
bool Reachable(const View& v, const eng::Vec3& spot) {
    const float edge = v.camera.edgeMargin + kEdge;
    return eng::Nav::SamplePosition(spot, 0.3f).has_value() && spot.x > v.camera.minX + edge &&
           spot.x < v.camera.maxX - edge;
}

const Figure* NearestAlien(const View& v, const eng::Vec3& from) {
    const Figure* best = nullptr;
    for (const Figure& e : v.figures)
        if (InTheFight(e) && IsAlien(e) && (!best || Flat(e.position, from) < Flat(best->position, from))) best = &e;
    return best;
}

class AlienStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "alien"; }
    bool Applies(const Situation& s) const override {
        if (!s.view) return false;
        for (const Figure& e : s.view->figures)
            if (InTheFight(e) && IsAlien(e)) return true;
        for (const Seat& seat : s.seats)
            if (const Figure* hero = HeroOf(*s.view, seat); hero && FreeingRow(*s.view, *hero)) return true;
        return false;
    }
    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        const View& v = *s.view;
        const Figure* hero = HeroOf(v, seat);
        if (!hero) return false;
        if (FreeingRow(v, *hero)) return true;
        const Figure* alien = NearestAlien(v, hero->position);
        // Its few seconds open are not given to a thug or to getting a partner up: each costs the alien
        // another rage before it opens again, and the thugs of its fight keep coming meanwhile.
        if (alien && Open(*alien)) return true;
        // Hurt, with food in view: the general play takes him to it. Bent on the alien he would pass the
        // stage's food by, and its thugs would wear him down. Not to food the fight holds him away from
        // (on screen, but past where the screen lets a hero go): the general play gives that up and beats
        // at the alien's shield instead, for good.
        if (hero->maxHealth > 0.0f && hero->health < kHungry * hero->maxHealth &&
            std::any_of(v.pickups.begin(), v.pickups.end(), [&](const View::Pickup& p) {
                return p.food && Reachable(v, {p.position.x, 0, p.position.z});
            }))
            return false;
        // A partner knocked out is got up first: alone, a hero never gets to the alien's back. But the
        // general play helps him only with no enemy on its feet near, and an alien standing over him is
        // one: handed over then, the hero would neither help him nor go round to the alien's back, and
        // would beat at its shield for good. It is fought alone, as with no partner, until it is away.
        if (Partner(v, *hero) && OtherDown(v, *hero) && !StandingNear(v, hero->position)) return false;
        // A thug at his side is beaten first: left to pound a hero busy with the alien's shield, the
        // thugs of a boss fight would beat him long before the alien goes down. While the alien works a
        // power no blow tells on it: any thug on screen is beaten meanwhile.
        const bool power = alien && WorksAPower(*alien);
        for (const Figure& e : v.figures)
            if (InTheFight(e) && !IsAlien(e) && !e.down && (power || Flat(e.position, hero->position) < kThugNear))
                return false;
        // Between the phases of its fight the exhausted alien is fought like any other enemy.
        return alien && alien->mood != Mood::SPENT;
    }
    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const Figure* hero = s.view ? HeroOf(*s.view, seat) : nullptr;
        if (!hero) return;
        Way& way = ways_[hero->id];
        toItsBack_ = false;
        // The nearest alien's health, and for how long it has kept it with its shield down to where it
        // looks: every blow struck at it meanwhile went to its shield. The time it works a power does not
        // count: its shield takes blows from every side then.
        const long since = s.frame - way.seenAt;
        way.seenAt = s.frame;
        if (const Figure* alien = NearestAlien(*s.view, hero->position);
            alien && (alien->id != way.alien || alien->health != way.alienHealth)) {
            way.alien = alien->id;
            way.alienHealth = alien->health;
            way.unharmed = 0;
        } else if (alien && !alien->invulnerable) {
            way.unharmed += since;
        }
        unharmedFor_ = way.unharmed;
        // Working a power on him (the things it lifts are for him), it turns after him wherever he goes:
        // once it has turned to him as he went round, he waits where he is until the power is over.
        const Figure* alien = NearestAlien(*s.view, hero->position);
        if (!alien || !WorksAPower(*alien)) {
            way.powerFacing = 0.0f;
            way.aimedAt = false;
        } else {
            const bool facesHim = (hero->position.x - alien->position.x) * alien->facing > 0.0f;
            if (way.powerFacing != 0.0f && alien->facing != way.powerFacing && facesHim) way.aimedAt = true;
            way.powerFacing = alien->facing;
        }
        aimedAt_ = way.aimedAt;
        Play(*s.view, s.frame, s.seats.size() == 1, *hero, s.frame < way.shutUntil, keys);
        // Pushed on towards the alien's back without moving, as against a body or the screen's edge where
        // the spot was taken for open: a player stops and draws the alien away instead.
        const bool pushing = toItsBack_ && (keys.x != 0.0f || keys.z != 0.0f);
        if (!pushing || Flat(hero->position, way.last) > 0.05f) {
            way.last = hero->position;
            way.stillSince = s.frame;
        } else if (s.frame - way.stillSince > kStuck) {
            way.shutUntil = s.frame + kGiveUp;
            way.stillSince = s.frame;
        }
    }

private:
    // Where a hero last stood while pushing, since when, and until when his way to the alien's back is
    // taken for shut.
    // And the alien nearest him, its health and the frames it has kept it with its shield open behind it,
    // counted up to the frame last decided for.
    struct Way {
        eng::Vec3 last;
        long stillSince = 0;
        long shutUntil = 0;
        std::uint64_t alien = 0;
        float alienHealth = 0.0f;
        long unharmed = 0;
        long seenAt = 0;
        float powerFacing = 0.0f;  // the way the alien working a power faced when last seen; 0 while it works none
        bool aimedAt = false;      // ... and it turned to him as he went round: its power is for him
    };
    bool aimedAt_ = false;  // the power the alien nearest the hero works is for him
    long unharmedFor_ = 0;  // the frames the alien nearest the hero decided for has kept its health, its back open
    std::map<std::uint64_t, Way> ways_;
    // The freeing row as the last press was made on it, and the frame of that press.
    struct Freeing {
        std::vector<std::string> pressedOn;
        long at = -1000;
    };
    std::map<std::uint64_t, Freeing> freeing_;
    bool toItsBack_ = false;  // the keys of this frame take the hero to the alien's back

    void Play(const View& v, long frame, bool onePlayer, const Figure& hero, bool shut, Keys& keys) {
        if (const View::ButtonRow* row = FreeingRow(v, hero)) {
            // One fresh press of the next button (a held button would not count again), then the row is
            // watched: it shows the press taken a few frames later, and a press on a row not yet brought up
            // to date could be the wrong button, which holds the row up for a while. A row that shows no
            // change for long enough (the same button twice) is pressed again.
            Freeing& f = freeing_[hero.id];
            const bool answered = row->actions != f.pressedOn;
            if (frame - f.at < kPressGap || (!answered && frame - f.at < kRowUnchanged)) return;
            f.pressedOn = row->actions;
            f.at = frame;
            const std::string& next = row->actions.front();
            keys.attack0 = next == "Attack0";
            keys.attack1 = next == "Attack1";
            keys.grab = next == "Grab";
            keys.block = next == "Block";
            return;
        }
        const Figure* alien = NearestAlien(v, hero.position);
        if (!alien) return;
        const eng::Vec3 a = alien->position;
        if (Open(*alien)) {
            // From the near side, at once.
            float side = hero.position.x <= a.x ? 1.0f : -1.0f;
            if (!Reachable(v, {a.x - side * kReach, 0, a.z})) side = -side;
            const eng::Vec3 spot{a.x - side * kReach, 0, a.z};
            Hit(frame, hero, spot, side, keys);
            keys.run = Flat(spot, hero.position) > kRunTo;
            return;
        }
        // Its back to the screen's edge, and its shield has taken every blow for long: it keeps to its spot
        // as long as anyone stands at its face, the computer partner above all, and drawn away a few steps
        // it stays there too. A lone player leads the fight to the far side of the screen: his partner comes
        // after him, and the alien after its heroes.
        if (onePlayer && Cornered(v, *alien) && unharmedFor_ > kCornered) {
            const float away = a.x < hero.position.x ? 1.0f : -1.0f;
            const float edge = v.camera.edgeMargin + kEdge + kSlack;
            Toward(hero.position, {away > 0.0f ? v.camera.maxX - edge : v.camera.minX + edge, 0, a.z}, keys);
            return;
        }
        // A held partner's blows come from the front, where the block takes them; it also keeps the alien
        // from taking this hero's mind in turn.
        if (const Figure* partner = HeldPartner(v, hero); partner && Flat(partner->position, hero.position) < kGuard) {
            const float toHim = partner->position.x >= hero.position.x ? 1.0f : -1.0f;
            if (hero.facing * toHim < 0.0f) keys.x = 0.3f * toHim;
            else keys.block = true;
            return;
        }
        switch (alien->mood) {
            case Mood::RAGING: {
                // Raging, it strikes all round: it is waited out at a distance. Its power's shield is not: a
                // hero standing off is out of its slaps' reach when the power ends, and it turns to the next
                // power.
                const float toAlien = a.x >= hero.position.x ? 1.0f : -1.0f;
                Toward(hero.position, {a.x - toAlien * kClear, 0, hero.position.z}, keys);
                return;
            }
            case Mood::SPENT:  // between two phases: left to the general play
            case Mood::NONE: return;
            case Mood::CALM: {
                // The alien turns to whoever it fights: on the far side from the partner, one of the two
                // always stands at its back. Alone, behind where it looks now. Two players keep a side
                // each, the heavy hero's the right: were each to take the side away from the other, both
                // would cross over together, again and again, in front of it.
                // A computer partner does not always come to the alien: only one at its side draws its look,
                // else the hero would wait at its face for a partner who never comes.
                // A partner on his feet fighting elsewhere (another alien) draws none of its looks: once its
                // shield has taken every blow for a good while, the hero fights it as one alone does, or he
                // would strike at its face for good.
                float side = alien->facing;
                const Figure* other = Partner(v, hero);
                const bool otherUp = other && !Down(*other);
                if (otherUp && Flat(other->position, a) < kEngaged) side = other->position.x >= a.x ? -1.0f : 1.0f;
                const bool elsewhere = otherUp && Flat(other->position, a) > kWithIt && unharmedFor_ > kAtItsFace;
                if (!onePlayer && otherUp && !elsewhere) side = hero.name == "Quab" ? -1.0f : 1.0f;
                // A single player's hero whose blows its shield has taken for a good while tries its other
                // side for as long again, and so on: where he strikes is its face. Not while it works a
                // power: it turns to no one then, and its back is where it shows it.
                const bool power = WorksAPower(*alien);
                if (onePlayer && !power && (unharmedFor_ / kAtItsFace) % 2 == 1) side = -side;
                toItsBack_ = true;
                // Working a power it parries every blow: the hero takes his spot and waits there, to strike
                // the moment its shield is down.
                if (power && aimedAt_) {
                    Wait(hero, hero.position, a.x >= hero.position.x ? 1.0f : -1.0f, keys);
                    return;
                }
                Strike(v, frame, hero, {a.x - side * kReach, 0, a.z}, side, onePlayer || elsewhere, shut, !power, keys);
                return;
            }
        }
    }

    // The side it turns its back to, where blows tell, lies past the screen's edge or off the floor.
    static bool Cornered(const View& v, const Figure& alien) {
        return !Reachable(v, {alien.position.x - alien.facing * kReach, 0, alien.position.z});
    }
    static const Figure* Partner(const View& v, const Figure& hero) {
        for (const Figure& f : v.figures)
            if (f.kind == View::Kind::HERO && !f.tied && f.id != hero.id) return &f;
        return nullptr;
    }
    // An enemy on its feet this near along the street keeps the general play from helping a partner up.
    static bool StandingNear(const View& v, const eng::Vec3& at) {
        return std::any_of(v.figures.begin(), v.figures.end(), [&](const Figure& e) {
            return InTheFight(e) && !e.down && std::fabs(e.position.x - at.x) < kHelpX;
        });
    }
    static bool OtherDown(const View& v, const Figure& hero) {
        const Figure* other = Partner(v, hero);
        return !other || Down(*other);
    }
    // To the alien's back and at it. Two players keep their sides, and the alien always shows its back to
    // one of them. A single player's hero on its face side goes round it, a lane's depth away, and so does
    // either of two who finds himself against its body: straight across he would walk into it and stand
    // there, pressed against it, while it slaps him.
    static void Strike(const View& v, long frame, const Figure& hero, const eng::Vec3& spot, float side, bool onePlayer,
                       bool shut, bool strike, Keys& keys) {
        const eng::Vec3 at = hero.position;
        const float alienX = spot.x + side * kReach, alienZ = spot.z;
        // Where the hero stands off to draw it: in front of it, or behind where the screen's edge leaves no
        // room in front (the alien itself beyond the edge, where no hero follows it).
        const auto standOff = [&](float towards) {
            const eng::Vec3 there{alienX + towards * kDrawAway, 0, alienZ};
            return Reachable(v, there) ? there : eng::Vec3{alienX - towards * kDrawAway, 0, alienZ};
        };
        // Its back to the end of the floor or to the screen's edge: there is no getting behind it. It is drawn
        // away first, standing off in front of it, out of reach of its slaps; it comes after its heroes. Of
        // two players both stand off on the side there is room on: the one left in front to strike would be
        // slapped there for good, and the alien would never come away.
        if (shut || !Reachable(v, spot)) {
            Toward(at, standOff(side), keys);
            return;
        }
        if (!onePlayer && !Reachable(v, {alienX + side * kReach, 0, alienZ})) {
            Toward(at, standOff(-side), keys);
            return;
        }
        const bool faceSide = (at.x - alienX) * side > -kReach * 0.5f;
        const bool againstIt = std::fabs(at.x - alienX) < kBody && std::fabs(at.z - alienZ) < kBody;
        if (faceSide && (onePlayer || againstIt)) {
            const float lane = alienZ + (alienZ > 0.0f ? -kLane : kLane);
            if (std::fabs(at.z - alienZ) < kLane * 0.8f) {
                Toward(at, {at.x, 0, lane}, keys);
                return;
            }
            Toward(at, {spot.x, 0, at.z}, keys);
            return;
        }
        if (strike) Hit(frame, hero, spot, side, keys);
        else Wait(hero, spot, side, keys);
    }
    // On `spot` (near enough: a turn there moves the heavy hero a step), turned to face `side`, and no blow.
    static void Wait(const Figure& hero, const eng::Vec3& spot, float side, Keys& keys) {
        if (!Toward(hero.position, spot, keys, kSlack + 0.2f)) return;
        if (hero.facing * side < 0.0f) keys.x = 0.3f * side;
    }
    // To `spot`, turned to face `side`, and at it. A hero already in reach on that side, a little off the
    // spot, strikes from where he stands: the heavy hero's turn moves him a step, and a turn just inside the
    // spot's edge would take him out of it, walking back in would turn him round again, and so on for good.
    static void Hit(long frame, const Figure& hero, const eng::Vec3& spot, float side, Keys& keys) {
        const float reach = (spot.x + side * kReach - hero.position.x) * side;
        const bool inReach = reach > kBody && reach < kReach + kSlack && std::fabs(spot.z - hero.position.z) < kSlack;
        if (!inReach && !Toward(hero.position, spot, keys)) return;
        if (hero.facing * side < 0.0f) {
            keys.x = 0.3f * side;
            return;
        }
        keys.attack0 = (frame / 3) % 2 == 0;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<AlienStrategy>(); });

}  // namespace
}  // namespace playthrough
