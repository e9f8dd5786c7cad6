// LVL_WESTERN_draft as players play it:
//  - the river: the heavy hero at the keys takes the barrel by its grip and drags it into its outline below
//    the broken bridge while the agile hero waits aside; once the barrel stands there as a step, the agile
//    hero at the keys walks to it, climbs it, jumps at the beam over it, swings along with the stick and
//    grab held until he hangs from the last beam, and drops over the bank; the heavy hero waits aside (a
//    computer partner does his half by his own chart);
//  - the duels: a player fires when his cross-sight turns red on an enemy, never otherwise;
//  - the train chase: a rider keeps his horse in the picture, leaning forward, rides at a depth clear of
//    the lines of the barrels he sees rolling at him, and jumps one he can no longer leave.
// All of it is played from the player's view; the rest is the driver's general play.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;

constexpr const char* kScene = "LVL_WESTERN_draft";
constexpr float kOnTheStep = 0.5f;       // this near the step's top, up and down, he stands on it
constexpr float kSwingOnTo = 6.0f;       // a beam this far along the one he hangs from is a swing's reach
constexpr float kShortOfTheStep = 0.2f;  // the barrel's body stops a hero that far short of its climbing spot
// The chase's barrels roll at a horse four units a second and strike it within 1.7 units ahead or behind
// and about 1.6 units aside, unless it is over 1.2 units up. A jump is up that high from 0.08 s to 0.85 s
// and pushes the horse forward by about 3.5 units a second: taken with the barrel between 2.4 and 4.6
// units ahead it clears it. A barrel is seen from 9 units ahead; the far ride runs at double speed.
constexpr float kSeeBarrel = 9.0f;
constexpr float kPast = 1.8f;         // a barrel this far behind the horse can no longer strike it
constexpr float kClearOfLine = 2.4f;  // this far aside of a barrel's line is out of its reach
constexpr float kInLine = 2.0f;
constexpr float kJumpFrom = 2.5f, kJumpTo = 4.0f;
constexpr float kRoadNear = -1.0f, kRoadFar = -9.0f;  // the road's depths a horse may ride at

// The climbable step the barrel becomes on its mark, and the beams hung from: none before they stand.
const View::Climbable* TheStep(const View& v) {
    for (const View::Climbable& c : v.climbables)
        if (!c.swings && c.climbsOver) return &c;
    return nullptr;
}

bool On(const View::Climbable& c, const View::Figure& f) {
    return std::find(c.climbers.begin(), c.climbers.end(), f.id) != c.climbers.end();
}

class WesternStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "western"; }

    bool Applies(const Situation& s) const override {
        if (!s.view || s.view->scene != kScene) return false;
        return s.view->levelItem == "BRIDGE_CROSSING" || s.view->levelItem == "CHASE" || Aiming(s);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (s.view->levelItem == "BRIDGE_CROSSING") return Bridge(s, seat, keys);
        if (s.view->levelItem == "CHASE") return Ride(s, seat.playerId, keys);
        // A duel: fire while the sight is red on a target, never otherwise.
        for (const View::Figure& f : s.view->figures)
            if (f.kind == View::Kind::HERO && f.player == seat.playerId)
                for (const View::Sight& sight : s.view->sights)
                    if (sight.user == f.id) keys.attack0 = sight.onTheMark && (s.frame % 2) == 0;
    }

