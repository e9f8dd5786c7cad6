// The sport centre's two pieces the view play does not know, read from what a player sees. After the gym's
// fight the heroes carry the long bench to its marks on the floor: the heavy hero takes the left end, the
// agile one the right (beside the computer partner, the player's hero takes his end and the partner comes
// to the other by himself), they walk it right and the heavy hero's player, or the only player, puts it
// down. At the turnstile's fight, a hero near a body lying a few steps from the side of the turnstile a
// body goes in from, on its lane, picks it up and throws it in, until one went in, as a player trying the
// turnstile out would; everything else there is the view play's.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;

constexpr const char* kScene = "LVL06_SPORTCENTER";
constexpr const char* kBenchStep = "TR_STANDS";          // the level's step while the bench waits to be carried
constexpr const char* kTurnstileFight = "EG_TURNSTILE";  // the fight at the turnstile
constexpr float kThrowNear = 2.0f;  // a body is thrown in from this far from the turnstile, on its side to go in from,
constexpr float kThrowFar = 8.0f;   // to this far
constexpr float kLane = 1.5f;       // and as far from its line in depth
constexpr float kPickUpX = 1.0f;    // how far beside a lying body a hero stands to pick it up
constexpr float kGoForBody = 4.0f;  // how far a hero goes for a lying body
constexpr long kPressGap = 45;      // frames between two grab presses of one player

bool Holds(const View::Movable& m, const Figure& hero) {
    return std::find(m.holders.begin(), m.holders.end(), hero.id) != m.holders.end();
}

// The stick towards (x, z); true once within `slack` of it.
bool Towards(const Figure& me, float x, float z, float slack, Keys& keys) {
    const float dx = x - me.position.x, dz = z - me.position.z;
    if (std::fabs(dx) <= slack && std::fabs(dz) <= slack) return true;
    keys.x = std::fabs(dx) > slack ? std::clamp(dx * 2.0f, -1.0f, 1.0f) : 0.0f;
    keys.z = std::fabs(dz) > slack ? std::clamp(dz * 2.0f, -1.0f, 1.0f) : 0.0f;
    return false;
}

class SportCentreStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "sport centre"; }

    // Once a body has gone whirling into the turnstile, its fight is the view play's.
    void Observe(const Situation& s) override {
        if (s.scene != kScene || !s.view || s.view->gameState != "BEATEMUP" || s.view->levelItem != kTurnstileFight)
            return;
        const View::Trap* turnstile = SeenNamed(s.view->traps, "TURNSTILE");
        if (turnstile && turnstile->busy) swallowed_ = true;
    }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || !s.view || s.view->gameState != "BEATEMUP") return false;
        return BenchToCarry(*s.view) || HeldOutOfTurn(*s.view) || TurnstileToTry(*s.view);
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        const View& v = *s.view;
        const Figure* me = SeatedHero(v, seat);
        const View::Movable* bench = SeenNamed(v.movables, "BENCH");
        if (BenchToCarry(v) || (me && bench && Holds(*bench, *me))) return true;
        const View::Trap* turnstile = TurnstileToTry(v);
        if (!turnstile || !me) return false;
        if (me->carrying) return InThrowingRange(*me, *turnstile);
        const Figure* body = Lying(v, *turnstile);
        return body && Within(*me, *body);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View& v = *s.view;
        const Figure* me = SeatedHero(v, seat);
        const View::Movable* bench = SeenNamed(v.movables, "BENCH");
        if (!me) return;
        if (bench && BenchToCarry(v)) return CarryTheBench(s, seat, *me, *bench, keys);
        // Taken hold of in the middle of a fight (a grab press beside it): let go and fight.
        if (bench && Holds(*bench, *me)) {
            keys.grab = Grab(s, seat);
            return;
        }
        if (const View::Trap* turnstile = TurnstileToTry(v)) ThrowIntoTheTurnstile(s, seat, v, *me, *turnstile, keys);
    }

