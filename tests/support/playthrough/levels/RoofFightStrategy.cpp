// The roof fight played where fighting the nearest enemy is not enough: while the helicopter is about, the
// bombs the sweep throws down are the only thing that hurts it. A player carrying one throws it back, from
// far enough off that its blast at the helicopter does not reach him; otherwise the player nearest a bomb
// lying on the roof runs over and picks it up before its fuse runs out; and a player standing in a patch
// of the roof about to be hit (the shadow of food coming down, a puddle, a bomb nobody holds about to go
// off) steps out of it. While the helicopter hovers at the side its body hurts whoever it touches, and a
// bomb going off at it hurts whoever stands below: a player keeps clear of it, leaves the bombs that land
// under it, and fights a henchman at his side before he goes for one. While it winds up for a charge and
// charges across, every player who carries nothing holds block, and so does one standing in its body's
// way while it flies about: the body hurts whoever it touches, and a block holds it off. Everything else,
// the chimneys, the sweep on the roof and the henchmen, is the general play. All of it is read from what a
// player sees (the craft and what it does, the bombs and their fuses, the shadows, the grab prompts).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Move = View::Craft::Move;

constexpr float kArrive = 0.35f;
constexpr float kFuseLeft = 1.0f;    // seconds: a bomb this near its end is left to go off
constexpr float kTakeFuse = 1.67f;   // seconds: one lying with less than this is not worth the run
constexpr float kGoFor = 9.0f;       // a bomb lying this close is worth the run
constexpr float kStepOff = 1.6f;     // out of its reach
constexpr float kClearOf = 1.5f;     // a step beyond a danger's or a blast's edge
constexpr float kPromptNear = 1.0f;  // a grab prompt this near a bomb floats over it
// Clear of the hovering helicopter along the roof: beyond its body's half width and a bomb's blast
// radius at its centre, with a step to spare.
constexpr float kClearOfHover = 5.0f;
constexpr float kThrowFuse = 2.33f;  // seconds: with less left a carried bomb is thrown from where he stands
constexpr float kBusyX = 2.5f;       // a henchman this near is fought first
constexpr float kBusyZ = 0.8f;
constexpr float kBodyLane = 2.0f;  // a hero this near the body's line in depth is in its way

