// The dune-buggy race, driven as a player drives it: gas held from the start, the stick steering for the
// road a little ahead of the buggy (the road as it is drawn, leg by leg, as much of it as the picture
// shows), easing off the gas in a sharp bend, and backing out for a moment when the buggy stands stuck.
// The horn car on the chase's street, a buggy with no track drawn: there the driver holds the gas and
// honks the cars ahead aside. All of it is read off the player's view.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;

constexpr float kLookAhead = 14.0f;  // units of road ahead the driver looks at
constexpr long kStuckFrames = 120;   // two seconds on the same spot
constexpr long kBackOutFrames = 60;
constexpr float kAligned = 6.0f;  // degrees off the road ahead that need no steering
constexpr float kRad2Deg = 57.2957795f;
// A leg goes on into the one whose near end lies this near its far end.
constexpr float kJoins = 30.0f;

// A vehicle one player drives from its one seat (a race buggy, the horn car), no hero riding on it.
bool Buggy(const View::Mount& m) { return m.player >= 0 && m.passenger < 0 && m.rider.empty(); }

const View::Mount* BuggyOf(const View* v, int playerId) {
    if (!v) return nullptr;
    for (const View::Mount& m : v->mounts)
        if (Buggy(m) && m.player == playerId) return &m;
    return nullptr;
}

float FlatDistanceSq(const eng::Vec3& a, const eng::Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// The track's legs the picture shows.
struct Legs {
    std::vector<const View::Road*> legs;

    explicit Legs(const View& v) {
        for (const View::Road& r : v.road)
            if (!r.lane && r.inView) legs.push_back(&r);
    }
    static eng::Vec3 FarEnd(const View::Road& r) { return r.position + r.way * r.halfLength; }
    static eng::Vec3 NearEnd(const View::Road& r) { return r.position - r.way * r.halfLength; }

    // The leg the road goes on into after leg `i`; -1 when the picture shows none.
    int Next(int i) const {
        const eng::Vec3 end = FarEnd(*legs[i]);
        int best = -1;
        float bestD = kJoins * kJoins;
        for (int j = 0; j < static_cast<int>(legs.size()); ++j) {
            if (j == i) continue;
            const float d = FlatDistanceSq(NearEnd(*legs[j]), end);
            if (d < bestD) bestD = d, best = j;
        }
        return best;
    }
    // The bend from leg `i` into leg `j`: where their middle lines cross (halfway between the ends when
    // they run side by side).
    eng::Vec3 Bend(int i, int j) const {
        const View::Road &a = *legs[i], &b = *legs[j];
        const float cross = a.way.x * b.way.z - a.way.z * b.way.x;
        if (std::fabs(cross) < 1e-3f) return (FarEnd(a) + NearEnd(b)) * 0.5f;
        const eng::Vec3 d = b.position - a.position;
        const float t = (d.x * b.way.z - d.z * b.way.x) / cross;
        return a.position + a.way * t;
    }
    // The leg whose middle line lies nearest `at`, and the point of it nearest.
    int Nearest(const eng::Vec3& at, eng::Vec3& on) const {
        int best = -1;
        float bestD = 1e30f;
        for (int i = 0; i < static_cast<int>(legs.size()); ++i) {
            const View::Road& r = *legs[i];
            const float t = std::clamp(eng::Vec3::Dot(at - r.position, r.way), -r.halfLength, r.halfLength);
            const eng::Vec3 p = r.position + r.way * t;
            if (const float d = FlatDistanceSq(p, at); d < bestD) bestD = d, best = i, on = p;
        }
        return best;
    }
    // The point `ahead` units on along the road from the point of it nearest `at`.
    eng::Vec3 Ahead(const eng::Vec3& at, float ahead) const {
        eng::Vec3 p;
        int i = Nearest(at, p);
        for (std::size_t guard = 0; guard <= legs.size(); ++guard) {
            const int j = Next(i);
            if (j < 0) return p + legs[i]->way * ahead;
            const eng::Vec3 bend = Bend(i, j);
            const float left = eng::Vec3::Dot(bend - p, legs[i]->way);
            if (left >= ahead) return p + legs[i]->way * ahead;
            ahead -= std::max(left, 0.0f);
            p = bend;
            i = j;
        }
        return p;
    }
};

class DuneBuggyStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "dune-buggy race"; }
    bool Applies(const Situation& s) const override {
        return s.view && std::any_of(s.view->mounts.begin(), s.view->mounts.end(), Buggy);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View::Mount* car = BuggyOf(s.view, seat.playerId);
        if (!car) return;
        const Legs road(*s.view);
        if (road.legs.empty()) return DriveTheStreet(*s.view, s.frame, *car, keys);
        Memory& m = memory_[seat.playerId];
        const eng::Vec3 at = car->position;
        if ((at - m.last).Length() > 1.0f) {
            m.last = at;
            m.stillSince = s.frame;
        }
        if (s.frame - m.stillSince > kStuckFrames && m.backOutUntil < s.frame)
            m.backOutUntil = s.frame + kBackOutFrames;
        const eng::Vec3 to = road.Ahead(at, kLookAhead) - at;
        const eng::Vec3& h = car->heading;
        const float bearing = std::atan2(to.x * h.z - to.z * h.x, to.x * h.x + to.z * h.z) * kRad2Deg;
        if (s.frame < m.backOutUntil) {
            // Backing out turns the other way round.
            keys.throttle = -1.0f;
            keys.raceSteer = bearing > kAligned ? -1.0f : bearing < -kAligned ? 1.0f : 0.0f;
            if (s.frame + 1 >= m.backOutUntil) m.stillSince = s.frame;
            return;
        }
        // On the keys steering is all or nothing, and the body turns with the wheels at every step: a tap
        // while the road bends away, the keys left alone while it lies ahead.
        keys.raceSteer = bearing > kAligned ? 1.0f : bearing < -kAligned ? -1.0f : 0.0f;
        keys.throttle = std::fabs(bearing) > 50.0f ? 0.6f : 1.0f;
    }

private:
    // The horn car on the chase's street, which has no track drawn: gas held along the street, and the
    // horn sounded (pressed a moment, then let go) at a car ahead in its line within the horn's reach,
    // which then moves aside.
    void DriveTheStreet(const View& v, long frame, const View::Mount& car, Keys& keys) {
        keys.throttle = 1.0f;
        const bool ahead = std::any_of(v.obstacles.begin(), v.obstacles.end(), [&](const View::Obstacle& o) {
            const float dz = o.position.z - car.position.z;
            return o.vehicle && o.inView && std::fabs(o.position.x - car.position.x) < o.halfWidth + kHornWidth &&
                   dz > kHornFrom - o.halfDepth && dz < kHornFrom + kHornReach + o.halfDepth;
        });
        if (ahead && frame - honkedAt_ > kHonkEvery) honkedAt_ = frame;
        keys.attack0 = frame - honkedAt_ < kHonkFrames;
    }
    // The horn reaches a car in the car's line from 3 units ahead over 10 more.
    static constexpr float kHornFrom = 3.0f, kHornReach = 10.0f, kHornWidth = 0.35f;
    static constexpr long kHonkEvery = 45;
    static constexpr long kHonkFrames = 6;
    long honkedAt_ = -1000;

    struct Memory {
        eng::Vec3 last;
        long stillSince = 0;
        long backOutUntil = -1;
    };
    std::map<int, Memory> memory_;
};

const StrategyRegistration kRegistration([] { return std::make_unique<DuneBuggyStrategy>(); });

}  // namespace
}  // namespace playthrough
