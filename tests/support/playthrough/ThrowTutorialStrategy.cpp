// How the village's throw lesson is played: each human hero takes the nearest box lying in view, steps
// level in depth with a thrower that stands out of its hole and throws it at him, and goes for the next
// box. He first keeps clear of the boxes the throwers send and of a thrower about to throw, so that the
// lesson ends with the heroes unhurt, the way it earns its achievement. It reads what the screen shows:
// the holes, the throwers out of them and what they threw, the boxes on the floor, the hero's own hands.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {

namespace {

using View = zot::PlayerView;

class ThrowTutorialStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "ThrowTutorial"; }

    bool Applies(const Situation& s) const override { return s.view && s.view->holes.on; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View& v = *s.view;
        const View::Figure* me = SeatedHero(v, seat);
        if (!me) return;
        const eng::Vec3 at = me->position;
        const bool even = (s.frame % 2) == 0;  // a button pressed on every other frame goes down anew
        const float front = v.holes.front - kHoleStep;
        // A thrower rising behind the hero throws at his back: the heroes keep in front of the holes.
        if (at.x > front) {
            keys.x = -1.0f;
            return;
        }
        if (Dodge(v, at, keys)) return;
        if (me->carrying) {
            // A thrower out of its hole can be hit; one rising or sinking cannot, but the hero lines up
            // with it all the same, to throw once it stands up. A box thrown at one going down is lost.
            const View::Holes::Thrower* target = nullptr;
            for (const View::Holes::Thrower& t : v.holes.throwers) {
                if (!t.inView || t.position.x < at.x) continue;
                const bool better =
                    !target || (t.up && !target->up) ||
                    (t.up == target->up && std::fabs(t.position.z - at.z) < std::fabs(target->position.z - at.z));
                if (better) target = &t;
            }
            if (!target) {
                // Nobody to throw at yet: wait facing the holes.
                if (me->facing < 0.0f) keys.x = 0.3f;
                return;
            }
            const float dz = target->position.z - at.z;
            if (std::fabs(dz) > 0.35f) keys.z = dz > 0.0f ? 1.0f : -1.0f;
            else if (me->facing < 0.0f) keys.x = 0.3f;
            else keys.grab = target->up && even;  // grab with a hand full throws
            return;
        }
        const View::Carriable* box = nullptr;
        float bestDist = std::numeric_limits<float>::infinity();
        for (const View::Carriable& c : v.carriables) {
            const eng::Vec3& p = c.position;
            // A box right by the holes would take the hero past the front to reach it; one lying up on
            // something (a stick thrown onto a fence) is out of his hands' reach.
            if (!c.lying || !c.inView || p.y < -1.0f || p.y > at.y + kReachUp || p.x > front - kReach ||
                NearAHand(v, p))
                continue;
            const float d = (p - at).Length();
            if (d < bestDist) bestDist = d, box = &c;
        }
        if (!box) return;  // a box that fell by a thrower about to throw waits until it has thrown
        const float dx = box->position.x - at.x, dz = box->position.z - at.z;
        if (std::fabs(dx) < kReach && std::fabs(dz) < 0.6f) {
            keys.grab = even;
            return;
        }
        keys.x = std::fabs(dx) > 0.3f ? (dx > 0.0f ? 1.0f : -1.0f) : 0.0f;
        keys.z = std::fabs(dz) > 0.3f ? (dz > 0.0f ? 1.0f : -1.0f) : 0.0f;
    }

private:
    // A box a thrower sent hurts whoever it passes over on its way down, not only where it lands, and
    // it flies slowly: the hero keeps clear of its track by stepping straight away from it. True when
    // one is near, with the keys set.
    static bool Dodge(const View& v, const eng::Vec3& at, Keys& keys) {
        for (const View::Holes::Flight& box : v.holes.incoming) {
            const eng::Vec3 p = box.position + box.velocity * kLookAhead;
            if (Away(at, {p.x, at.y, p.z}, 0.0f, keys)) return true;
        }
        // A thrower about to throw lets go from its hand: within reach of it a throw cannot be dodged.
        for (const eng::Vec3& hand : ThrowingHands(v))
            if (Away(at, hand, -0.5f, keys)) return true;
        return false;
    }

    // Keys that step from `at` away from `from` when it is closer than is safe, never toward the throwers
    // (the stick's x at most `eastAtMost`), where no throw of the hero's reaches them.
    static bool Away(const eng::Vec3& at, const eng::Vec3& from, float eastAtMost, Keys& keys) {
        eng::Vec3 d{at.x - from.x, 0.0f, at.z - from.z};
        if (d.Length() >= kSafe) return false;
        d.x = std::min(d.x, eastAtMost);
        if (d.Length() < 1e-3f) d = {-1.0f, 0.0f, 0.0f};
        d = d.Normalized();
        // Against a wall of the street the way out is along it.
        if (std::fabs(at.z) > kStreetZ && d.z * at.z > 0.0f) d.z = 0.0f, d.x = d.x < 0.0f ? -1.0f : 1.0f;
        keys.x = d.x;
        keys.z = d.z;
        return true;
    }

    // Where the throwers that hold a box to throw hold it, on the floor.
    static std::vector<eng::Vec3> ThrowingHands(const View& v) {
        std::vector<eng::Vec3> hands;
        for (const View::Holes::Thrower& t : v.holes.throwers)
            if (t.holding) hands.push_back({t.position.x - kHandX, t.position.y, t.position.z});
        return hands;
    }

    static bool NearAHand(const View& v, const eng::Vec3& p) {
        for (const eng::Vec3& hand : ThrowingHands(v))
            if (eng::Vec3{p.x - hand.x, 0.0f, p.z - hand.z}.Length() < kSafe) return true;
        return false;
    }

    static constexpr float kSafe = 2.8f;       // a box's reach (1) and a hero's body, with room to spare
    static constexpr float kLookAhead = 0.2f;  // seconds of its flight ahead that a box is kept clear of
    static constexpr float kHandX = 1.6f;      // a thrower facing the heroes holds the box this far before it
    static constexpr float kStreetZ = 4.2f;    // the depth the street leaves a hero on either side
    static constexpr float kHoleStep = 0.3f;   // how far before the first hole a hero stays
    static constexpr float kReach = 0.8f;      // how far from a box a hero stands to take it
    static constexpr float kReachUp = 1.0f;    // how far above his feet a hero still takes something
};

const StrategyRegistration kRegistration([] { return std::make_unique<ThrowTutorialStrategy>(); });

}  // namespace

}  // namespace playthrough
