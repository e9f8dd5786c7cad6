// Aliens played as players learn to play them. A player frees its held hero by pressing the row
// of buttons shown over it; otherwise each takes the nearest alien from the side away from its partner
// (the shield parries the front, and the alien turns to one of the two; a single player's hero goes round
// it to get there and draws it away from the end of the floor or the screen's edge first), keeps clear while
// the alien rages, blocks a partner it holds, and runs at it the moment it stands exhausted: only in those
// few seconds do the blows tell in full.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/core/Utils.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Alien = zot::CharacterStats_ALIEN;
using MS = Alien::MENTAL_STATE;

constexpr float kReach = 1.8f;     // where a hero stands from the alien to strike it
constexpr float kClear = 6.0f;     // how far it keeps from a raging alien
constexpr float kThugNear = 3.0f;  // a plain enemy this near is fought before the alien
constexpr float kEngaged = 3.0f;   // a partner this near the alien is the one it fights
constexpr float kLane = 1.6f;      // how far in depth a hero passes the alien to get round it
constexpr float kBody = 1.0f;      // nearer than this a hero walking at the alien is against its body
constexpr float kDrawAway = 4.0f;  // where a hero stands in front of the alien to draw it after him
constexpr float kGuard = 3.5f;     // a held partner this near is blocked rather than walked away from
constexpr float kRunTo = 3.0f;     // farther than this from its open alien a hero runs
constexpr float kHungry = 0.45f;   // the general play's share of health below which a hero goes for food
constexpr float kEdge = 1.8f;      // the screen holds a hero this far inside its edge, and a little
constexpr float kHelpX = 4.0f;     // the general play's own distance for an enemy near a partner to help
constexpr float kSlack = 0.3f;     // how far off his spot a hero still strikes from where he stands
constexpr long kStuck = 45;        // frames pushing the stick without moving before the way counts as shut
constexpr long kGiveUp = 240;      // and then how long the alien is drawn away instead

bool Held(const Fighter& hero) {
    zot::CharacterInteractions* in = hero.character ? hero.character->interactions.Get() : nullptr;
    return in && in->psychicControlled && !in->psychicUnlockSequence.empty();
}

// Exhausted, and not between two phases of its fight: every blow tells, from either side, for a few seconds.
bool Open(const Alien& stats) { return stats.mentalState == MS::RESET && !stats.interPhase; }

// The computer partner an alien holds: no button frees him, and until his time is up he fights his hero.
const Fighter* HeldPartner(const Situation& s, const Fighter& hero) {
    for (const Fighter& other : s.heroes) {
        zot::CharacterInteractions* in = other.character ? other.character->interactions.Get() : nullptr;
        if (other.character != hero.character && in && in->psychicControlled && in->psychicUnlockSequence.empty())
            return &other;
    }
    return nullptr;
}

// A spot a hero can stand on: on the floor, and on screen, which holds the heroes in and not the alien.
bool Reachable(const eng::Vec3& spot) {
    return zot::Utils::IsOnNavMesh(spot, 0.3f) && spot.x > zot::CameraServices::GetCameraBorderMinX() + kEdge &&
           spot.x < zot::CameraServices::GetCameraBorderMaxX() - kEdge;
}

const Fighter* NearestAlien(const Situation& s, const eng::Vec3& from) {
    const Fighter* best = nullptr;
    float bestD = 1e9f;
    for (const Fighter& e : s.enemies) {
        if (e.Down() || !Alien::Get(e.character)) continue;
        const float d = std::hypot(e.position.x - from.x, e.position.z - from.z);
        if (d < bestD) {
            bestD = d;
            best = &e;
        }
    }
    return best;
}

class AlienStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "alien"; }
    bool Applies(const Situation& s) const override {
        for (const Fighter& e : s.enemies)
            if (!e.Down() && Alien::Get(e.character)) return true;
        for (const Seat& seat : s.seats)
            if (Held(seat.hero)) return true;
        return false;
    }
    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        if (Held(seat.hero)) return true;
        const Fighter* alien = NearestAlien(s, seat.hero.position);
        Alien* stats = alien ? Alien::Get(alien->character) : nullptr;
        // Its few seconds open are not given to a thug or to getting a partner up: each costs the alien
        // another rage before it opens again, and the thugs of its fight keep coming meanwhile.
        if (stats && Open(*stats)) return true;
        // Hurt, with food in view: the general play takes him to it. Bent on the alien he would pass the
        // stage's food by, and its thugs would wear him down. Not to food the fight holds him away from
        // (on screen, but past where the screen lets a hero go): the general play gives that up and beats
        // at the alien's shield instead, for good.
        if (seat.hero.maxHealth > 0.0f && seat.hero.health < kHungry * seat.hero.maxHealth &&
            std::any_of(s.pickups.begin(), s.pickups.end(), [](const Pickup& p) {
                return p.food && Reachable({p.position.x, 0, p.position.z});
            }))
            return false;
        // A partner knocked out is got up first: alone, a hero never gets to the alien's back. But the
        // general play helps him only with no enemy on its feet near, and an alien standing over him is
        // one: handed over then, the hero would neither help him nor go round to the alien's back, and
        // would beat at its shield for good. It is fought alone, as with no partner, until it is away.
        if (s.heroes.size() > 1 && OtherDown(s, seat.hero) && !StandingNear(s, seat.hero.position)) return false;
        // A thug at his side is beaten first: left to pound a hero busy with the alien's shield, the
        // thugs of a boss fight would beat him long before the alien goes down.
        for (const Fighter& e : s.enemies)
            if (!e.Down() && !Alien::Get(e.character) &&
                std::hypot(e.position.x - seat.hero.position.x, e.position.z - seat.hero.position.z) < kThugNear)
                return false;
        // Between the phases of its fight the exhausted alien is fought like any other enemy.
        return stats && stats->mentalState != MS::RESET;
    }
    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        Way& way = ways_[seat.hero.character];
        toItsBack_ = false;
        Play(s, seat.hero, s.frame < way.shutUntil, keys);
        // Pushed on towards the alien's back without moving, as against a body or the screen's edge where
        // the spot was taken for open: a player stops and draws the alien away instead.
        const bool pushing = toItsBack_ && (keys.x != 0.0f || keys.z != 0.0f);
        if (!pushing || std::hypot(seat.hero.position.x - way.last.x, seat.hero.position.z - way.last.z) > 0.05f) {
            way.last = seat.hero.position;
            way.stillSince = s.frame;
        } else if (s.frame - way.stillSince > kStuck) {
            way.shutUntil = s.frame + kGiveUp;
            way.stillSince = s.frame;
        }
    }