private:
    // A duel's sights are up: its players aim.
    static bool Aiming(const Situation& s) {
        return s.view && std::any_of(s.view->sights.begin(), s.view->sights.end(),
                                     [](const View::Sight& sight) { return sight.raised; });
    }

    void Bridge(const Situation& s, const Seat& seat, Keys& keys) {
        const View& v = *s.view;
        const View::Figure* hero = SeatedHero(v, seat);
        if (!hero) return;
        // The barrel to drag while its outline waits for it; the step it becomes once in there.
        const View::Movable* barrel = nullptr;
        for (const View::Movable& m : v.movables)
            if (m.toPlace && !m.byTwo) barrel = &m;
        const View::Climbable* step = TheStep(v);
        const eng::Vec3 mark = step     ? eng::Vec3{step->edge.x, 0.0f, step->edge.z}
                               : barrel ? barrel->place
                                        : eng::Vec3{};
        if (!step && !barrel) return;
        if (hero->name == "Quab") {
            if (step || !barrel) {
                Toward(hero->position, mark + eng::Vec3{-5, 0, -3.5f}, keys);
                return;
            }
            if (std::find(barrel->holders.begin(), barrel->holders.end(), hero->id) != barrel->holders.end()) {
                keys.grab = true;  // held for the whole drag
                const eng::Vec3 d = barrel->place - barrel->position;
                keys.x = std::fabs(d.x) < 0.2f ? 0.0f : std::copysign(1.0f, d.x);
                keys.z = std::fabs(d.z) < 0.2f ? 0.0f : std::copysign(1.0f, d.z);
                return;
            }
            if (barrel->grips.empty()) return;
            const eng::Vec3 grip = *std::min_element(
                barrel->grips.begin(), barrel->grips.end(), [&](const eng::Vec3& a, const eng::Vec3& b) {
                    return eng::Vec3::Distance(a, hero->position) < eng::Vec3::Distance(b, hero->position);
                });
            if (Toward(hero->position, grip, keys, 0.25f)) {
                keys.x = hero->facing < 0 ? 1.0f : 0.0f;  // face the barrel
                keys.grab = (s.frame % 2) == 0;
            }
            return;
        }
        if (!step) {
            Toward(hero->position, mark + eng::Vec3{-9, 0, -3.5f}, keys);
            return;
        }
        Climb(s, v, *hero, *step, keys);
    }

    void Climb(const Situation& s, const View& v, const View::Figure& hero, const View::Climbable& step, Keys& keys) {
        // The beams he swings along, the first from the step on, and the one he hangs from now.
        std::vector<const View::Climbable*> beams;
        const View::Climbable* on = On(step, hero) ? &step : nullptr;
        for (const View::Climbable& c : v.climbables)
            if (c.swings && c.edge.x > step.edge.x) {
                beams.push_back(&c);
                if (On(c, hero)) on = &c;
            }
        std::sort(beams.begin(), beams.end(), [](auto* a, auto* b) { return a->edge.x < b->edge.x; });
        if (beams.empty()) return;
        if (on) {
            if (!hero.hanging || on == &step) return;  // on his way up or down: the climb has him
            const bool further = std::any_of(beams.begin(), beams.end(), [&](const View::Climbable* b) {
                return b->edge.x > on->edge.x && b->edge.x - on->edge.x < kSwingOnTo;
            });
            if (further) {
                keys.grab = true;  // held: at the outer end of a swing it carries him on
                keys.x = hero.swing;
            } else {
                keys.x = 1.0f;  // the last beam: down, over the bank
                keys.z = -1.0f;
            }
            return;
        }
        if (hero.position.x > beams.back()->from.x) {
            keys.x = 1.0f;  // over the bank: on to the town
            return;
        }
        if (std::fabs(hero.position.y - step.top.y) < kOnTheStep && std::fabs(hero.position.x - step.top.x) < 1.5f) {
            keys.grab = Press(s);  // on the step: at the beam
            return;
        }
        // Up to the spot he takes it from, or as near as the barrel's body lets him.
        if (Toward(hero.position, step.from - eng::Vec3{kShortOfTheStep, 0, 0}, keys, 0.3f)) keys.grab = Press(s);
    }

    void Ride(const Situation& s, int player, Keys& keys) {
        const View& v = *s.view;
        const View::Mount* horse = nullptr;
        for (const View::Mount& m : v.mounts)
            if (m.player == player) horse = &m;
        if (!horse) return;
        const bool quab = horse->rider == "Quab";
        const eng::Vec3 p = horse->position;
        if (horse->health != lastHp_[quab]) {
            std::printf("zot_playthrough: western: horse %s hp %.2f at %.1f,%.1f frame %ld\n", horse->rider.c_str(),
                        horse->health, p.x, p.z, s.frame);
            lastHp_[quab] = horse->health;
        }
        // Forward of the middle of the picture, leaning on: the lean is what closes on the train.
        keys.x = std::clamp((4.0f - p.x) * 0.5f + 0.45f, -1.0f, 1.0f);
        // The barrels coming at the horse: those ahead of it in the picture and not yet past it.
        std::vector<eng::Vec3> coming;
        for (const View::Hazard& b : v.hazards) {
            const eng::Vec3 q = b.position - p;
            if (q.x > -kPast && q.x < kSeeBarrel) coming.push_back(q);
        }
        // Ride where no barrel's line runs: of the road's depths clear of them all, the one nearest the
        // horse, its own lane when nothing comes.
        const float lane = quab ? -3.2f : -6.8f;
        float aim = lane;
        if (!coming.empty()) {
            float best = 1e9f;
            aim = p.z;
            for (float z = kRoadNear; z >= kRoadFar; z -= 0.25f) {
                bool clear = true;
                for (const eng::Vec3& q : coming) clear = clear && std::fabs(p.z + q.z - z) >= kClearOfLine;
                const float cost = std::fabs(z - p.z) + 0.1f * std::fabs(z - lane);
                if (clear && cost < best) {
                    best = cost;
                    aim = z;
                }
            }
        }
        keys.z = std::fabs(aim - p.z) < 0.2f ? 0.0f : std::copysign(1.0f, aim - p.z);
        // Over a barrel still in line when it comes within a jump: the jump's own push forward carries
        // the horse over it before it lands.
        if (!horse->onTheGround) return;
        for (const eng::Vec3& q : coming)
            if (std::fabs(q.z) < kInLine && q.x > kJumpFrom && q.x < kJumpTo) keys.attack0 = (s.frame % 2) == 0;
    }

    // A press is a button going down: one frame held, then at least one let go.
    bool Press(const Situation& s) {
        if (s.frame - lastPress_ < 2) return false;
        lastPress_ = s.frame;
        return true;
    }

    float lastHp_[2] = {-1.0f, -1.0f};
    long lastPress_ = -10;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<WesternStrategy>(); }};

}  // namespace
}  // namespace playthrough