private:
    std::map<int, long> lastGrab_;
    bool swallowed_ = false;  // once seen whirling one, the turnstile is left to the view play

    // The bench once the gym is clear, until it stands on its marks.
    static const View::Movable* BenchToCarry(const View& v) {
        if (v.levelItem != kBenchStep) return nullptr;
        for (const Figure& f : v.figures)
            if (f.kind == View::Kind::ENEMY && f.inView && !f.lying && f.health > 0.0f) return nullptr;
        const View::Movable* bench = SeenNamed(v.movables, "BENCH");
        if (!bench || !bench->toPlace || (bench->position.x >= bench->place.x && bench->holders.empty()))
            return nullptr;
        return bench;
    }
    static bool HeldOutOfTurn(const View& v) {
        const View::Movable* bench = SeenNamed(v.movables, "BENCH");
        return bench && !bench->holders.empty();
    }
    // The turnstile's fight until an enemy went in: a body in a hero's hands in throwing range of it, or one
    // lying there to be taken.
    const View::Trap* TurnstileToTry(const View& v) const {
        if (swallowed_ || v.levelItem != kTurnstileFight) return nullptr;
        const View::Trap* turnstile = SeenNamed(v.traps, "TURNSTILE");
        if (!turnstile || turnstile->busy) return nullptr;
        for (const Figure& f : v.figures)
            if (f.kind == View::Kind::HERO && f.player >= 0 && f.carrying && InThrowingRange(f, *turnstile))
                return turnstile;
        return Lying(v, *turnstile) ? turnstile : nullptr;
    }
    // On the side a body goes in from, on its lane, near enough for a throw to reach it.
    static bool InThrowingRange(const Figure& f, const View::Trap& turnstile) {
        const float away = (f.position.x - turnstile.position.x) * (turnstile.throwFrom < 0.0f ? -1.0f : 1.0f);
        return away > kThrowNear && away < kThrowFar && std::fabs(f.position.z - turnstile.position.z) < kLane;
    }
    // An enemy lying in throwing range a few steps from a player's hero who has his hands free.
    static const Figure* Lying(const View& v, const View::Trap& turnstile) {
        for (const Figure& e : v.figures) {
            if (e.kind != View::Kind::ENEMY || !e.lying || e.health <= 0.0f || !InThrowingRange(e, turnstile)) continue;
            for (const Figure& h : v.figures)
                if (h.kind == View::Kind::HERO && h.player >= 0 && !h.carrying && Within(h, e)) return &e;
        }
        return nullptr;
    }
    static bool Within(const Figure& hero, const Figure& body) {
        return std::fabs(hero.position.x - body.position.x) < kGoForBody &&
               std::fabs(hero.position.z - body.position.z) < kGoForBody * 0.5f;
    }
    bool Grab(const Situation& s, const Seat& seat) {
        long& last = lastGrab_.try_emplace(seat.playerId, -1000).first->second;
        if (s.frame - last < kPressGap) return false;
        last = s.frame;
        return true;
    }

    void CarryTheBench(const Situation& s, const Seat& seat, const Figure& me, const View::Movable& bench, Keys& keys) {
        const bool heavy = me.name == "Quab";
        const float x = bench.position.x;
        if (Holds(bench, me)) {
            if (bench.holders.size() < 2) return;  // the other end is still to be taken
            if (x < bench.place.x) keys.x = 1.0f;
            else if ((heavy || s.seats.size() == 1) && Grab(s, seat)) keys.grab = true;
            return;
        }
        if (x >= bench.place.x || !me.working.empty() || bench.grips.size() < 2) return;
        const bool left = heavy;
        const eng::Vec3 end = bench.grips[left ? 0 : 1];
        if (Towards(me, end.x + (left ? -0.3f : 0.3f), end.z, 0.2f, keys) && Grab(s, seat)) keys.grab = true;
    }

    void ThrowIntoTheTurnstile(const Situation& s, const Seat& seat, const View& v, const Figure& me,
                               const View::Trap& turnstile, Keys& keys) {
        // Towards it: the way a throw from the side a body goes in from flies.
        const float towards = turnstile.throwFrom < 0.0f ? 1.0f : -1.0f;
        if (!me.carrying) {
            // Beside the lying body, facing it, a press of grab picks it up.
            const Figure* body = Lying(v, turnstile);
            if (!body) return;
            const float side = me.position.x < body->position.x ? -1.0f : 1.0f;
            if (!Towards(me, body->position.x + side * kPickUpX, body->position.z, 0.25f, keys)) return;
            if (me.facing * side > 0.0f) keys.x = -side * 0.5f;
            else keys.grab = Grab(s, seat);
            return;
        }
        // Thrown from where he stands, into it: a touch of the stick turns him to face it.
        if (me.facing * towards < 0.0f) keys.x = towards * 0.5f;
        else keys.grab = s.frame % 20 < 8;  // held a moment and let go: the throw
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<SportCentreStrategy>(); });

}  // namespace
}  // namespace playthrough
