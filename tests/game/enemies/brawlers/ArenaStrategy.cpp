#include "ArenaStrategy.h"

#include <cmath>

#include "game/devtools/PlayerView.h"

namespace test {
namespace {

using playthrough::Fighter;
using Figure = zot::PlayerView::Figure;

// Faster than any walk or run of theirs, a frame's way: only a charge carries a brawler so far.
constexpr float kChargeStep = 0.1f;

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// A charger's run: his charge move under way ("Charge", or the bounce he ends it in).
bool InTheCharge(const Figure& f) {
    return f.kind == zot::PlayerView::Kind::ENEMY && f.inView && Has(f.state, "ATTACK0") &&
           (f.blowName == "Charge" || f.blowName == "BounceHit");
}

// A boxer behind his guard.
bool Guarding(const Fighter& f) { return Has(f.state, "BLOCK_BOXER"); }

}  // namespace

void ArenaStrategy::Watch(const playthrough::Situation& s) const {
    if (!s.view || s.frame == watchedAt_) return;
    watchedAt_ = s.frame;
    std::map<std::uint64_t, Track> now;
    for (const Figure& f : s.view->figures) {
        if (!InTheCharge(f)) continue;
        Track t{f.position, {}, false};
        if (const auto was = tracks_.find(f.id); was != tracks_.end()) {
            const eng::Vec3 step{f.position.x - was->second.at.x, 0.0f, f.position.z - was->second.at.z};
            // On his run (the wind-up before it is the moment to hit him, not to step away).
            if (step.Length() > kChargeStep) {
                t.running = true;
                t.heading = step.Normalized();
            }
        }
        now[f.id] = t;
    }
    tracks_ = std::move(now);
}

// The charger whose run line passes within reach of `at`, if any.
bool ArenaStrategy::ThreatTo(const playthrough::Situation& s, const eng::Vec3& at) const {
    Watch(s);
    if (!s.view) return false;
    for (const Figure& e : s.view->figures) {
        const auto t = tracks_.find(e.id);
        if (t == tracks_.end() || !t->second.running) continue;
        const eng::Vec3 to = at - e.position;
        const float along = to.x * (t->second.heading.x >= 0 ? 1.0f : -1.0f);
        // Coming at this spot from no farther than a second's run.
        if (along > -1.0f && along < 9.0f && std::fabs(to.z) < 1.6f) return true;
    }
    return false;
}

const Fighter* ArenaStrategy::GuardNear(const playthrough::Situation& s, const eng::Vec3& at) {
    for (const Fighter& e : s.enemies)
        if (Guarding(e) && (e.position - at).Length() < 4.0f) return &e;
    return nullptr;
}

bool ArenaStrategy::Applies(const playthrough::Situation& s) const {
    if (s.scene != "LVL_ARENATEST" || s.gameState != "BEATEMUP") return false;
    for (const playthrough::Seat& seat : s.seats)
        if (ThreatTo(s, seat.hero.position) || GuardNear(s, seat.hero.position)) return true;
    return false;
}

void ArenaStrategy::Decide(const playthrough::Situation& s, const playthrough::Seat& seat, playthrough::Rng& rng,
                           playthrough::Keys& keys) {
    const eng::Vec3 at = seat.hero.position;
    if (ThreatTo(s, at)) {
        // Out of the run's line, towards the side of the floor with more room.
        keys.z = at.z > 0.0f ? -1.0f : 1.0f;
        return;
    }
    const Fighter* boxer = GuardNear(s, at);
    if (!boxer) return;
    // Behind him, facing the way he faces, his guard lets the blows through.
    const float back = boxer->facing > 0.0f ? -1.0f : 1.0f;
    const eng::Vec3 spot = boxer->position + eng::Vec3{back * 1.1f, 0.0f, 0.0f};
    const eng::Vec3 to = spot - at;
    if (std::fabs(to.x) > 0.35f || std::fabs(to.z) > 0.4f) {
        // Round him in depth first so as not to walk through his fists.
        keys.z = std::fabs(to.z) > 0.4f ? (to.z > 0 ? 1.0f : -1.0f) : (std::fabs(to.x) > 1.5f ? 0.8f : 0.0f);
        keys.x = std::fabs(to.x) > 0.35f ? (to.x > 0 ? 1.0f : -1.0f) : 0.0f;
        return;
    }
    if (seat.hero.facing * boxer->facing < 0.0f) {
        keys.x = boxer->position.x > at.x ? 0.3f : -0.3f;  // turn to him
        return;
    }
    keys.attack0 = (s.frame + rng.Below(2)) % 2 == 0;
}

}  // namespace test
