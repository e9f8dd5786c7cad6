// LVL_MARKETDEVICESTEST played as players play it, one set piece after another, from what they see: the
// heavy hero's player pushes the box into its outline (the other player keeps a few steps behind); both
// players take the bench at its two ends and carry it on a few steps, or the one player takes it and waits
// for the computer partner to take the other end; then everybody steps onto the yellow lift, the heavy
// hero's player pulls its lever once the others are aboard (or after a while, when the partner is slow), and
// everybody waits up top until the blue lift has bridged the way on. The driver's general play then walks
// on to the level's end.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;

constexpr const char* kScene = "LVL_MARKETDEVICESTEST";
constexpr float kBenchCarry = 4.0f;     // the bench is carried this far on from where it stood before it is put down
constexpr long kPatience = 45;          // frames between two presses of one button
constexpr long kPartnerWait = 60 * 10;  // how long the lever's player waits for a slow partner

const Figure* Hero(const View& v, bool heavy) {
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && !f.tied && (f.name == "Quab") == heavy) return &f;
    return nullptr;
}

bool Holds(const View::Movable& m, const Figure& who) {
    return std::find(m.holders.begin(), m.holders.end(), who.id) != m.holders.end();
}

bool Offered(const View& v, const char* action) {
    return std::any_of(v.prompts.begin(), v.prompts.end(), [&](const View::Prompt& p) { return p.action == action; });
}

class MarketDevicesTestStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "market devices test"; }

    bool Applies(const Situation& s) const override {
        if (!s.view || s.scene != kScene || s.gameState != "BEATEMUP") return false;
        const View::Lift* blue = SeenNamed(s.view->lifts, "LIFT_BLUE");
        return blue && !(blue->up && !blue->moving);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (!s.view) return;
        const View& v = *s.view;
        const Figure* me = SeatedHero(v, seat);
        if (!me) return;
        const View::Movable* box = SeenNamed(v.movables, "PUSHBOX");
        const Figure* quab = Hero(v, true);
        const bool quabPlayed = quab && quab->player >= 0;
        if (box && box->toPlace && quabPlayed) return PushTheBox(s, seat, *me, *box, keys);
        const View::Movable* bench = SeenNamed(v.movables, "BENCH");
        if (bench && benchFrom_ < 0.0f) benchFrom_ = bench->position.x;
        if (bench && (bench->position.x < benchFrom_ + kBenchCarry || !bench->holders.empty()))
            return CarryTheBench(s, seat, *me, *bench, keys);
        RideTheLift(s, seat, *me, keys);
    }

private:
    long lastPress_[2] = {-1000, -1000};
    long waitingSince_ = -1;
    float benchFrom_ = -1.0f;  // where the bench stood when first seen

    bool Press(const Situation& s, const Seat& seat) {
        long& last = lastPress_[seat.playerId & 1];
        if (s.frame - last < kPatience) return false;
        last = s.frame;
        return true;
    }
    // The stick towards a spot on the floor; true once there.
    static bool WalkTo(const Figure& me, float x, float z, Keys& keys, float within = 0.2f) {
        const float dx = x - me.position.x, dz = z - me.position.z;
        if (std::fabs(dx) <= within && std::fabs(dz) <= within) return true;
        if (std::fabs(dx) > within) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
        if (std::fabs(dz) > within) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
        return false;
    }

    void PushTheBox(const Situation& s, const Seat& seat, const Figure& me, const View::Movable& box, Keys& keys) {
        const View& v = *s.view;
        if (me.name != "Quab") {
            if (const Figure* q = Hero(v, true)) WalkTo(me, q->position.x - 3.0f, q->position.z + 1.5f, keys, 1.0f);
            return;
        }
        if (Holds(box, me)) {
            // Onto the outline, wherever it lies from the box.
            constexpr float kOnTheOutline = 0.08f;  // along each axis, a box this near it is not pushed on
            const eng::Vec3 d = box.place - box.position;
            const auto axis = [](float a) { return std::fabs(a) < kOnTheOutline ? 0.0f : std::copysign(1.0f, a); };
            keys.x = axis(d.x);
            keys.z = axis(d.z);
            return;
        }
        if (box.grips.empty()) return;
        const eng::Vec3 hold = box.grips.front();
        if (!WalkTo(me, hold.x - 0.3f, hold.z, keys)) return;
        if (me.facing < 0.0f) {
            keys.x = 0.3f;
            return;
        }
        if (Offered(v, "Grab") && Press(s, seat)) keys.grab = true;
    }

    void CarryTheBench(const Situation& s, const Seat& seat, const Figure& me, const View::Movable& bench, Keys& keys) {
        const float x = bench.position.x;
        const bool heavy = me.name == "Quab";
        if (Holds(bench, me)) {
            if (bench.holders.size() < 2) return;  // waits for the other end to be taken
            if (x < benchFrom_ + kBenchCarry) {
                keys.x = 1.0f;
            } else if (heavy && Press(s, seat)) {
                keys.grab = true;  // far enough: put it down
            }
            return;
        }
        if (x >= benchFrom_ + kBenchCarry || bench.grips.size() < 2) return;
        // The heavy hero takes the left end, the other the right one.
        const auto left = std::min_element(bench.grips.begin(), bench.grips.end(),
                                           [](const eng::Vec3& a, const eng::Vec3& b) { return a.x < b.x; });
        const auto right = std::max_element(bench.grips.begin(), bench.grips.end(),
                                            [](const eng::Vec3& a, const eng::Vec3& b) { return a.x < b.x; });
        const eng::Vec3 end = heavy ? *left : *right;
        const float standX = end.x + (heavy ? -0.3f : 0.3f);
        if (!WalkTo(me, standX, end.z, keys)) return;
        if (Press(s, seat)) keys.grab = true;
    }

    void RideTheLift(const Situation& s, const Seat& seat, const Figure& me, Keys& keys) {
        const View& v = *s.view;
        const View::Lift* yellow = SeenNamed(v.lifts, "LIFT_YELLOW");
        if (!yellow) return;
        // Aboard and on the way, or up there: still until the blue lift has come up.
        if (yellow->moving || yellow->up) return;
        if (yellow->leverUser == me.id) return;
        const Figure* quab = Hero(v, true);
        const bool pulls = me.name == "Quab" || !(quab && quab->player >= 0);
        const eng::Vec3 deck = yellow->deck;
        if (!pulls || !yellow->hasLever) {
            WalkTo(me, deck.x - 1.5f, deck.z + 1.0f, keys);
            return;
        }
        const eng::Vec3 p = yellow->leverStandAt;
        if (!WalkTo(me, p.x - 0.3f, p.z, keys)) return;
        if (me.facing < 0.0f) {
            keys.x = 0.3f;
            return;
        }
        // Everybody aboard, or the partner has had his time.
        if (waitingSince_ < 0) waitingSince_ = s.frame;
        const bool allAboard = std::all_of(v.figures.begin(), v.figures.end(), [&](const Figure& f) {
            return f.kind != View::Kind::HERO || f.tied ||
                   (std::fabs(f.position.x - deck.x) < yellow->halfWidth - 0.3f &&
                    std::fabs(f.position.y - deck.y) < 0.5f);
        });
        if (!allAboard && s.frame - waitingSince_ < kPartnerWait) return;
        if (Offered(v, "Grab") && Press(s, seat)) keys.grab = true;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<MarketDevicesTestStrategy>(); });

}  // namespace
}  // namespace playthrough