private:
    // Where a hero last stood while pushing, since when, and until when his way to the alien's back is
    // taken for shut.
    struct Way {
        eng::Vec3 last;
        long stillSince = 0;
        long shutUntil = 0;
    };
    std::map<const zot::Character*, Way> ways_;
    bool toItsBack_ = false;  // the keys of this frame take the hero to the alien's back

    void Play(const Situation& s, const Fighter& hero, bool shut, Keys& keys) {
        if (Held(hero)) {
            // One fresh press of the next button every few frames: a held button would not count again.
            const std::string& next = hero.character->interactions->psychicUnlockSequence.front();
            if (s.frame % 4 != 0) return;
            keys.attack0 = next == "Attack0";
            keys.attack1 = next == "Attack1";
            keys.grab = next == "Grab";
            keys.block = next == "Block";
            return;
        }
        const Fighter* alien = NearestAlien(s, hero.position);
        Alien* stats = alien ? Alien::Get(alien->character) : nullptr;
        if (!stats) return;
        const eng::Vec3 a = alien->position;
        if (Open(*stats)) {
            // From the near side, at once.
            float side = hero.position.x <= a.x ? 1.0f : -1.0f;
            if (!Reachable({a.x - side * kReach, 0, a.z})) side = -side;
            const eng::Vec3 spot{a.x - side * kReach, 0, a.z};
            Hit(s, hero, spot, side, keys);
            keys.run = std::hypot(spot.x - hero.position.x, spot.z - hero.position.z) > kRunTo;
            return;
        }
        // A held partner's blows come from the front, where the block takes them; it also keeps the alien
        // from taking this hero's mind in turn.
        if (const Fighter* partner = HeldPartner(s, hero);
            partner &&
            std::hypot(partner->position.x - hero.position.x, partner->position.z - hero.position.z) < kGuard) {
            const float toHim = partner->position.x >= hero.position.x ? 1.0f : -1.0f;
            if (hero.facing * toHim < 0.0f) keys.x = 0.3f * toHim;
            else keys.block = true;
            return;
        }
        // Raging, it strikes all round: it is waited out at a distance. Its power's shield is not: a hero
        // standing off is out of its slaps' reach when the power ends, and it turns to the next power.
        if (stats->mentalState == MS::MAD) {
            const float toAlien = a.x >= hero.position.x ? 1.0f : -1.0f;
            Toward(hero.position, {a.x - toAlien * kClear, 0, hero.position.z}, keys);
            return;
        }
        switch (stats->mentalState) {
            case MS::MAD: return;    // waited out above
            case MS::RESET: return;  // between two phases: left to the general play
            case MS::DEFAULT: {
                // The alien turns to whoever it fights: on the far side from the partner, one of the two
                // always stands at its back. Alone, behind where it looks now. Two players keep a side
                // each, the heavy hero's the right: were each to take the side away from the other, both
                // would cross over together, again and again, in front of it.
                // A computer partner does not always come to the alien: only one at its side draws its look,
                // else the hero would wait at its face for a partner who never comes.
                float side = alien->facing;
                for (const Fighter& other : s.heroes)
                    if (other.character != hero.character && !other.Down() &&
                        std::hypot(other.position.x - a.x, other.position.z - a.z) < kEngaged)
                        side = other.position.x >= a.x ? -1.0f : 1.0f;
                const bool onePlayer = s.seats.size() == 1;
                if (!onePlayer && !OtherDown(s, hero))
                    side = hero.character->gameObject()->name() == "Quab" ? -1.0f : 1.0f;
                toItsBack_ = true;
                Strike(s, hero, {a.x - side * kReach, 0, a.z}, side, onePlayer, shut, keys);
                return;
            }
        }
    }

    // An enemy on its feet this near along the street keeps the general play from helping a partner up.
    static bool StandingNear(const Situation& s, const eng::Vec3& at) {
        return std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
            return e.state.find("STUNNED") == std::string::npos && std::fabs(e.position.x - at.x) < kHelpX;
        });
    }
    static bool OtherDown(const Situation& s, const Fighter& hero) {
        for (const Fighter& other : s.heroes)
            if (other.character != hero.character) return other.Down();
        return true;
    }
    // To the alien's back and at it. Two players keep their sides, and the alien always shows its back to
    // one of them. A single player's hero on its face side goes round it, a lane's depth away, and so does
    // either of two who finds himself against its body: straight across he would walk into it and stand
    // there, pressed against it, while it slaps him.
    static void Strike(const Situation& s, const Fighter& hero, const eng::Vec3& spot, float side, bool onePlayer,
                       bool shut, Keys& keys) {
        const eng::Vec3 at = hero.position;
        const float alienX = spot.x + side * kReach, alienZ = spot.z;
        // Where the hero stands off to draw it: in front of it, or behind where the screen's edge leaves no
        // room in front (the alien itself beyond the edge, where no hero follows it).
        const auto standOff = [&](float towards) {
            const eng::Vec3 there{alienX + towards * kDrawAway, 0, alienZ};
            return Reachable(there) ? there : eng::Vec3{alienX - towards * kDrawAway, 0, alienZ};
        };
        // Its back to the end of the floor or to the screen's edge: there is no getting behind it. It is drawn
        // away first, standing off in front of it, out of reach of its slaps; it comes after its heroes. Of
        // two players both stand off on the side there is room on: the one left in front to strike would be
        // slapped there for good, and the alien would never come away.
        if (shut || !Reachable(spot)) {
            Toward(at, standOff(side), keys);
            return;
        }
        if (!onePlayer && !Reachable({alienX + side * kReach, 0, alienZ})) {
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
        Hit(s, hero, spot, side, keys);
    }
    // To `spot`, turned to face `side`, and at it. A hero already in reach on that side, a little off the
    // spot, strikes from where he stands: the heavy hero's turn moves him a step, and a turn just inside the
    // spot's edge would take him out of it, walking back in would turn him round again, and so on for good.
    static void Hit(const Situation& s, const Fighter& hero, const eng::Vec3& spot, float side, Keys& keys) {
        const float reach = (spot.x + side * kReach - hero.position.x) * side;
        const bool inReach = reach > kBody && reach < kReach + kSlack && std::fabs(spot.z - hero.position.z) < kSlack;
        if (!inReach && !Toward(hero.position, spot, keys)) return;
        if (hero.facing * side < 0.0f) {
            keys.x = 0.3f * side;
            return;
        }
        keys.attack0 = (s.frame / 3) % 2 == 0;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<AlienStrategy>(); });

}  // namespace
}  // namespace playthrough
