// The dune-buggy race, driven as a player drives it: gas held from the start, the stick steering for the
// road a little ahead of the buggy (the road as it is drawn, leg by leg through the circuit's waypoints),
// easing off the gas in a sharp bend, and backing out for a moment when the buggy stands stuck. The horn car
// on the chase's street shares the race's manager and keys: there the driver holds the gas and honks the
// cars ahead aside.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/platform/PlatformServices.h"
#include "engine/text/TextMesh.h"
#include "game/core/platform/Leaderboards.h"
#include "game/vehicles/chase/CarHornsUserControl.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/WaypointCircuit.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr float kLookAhead = 14.0f;  // units of road ahead the driver looks at
constexpr long kStuckFrames = 120;   // two seconds on the same spot
constexpr long kBackOutFrames = 60;
constexpr float kAligned = 6.0f;  // degrees off the road ahead that need no steering

class DuneBuggyStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "dune-buggy race"; }
    bool Applies(const Situation&) const override { return zot::DuneBugged_RaceManager::Instance() != nullptr; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        Report(s.frame);
        zot::CarUserControl* car = CarOf(seat.playerId);
        std::vector<eng::Vec3> road = Road();
        if (car && road.empty() && dynamic_cast<zot::CarHornsUserControl*>(car)) return DriveTheStreet(s, *car, keys);
        if (!car || road.size() < 2) return;
        Memory& m = memory_[seat.playerId];
        const eng::Vec3 at = car->transform()->position();
        if ((at - m.last).Length() > 1.0f) {
            m.last = at;
            m.stillSince = s.frame;
        }
        if (s.frame - m.stillSince > kStuckFrames && m.backOutUntil < s.frame)
            m.backOutUntil = s.frame + kBackOutFrames;
        const eng::Vec3 aim = Ahead(road, at, kLookAhead);
        const eng::Vec3 local = car->transform()->InverseTransformPoint(aim);
        const float bearing = std::atan2(local.x, local.z) * eng::Mathf::Rad2Deg;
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
    // The horn car on the chase's street, which has no circuit: gas held along the street, and the horn
    // sounded (pressed a moment, then let go) at a car it reaches ahead, which then moves aside.
    void DriveTheStreet(const Situation& s, zot::CarUserControl& car, Keys& keys) {
        keys.throttle = 1.0f;
        if (zot::Chase_Car::HonkedAt(car.transform()->position()) && s.frame - honkedAt_ > kHonkEvery)
            honkedAt_ = s.frame;
        keys.attack0 = s.frame - honkedAt_ < kHonkFrames;
    }
    static constexpr long kHonkEvery = 45;
    static constexpr long kHonkFrames = 6;
    long honkedAt_ = -1000;

    // What the race shows as it ends, told once each: every finisher's line on the race board as it comes
    // up, and the race board of the leaderboards once the player's time is on it.
    void Report(long frame) {
        zot::DuneBugged_RaceManager* race = zot::DuneBugged_RaceManager::Instance();
        for (std::size_t i = 0; i < race->winnersTexts.size(); ++i) {
            eng::TextMesh* t = race->winnersTexts[i].Get();
            if (!t || !t->gameObject()->activeInHierarchy() || t->text().empty() || told_.count(t->text())) continue;
            told_.insert(t->text());
            std::printf("zot_playthrough: race board line %zu \"%s\" at frame %ld\n", i + 1, t->text().c_str(), frame);
        }
        eng::PlatformServices* service = zot::Leaderboards::service();
        if (!race->isEnded || boardTold_ || !service) return;
        std::vector<eng::LeaderboardEntry> rows;
        service->ReadLeaderboard(zot::Leaderboards::RACE_NAME, rows);
        if (rows.empty()) return;
        boardTold_ = true;
        for (const eng::LeaderboardEntry& r : rows)
            std::printf("zot_playthrough: leaderboard %s rank %d \"%s\" %lld\n", zot::Leaderboards::RACE_NAME, r.rank,
                        r.userName.c_str(), static_cast<long long>(r.score));
    }

    std::set<std::string> told_;
    bool boardTold_ = false;

    struct Memory {
        eng::Vec3 last;
        long stillSince = 0;
        long backOutUntil = -1;
    };

    static zot::CarUserControl* CarOf(int playerId) {
        for (zot::CarUserControl* c : playthrough::FindAll<zot::CarUserControl>(true))
            if (c->playerIndex == playerId && c->gameObject()->activeInHierarchy()) return c;
        return nullptr;
    }
    // The circuit's road, corner by corner.
    static std::vector<eng::Vec3> Road() {
        std::vector<eng::Vec3> out;
        eng::GameObject* circuit = eng::World::FindByName("Circuit");
        zot::WaypointCircuit* c = circuit ? circuit->GetComponent<zot::WaypointCircuit>() : nullptr;
        if (c)
            for (eng::Transform* w : c->Waypoints()) out.push_back(w->position());
        return out;
    }
    // The point `ahead` units on along the closed road from the point of it nearest `at`.
    static eng::Vec3 Ahead(const std::vector<eng::Vec3>& road, const eng::Vec3& at, float ahead) {
        const std::size_t n = road.size();
        std::size_t best = 0;
        float bestT = 0.0f, bestD = 1e30f;
        for (std::size_t i = 0; i < n; ++i) {
            const eng::Vec3 a = road[i], b = road[(i + 1) % n], ab = b - a;
            const float len2 = std::max(ab.SqrLength(), 1e-6f);
            const float t = eng::Mathf::Clamp01(eng::Vec3::Dot(at - a, ab) / len2);
            const float d = (a + ab * t - at).SqrLength();
            if (d < bestD) bestD = d, best = i, bestT = t;
        }
        std::size_t i = best;
        eng::Vec3 p = road[i] + (road[(i + 1) % n] - road[i]) * bestT;
        for (int guard = 0; guard < int(n) + 1; ++guard) {
            const eng::Vec3 next = road[(i + 1) % n];
            const float left = (next - p).Length();
            if (left >= ahead) return p + (next - p).Normalized() * ahead;
            ahead -= left;
            p = next;
            i = (i + 1) % n;
        }
        return p;
    }

    std::map<int, Memory> memory_;
};

const StrategyRegistration kRegistration([] { return std::make_unique<DuneBuggyStrategy>(); });

}  // namespace
}  // namespace playthrough