float Distance(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The helicopter at its moves, as the view shows it; null while none is about.
const View::Craft* Helicopter(const View& v) {
    for (const View::Craft& c : v.crafts)
        if (c.move != Move::FALLS) return &c;
    return nullptr;
}

// The way along the roof towards its middle, as the view frames it, from `x`.
float TowardsTheMiddle(const View& v, float x) {
    const float middle = v.camera.known ? (v.camera.minX + v.camera.maxX) * 0.5f : x;
    return middle < x ? -1.0f : 1.0f;
}

// Under the hovering helicopter, or near enough that a bomb going off at it reaches: the way out is towards
// the middle of the roof, away from the side it hovers at.
bool NearHover(const View& v, const eng::Vec3& at, float& away) {
    const View::Craft* h = Helicopter(v);
    if (!h || h->move != Move::HOVERS) return false;
    away = TowardsTheMiddle(v, h->position.x);
    return std::fabs(at.x - h->position.x) < kClearOfHover;
}

// The helicopter winding up for a charge or charging: its body sweeps the roof end to end.
bool Charging(const View& v) {
    const View::Craft* h = Helicopter(v);
    return h && (h->move == Move::WINDS_UP || h->move == Move::CHARGES);
}

// The body flying over the roof to where it charges from or hovers, its edge live, with the hero in its way.
bool InTheBodysWay(const View& v, const eng::Vec3& at) {
    const View::Craft* h = Helicopter(v);
    if (!h || !h->hurts || h->move == Move::PASSES || h->move == Move::HOVERS) return false;
    return std::fabs(at.x - h->position.x) < kClearOfHover && std::fabs(at.z - h->position.z) < kBodyLane;
}

const View::Bomb* Carried(const View& v, const View::Figure& hero) {
    for (const View::Bomb& b : v.bombs)
        if (b.carrier == hero.id) return &b;
    return nullptr;
}

bool Takeable(const View::Bomb& b) { return b.lying && b.fuse > kTakeFuse; }

const View::Bomb* NearestLying(const View& v, const eng::Vec3& at) {
    const View::Bomb* best = nullptr;
    float away = 0.0f;
    for (const View::Bomb& b : v.bombs)
        if (Takeable(b) && !NearHover(v, b.position, away) &&
            (!best || Distance(b.position, at) < Distance(best->position, at)))
            best = &b;
    return best;
}

// The game offers the bomb to this player: its grab prompt floats over it.
bool OfferedTo(const View& v, const View::Bomb& b, int player) {
    return std::any_of(v.prompts.begin(), v.prompts.end(), [&](const View::Prompt& p) {
        return p.player == player && p.action == "Grab" && !p.over && Distance(p.position, b.position) < kPromptNear;
    });
}

// Where to step when the hero stands in a patch about to be hit (a shadow of what comes down, a puddle) or
// by a bomb nobody holds about to go off; false when he does not. Out along the roof, towards its middle
// when both ways would do.
bool UnderFood(const View& v, const eng::Vec3& at, eng::Vec3& to) {
    const auto stepOut = [&](const eng::Vec3& from, float reach) {
        float way = at.x < from.x ? -1.0f : 1.0f;
        const float out = reach + kClearOf;
        if (v.camera.known) {
            const float lo = v.camera.minX + v.camera.edgeMargin, hi = v.camera.maxX - v.camera.edgeMargin;
            const float x = from.x + way * out;
            if (x < lo || x > hi) way = -way;
        }
        to = {from.x + way * out, at.y, at.z};
    };
    for (const View::Bomb& b : v.bombs)
        if (!b.carrier && b.fuse <= kFuseLeft && Distance(at, b.position) < b.blast + 0.5f) {
            stepOut(b.position, b.blast);
            return true;
        }
    for (const View::Danger& d : v.dangers)
        if (Distance(at, d.position) < d.radius + 0.5f) {
            stepOut(d.position, d.radius);
            return true;
        }
    return false;
}

class RoofFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "roof fight"; }

    bool Applies(const Situation& s) const override {
        if (!s.view || s.view->gameState != "BEATEMUP" || !Helicopter(*s.view)) return false;
        return std::any_of(s.seats.begin(), s.seats.end(),
                           [&](const Seat& seat) { return JobOf(*s.view, seat) != Job::None; });
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        return s.view && JobOf(*s.view, seat) != Job::None;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View& v = *s.view;
        const View::Figure* hero = HeroOf(v, seat);
        if (!hero) return;
        // A fresh press each time: the one that picked it up may still be held.
        const bool press = (s.frame / 3) % 2 == 0;
        const eng::Vec3 at = hero->position;
        float away = 0.0f;
        switch (JobOf(v, seat)) {
            case Job::Throw:
                if (const View::Bomb* b = Carried(v, *hero); b && b->fuse > kThrowFuse && NearHover(v, at, away)) {
                    keys.x = away;
                    return;
                }
                keys.grab = press;
                return;
            case Job::Block: keys.block = true; return;
            case Job::StepOff:
                if (eng::Vec3 free; UnderFood(v, at, free)) Walk(at, free, keys);
                return;
            case Job::ClearOfHover:
                NearHover(v, at, away);
                keys.x = away;
                return;
            case Job::Fetch: break;
            case Job::None: return;
        }
        const View::Bomb* b = NearestLying(v, at);
        if (!b) return;
        const eng::Vec3 to = b->position;
        // It is offered to a hero walking onto it: one that was already standing there when it landed
        // steps off and back on. Someone else on it leaves it offered, but not to him.
        const bool offered = OfferedTo(v, *b, seat.playerId);
        if (!offered && Distance(at, to) < kStepOff) {
            Walk(at, to + eng::Vec3{at.x < to.x ? -kStepOff - 0.5f : kStepOff + 0.5f, 0.0f, 0.0f}, keys);
            return;
        }
        Walk(at, to, keys);
        if (offered) keys.grab = press;
    }

    static void Walk(const eng::Vec3& at, const eng::Vec3& to, Keys& keys) {
        const float dx = to.x - at.x, dz = to.z - at.z;
        keys.run = std::fabs(dx) > 3.0f;
        if (std::fabs(dx) > kArrive) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
        if (std::fabs(dz) > kArrive) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
    }

private:
    enum class Job { None, Throw, Block, StepOff, ClearOfHover, Fetch };

    static const View::Figure* HeroOf(const View& v, const Seat& seat) {
        for (const View::Figure& f : v.figures)
            if (f.kind == View::Kind::HERO && f.player == seat.playerId) return &f;
        return nullptr;
    }

    // What a seat does while the helicopter is about, most pressing first; None leaves it to the general
    // play.
    static Job JobOf(const View& v, const Seat& seat) {
        const View::Figure* hero = HeroOf(v, seat);
        if (!hero || !Helicopter(v)) return Job::None;
        const eng::Vec3 at = hero->position;
        if (Carried(v, *hero)) return Job::Throw;
        if ((Charging(v) && !hero->carrying) || InTheBodysWay(v, at)) return Job::Block;
        eng::Vec3 to;
        if (UnderFood(v, at, to)) return Job::StepOff;
        float away = 0.0f;
        if (NearHover(v, at, away)) return Job::ClearOfHover;
        const bool busy = std::any_of(v.figures.begin(), v.figures.end(), [&](const View::Figure& e) {
            return e.kind == View::Kind::ENEMY && e.inView && !e.down && std::fabs(e.position.x - at.x) < kBusyX &&
                   std::fabs(e.position.z - at.z) < kBusyZ;
        });
        if (busy) return Job::None;
        const View::Bomb* b = NearestLying(v, at);
        return b && Distance(at, b->position) < kGoFor ? Job::Fetch : Job::None;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<RoofFightStrategy>(); });

}  // namespace
}  // namespace playthrough
