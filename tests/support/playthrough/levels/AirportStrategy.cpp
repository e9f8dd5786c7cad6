// LVL_AIRPORT's set pieces played as players play them. In the boss fight the gang's bikes are no
// fighters, so a player with no enemy at his heels goes for the nearest bike still running (the boss's
// own among them), stands beside it on its line and strikes it until it falls; riders thrown off and men
// on foot are fought by the general play. In the plane chase each player keeps his motorcycle at full
// throttle, and eases off and steers across the road out of the lane of a barrel rolling at him. Both are
// played from the player's view: the bikes as things to strike, the motorcycles as mounts, the barrels as
// hazards.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_AIRPORT";
constexpr const char* kBossItem = "MG_BOSS";
constexpr float kBusy = 2.5f;     // an enemy this close is fought first
constexpr float kBeside = 1.3f;   // where a player stands to strike a bike, along x
constexpr float kOnLine = 0.45f;  // and how far off its depth
constexpr long kSwing = 14;       // frames between two blows

using View = zot::PlayerView;

// The nearest thing in view the level offers to strike until it gives (a bike still running).
const View::Affordance* NearestToStrike(const View& v, const eng::Vec3& from) {
    const View::Affordance* best = nullptr;
    float bestD = 1e9f;
    for (const View::Affordance& a : v.affordances) {
        if (a.done || a.action != "Attack0" || a.strikeFrom <= 0.0f) continue;
        const float len = std::hypot(a.position.x - from.x, a.position.z - from.z);
        if (len < bestD) {
            bestD = len;
            best = &a;
        }
    }
    return best;
}

const View::Figure* HeroOf(const View& v, int player) {
    for (const View::Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && f.player == player && !f.tied) return &f;
    return nullptr;
}

class AirportStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "airport bikes"; }

    bool Applies(const Situation& s) const override {
        return s.view && s.view->scene == kScene && s.view->gameState == "BEATEMUP" && s.view->levelItem == kBossItem &&
               NearestToStrike(*s.view, eng::Vec3{}) != nullptr;
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        const View::Figure* me = HeroOf(*s.view, seat.playerId);
        if (!me) return false;
        for (const View::Figure& e : s.view->figures) {
            if (e.kind != View::Kind::ENEMY || !e.inView || e.health <= 0.0f || e.held) continue;
            if (std::hypot(e.position.x - me->position.x, e.position.z - me->position.z) < kBusy) return false;
        }
        return true;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View::Figure* me = HeroOf(*s.view, seat.playerId);
        if (!me) return;
        const View::Affordance* bike = NearestToStrike(*s.view, me->position);
        if (!bike) return;
        const eng::Vec3 at = bike->position;
        const float side = me->position.x <= at.x ? -1.0f : 1.0f;
        const eng::Vec3 spot{at.x + side * kBeside, 0.0f, at.z};
        const float dx = spot.x - me->position.x, dz = spot.z - me->position.z;
        const bool there = std::fabs(dx) < 0.6f && std::fabs(dz) < kOnLine;
        if (!there) {
            Toward(me->position, spot, keys, 0.2f);
            return;
        }
        // Beside it: face it and strike.
        const float facingBike = -side;
        if (me->facing * facingBike < 0.0f) {
            keys.x = facingBike;
            return;
        }
        long& last = lastSwing_[seat.playerId & 1];
        if (s.frame - last >= kSwing) {
            last = s.frame;
            keys.attack0 = true;
        }
    }

private:
    long lastSwing_[2] = {-1000, -1000};
};

constexpr const char* kChaseItem = "MG_PLANECHASE";
constexpr float kLookAhead = 12.0f;  // how far ahead a barrel is worth steering around
constexpr float kLane = 1.6f;        // a barrel nearer than this across the road is in the way
constexpr float kRoadNear = -1.2f, kRoadFar = -8.8f;

class PlaneChaseStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "plane chase"; }

    bool Applies(const Situation& s) const override {
        return s.view && s.view->scene == kScene && s.view->gameState == "BEATEMUP" && s.view->levelItem == kChaseItem;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (!s.view) return;
        const zot::PlayerView::Mount* moto = nullptr;
        for (const zot::PlayerView::Mount& m : s.view->mounts)
            if (m.player == seat.playerId) moto = &m;
        if (!moto) return;
        const eng::Vec3 me = moto->position;
        keys.x = 1.0f;
        // The barrels rolling at me, and the lane across the road nearest to mine that none of them is in.
        std::vector<eng::Vec3> coming;
        for (const zot::PlayerView::Hazard& b : s.view->hazards) {
            const eng::Vec3 p = b.position;
            if (p.x - me.x > -1.5f && p.x - me.x < kLookAhead) coming.push_back(p);
        }
        auto clear = [&](float z) {
            return std::none_of(coming.begin(), coming.end(),
                                [&](const eng::Vec3& p) { return std::fabs(p.z - z) < kLane; });
        };
        if (clear(me.z)) return;
        float best = me.z, bestMove = 1e9f;
        for (float z = kRoadFar; z <= kRoadNear + 1e-3f; z += 0.5f)
            if (clear(z) && std::fabs(z - me.z) < bestMove) {
                bestMove = std::fabs(z - me.z);
                best = z;
            }
        keys.x = 0.2f;  // easing off the throttle leaves time to get out of the lane
        keys.z = std::clamp((best - me.z) * 2.0f, -1.0f, 1.0f);
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<AirportStrategy>(); });
const StrategyRegistration kChaseRegistration([] { return std::make_unique<PlaneChaseStrategy>(); });

}  // namespace
}  // namespace playthrough
