// LVL09_MILITARYBASE's set pieces the general play does not know, played from what a player sees:
//  - the stealth section, played by one player: the tied heroes keep to the front of the floor (its front
//    edge on the navigation mesh), out of the camera's and the torch's reach (two players walk on as they
//    like, and are seen);
//  - the alarm: while it rings an arrow points at the button that silences it, and the tied heroes, who
//    cannot fight the soldiers it calls, make for it and hit it;
//  - the untying: at the lab the tied heroes walk up to the alien device, the thing in view a blow works,
//    and hit it until it falls, whoever is left of the zone's soldiers.
// The strategy prints a line when it takes each one up, for whoever reads the run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/nav/Nav.h"
#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;

constexpr const char* kScene = "LVL09_MILITARYBASE";
// The lane the cones never reach: this far inside the front edge of the floor.
constexpr float kInsideTheFront = 1.0f;

// The depth of the front lane where the hero stands: the floor's nearest point to one far in front of him
// (the front edge), a step inside.
float FrontLane(const zot::PlayerView::Figure& hero) {
    constexpr float kFar = 20.0f;
    const eng::Vec3 ahead{hero.position.x, hero.position.y, hero.position.z - kFar};
    const auto edge = eng::Nav::SamplePosition(ahead, kFar + 5.0f);
    return edge ? edge->position.z + kInsideTheFront : hero.position.z;
}

class MilitaryBaseStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "military base"; }

    bool Applies(const Situation& s) const override { return Task(s) != nullptr; }

    void Decide(const Situation& s, const Seat&, Rng&, Keys& keys) override {
        const char* what = Task(s);
        if (!what) return;
        if (announced_ != what) {
            announced_ = what;
            std::printf("zot_playthrough: military base: %s at frame %ld\n", what, s.frame);
        }
        const View::Figure& hero = *Tied(s);
        if (what == kSneak) {
            const float lane = FrontLane(hero);
            keys.x = 1.0f;
            keys.z = std::clamp((lane - hero.position.z) * 2.0f, -1.0f, 1.0f);
            // Inside the section, into the lane before going on.
            if (hero.position.z > lane + 0.5f && s.view->levelItem == kInTheSection) keys.x = 0.0f;
            return;
        }
        const eng::Vec3 at = *Thing(*s.view, hero, what);
        // The button is hit from the nearer side (soldiers are about); the device from its left. The hero
        // stands beside it on the floor, level with the middle of it or as near as the floor goes.
        const float side = what == kButton && hero.position.x > at.x ? 1.0f : -1.0f;
        eng::Vec3 spot{at.x + 1.3f * side, hero.position.y, at.z};
        if (const auto floor = eng::Nav::SamplePosition(spot, 2.0f)) spot = {spot.x, spot.y, floor->position.z};
        if (!Toward(hero.position, spot, keys, 0.3f)) return;
        if (hero.facing * side > 0.0f) {
            keys.x = -side;  // turn to face it first
            return;
        }
        keys.attack0 = (s.frame % 8) < 2;
    }

private:
    static constexpr const char* kSneak = "keeping to the front of the stealth section";
    static constexpr const char* kButton = "to the alarm button";
    static constexpr const char* kDevice = "to the alien device";
    // The level's items on the way to the section (its trigger at its start) and in it (its trigger at its
    // end).
    static constexpr const char* kToTheSection = "TR_STEALTH";
    static constexpr const char* kInTheSection = "TR_STEALTH_END";

    // The tied heroes' figure, as the first seat plays it; null once they are apart.
    static const View::Figure* Tied(const Situation& s) {
        if (!s.view || s.seats.empty()) return nullptr;
        for (const View::Figure& f : s.view->figures)
            if (f.tied && (f.player == s.seats.front().playerId || f.otherPlayer == s.seats.front().playerId))
                return &f;
        return nullptr;
    }
    // What the task walks up to and hits: the button the arrow points at, or the nearest thing in view
    // still to be struck (the middle of its body).
    static const eng::Vec3* Thing(const View& v, const View::Figure& hero, const char* what) {
        if (what == kButton) return v.markers.empty() ? nullptr : &v.markers.front();
        const eng::Vec3* nearest = nullptr;
        for (const View::Affordance& a : v.affordances)
            if (a.strikeFrom > 0.0f && a.inView && !a.done &&
                (!nearest || std::fabs(a.body.x - hero.position.x) < std::fabs(nearest->x - hero.position.x)))
                nearest = &a.body;
        return nearest;
    }
    static const char* Task(const Situation& s) {
        const View::Figure* hero = Tied(s);
        if (!hero || s.view->scene != kScene || s.view->gameState != "BEATEMUP") return nullptr;
        const std::string& item = s.view->levelItem;
        if (Thing(*s.view, *hero, kButton)) return kButton;
        if (item == "TR_UNTIE" && Thing(*s.view, *hero, kDevice)) return kDevice;
        // One player plays the tied heroes alone: the partner's seat sends nothing.
        const bool alone = hero->otherPlayer < 0;
        const bool stealth = item == kToTheSection || item == kInTheSection;
        if (stealth && alone) return kSneak;
        return nullptr;
    }
    std::string announced_;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<MilitaryBaseStrategy>(); }};

}  // namespace
}  // namespace playthrough
