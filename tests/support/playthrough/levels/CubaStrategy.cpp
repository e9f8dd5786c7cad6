// LVL10_CUBA as players play it:
//  - the barrels' street: a hero at the keys in a barrel's lane steps out of it, towards the street's
//    middle between the two lanes, when a barrel rolls at him; the rest of the time the driver fights;
//  - the balconies: once their fight is over, the agile hero at the keys jumps up to the first awning bar,
//    swings on it with the stick held and lets go, then jumps at the high ledge (the wall no one climbs
//    over) and drops again, which has him say that it is too high. The others wait for him. A hero who
//    cannot make it in a while is not held: the driver's own play takes over again.
// Played from the player's view (what rolls at the heroes, the bars and ledges to hang from); the strategy
// prints one line per climb, for whoever reads the run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;

constexpr const char* kScene = "LVL10_CUBA";
constexpr float kSeeBarrel = 5.5f;  // a barrel this far to his right is about to reach him
constexpr float kLaneHalf = 1.3f;   // a hero this close to a barrel's depth stands in its way
constexpr long kPatience = 1200;    // frames a climb may take
constexpr long kSwingFor = 120;     // frames the stick swings him before he lets go
constexpr std::size_t kClimbs = 2;  // the first awning bar, then the high ledge

const char* ClimbName(std::size_t step) { return step == 0 ? "the first awning bar" : "the high ledge"; }

bool IsAgile(const View::Figure& f) { return f.name == "Orvanel"; }

bool On(const View::Climbable& c, const View::Figure& f) {
    return std::find(c.climbers.begin(), c.climbers.end(), f.id) != c.climbers.end();
}

class CubaStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "cuba"; }

    bool Applies(const Situation& s) const override {
        if (!s.view || s.view->scene != kScene) return false;
        if (Climbs(*s.view, s)) return true;
        for (const Seat& seat : s.seats)
            if (BarrelAt(*s.view, seat)) return true;
        return false;
    }

    // While the agile hero climbs every hero waits; in the street only the one in a barrel's way.
    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        return Climbs(*s.view, s) || BarrelAt(*s.view, seat) != nullptr;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View& v = *s.view;
        const View::Figure* hero = SeatedHero(v, seat);
        if (!hero) return;
        if (Climbs(v, s)) {
            if (IsAgile(*hero)) Climber(s, v, *hero, keys);
            return;
        }
        const View::Hazard* barrel = BarrelAt(v, seat);
        if (!barrel) return;
        // Out of the lane towards the street's middle, which no barrel rolls along.
        keys.z = barrel->position.z > 0.0f ? -1.0f : 1.0f;
        keys.run = true;
    }

private:
    // The barrel rolling at this seat's hero, if one is.
    static const View::Hazard* BarrelAt(const View& v, const Seat& seat) {
        const View::Figure* hero = SeatedHero(v, seat);
        if (!hero) return nullptr;
        for (const View::Hazard& b : v.hazards) {
            const float ahead = b.position.x - hero->position.x;
            if (ahead > -0.5f && ahead < kSeeBarrel && std::fabs(b.position.z - hero->position.z) < kLaneHalf)
                return &b;
        }
        return nullptr;
    }

    // The edge the climb due hangs from: the first bar that swings, then the first wall too high to get
    // over.
    static const View::Climbable* Edge(const View& v, std::size_t step) {
        const View::Climbable* first = nullptr;
        for (const View::Climbable& c : v.climbables) {
            const bool wanted = step == 0 ? c.swings : !c.swings && !c.climbsOver;
            if (wanted && (!first || c.edge.x < first->edge.x)) first = &c;
        }
        return first;
    }

    // The balconies' climbs are due: their fight is over and the agile hero is at the keys.
    bool Climbs(const View& v, const Situation& s) const {
        if (v.levelItem != "TR_SQUARE" || step_ >= kClimbs || !Edge(v, step_)) return false;
        for (const View::Figure& f : v.figures)
            if (f.kind == View::Kind::ENEMY && f.inView && !f.down && !f.held) return false;
        for (const Seat& seat : s.seats)
            if (const View::Figure* hero = SeatedHero(v, seat); hero && IsAgile(*hero)) return true;
        return false;
    }

    void Climber(const Situation& s, const View& v, const View::Figure& hero, Keys& keys) {
        const View::Climbable& edge = *Edge(v, step_);
        const char* name = ClimbName(step_);
        if (since_ < 0) since_ = s.frame;
        if (s.frame - since_ > kPatience) {
            std::printf("zot_playthrough: cuba: the agile hero gave up on %s at frame %ld\n", name, s.frame);
            Next();
            return;
        }
        if (On(edge, hero)) {
            if (hangSince_ < 0) {
                hangSince_ = s.frame;
                std::printf("zot_playthrough: cuba: the agile hero hangs from %s at frame %ld\n", name, s.frame);
            }
            // Swinging on the bar with the stick, then down to let go.
            const long hung = s.frame - hangSince_;
            if (edge.swings && hung < kSwingFor) {
                keys.x = (hung / 40) % 2 == 0 ? 1.0f : -1.0f;
                return;
            }
            if (hung > 30) keys.z = -1.0f;
            return;
        }
        if (hangSince_ >= 0) {
            std::printf("zot_playthrough: cuba: the agile hero let go of %s at frame %ld\n", name, s.frame);
            Next();
            return;
        }
        if (!Toward(hero.position, {edge.edge.x, 0.0f, edge.edge.z}, keys, 0.4f)) return;
        // A press is a button going down: held one frame, let go the next.
        keys.grab = (s.frame % 2) == 0;
    }

    void Next() {
        ++step_;
        since_ = hangSince_ = -1;
    }

    std::size_t step_ = 0;
    long since_ = -1;
    long hangSince_ = -1;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<CubaStrategy>(); }};

}  // namespace
}  // namespace playthrough
