// LVL_CHASE, the car chase, as players drive it. The car's driver drives, its passenger (the lone player,
// who does both, or the second) works the passenger's skills. Everything is read off the player's view: the
// heroes' car, the street's lanes, the vehicles and obstacles the chase camera shows, and the skill icons'
// ready lights.
//  - The driver keeps the throttle down and steers for the lane with the most room ahead, leaving his lane
//    when something drives or stands in it close ahead, and only for a lane that is clear beside him.
//  - The passenger honks at a car right ahead in the lane, fires the nitro when the lane ahead is clear
//    and its light is on, and sounds the super horn, held a moment, when cars crowd the car ahead or beside
//    and its light is on.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;

constexpr const char* kScene = "LVL_CHASE";
constexpr float kRoomWanted = 22.0f;  // room ahead in the lane that needs no change
constexpr float kBeside = 6.0f;       // a car this near along the street blocks a lane change
constexpr float kHornReach = 12.0f;

// The heroes' car: the mount in the chase.
const View::Mount* HeroesCar(const View* v) {
    if (!v) return nullptr;
    for (const View::Mount& m : v->mounts)
        if (m.player >= 0 || m.passenger >= 0) return &m;
    return nullptr;
}

// The street's lanes, top of the screen first.
std::vector<const View::Road*> Lanes(const View& v) {
    std::vector<const View::Road*> lanes;
    for (const View::Road& r : v.road)
        if (r.lane) lanes.push_back(&r);
    std::sort(lanes.begin(), lanes.end(),
              [](const View::Road* a, const View::Road* b) { return a->position.x < b->position.x; });
    return lanes;
}

// The lane a point of the street lies in: each lane reaches to the line beside it.
int LaneOf(const std::vector<const View::Road*>& lanes, float x) {
    for (std::size_t i = 0; i + 1 < lanes.size(); ++i)
        if (x < lanes[i]->position.x + lanes[i]->halfWidth) return static_cast<int>(i);
    return static_cast<int>(lanes.size()) - 1;
}

// The free room ahead in `lane` from `z`, and whether something is beside the car there.
struct LaneView {
    float room = 999.0f;
    bool besideTaken = false;
};

class ChaseStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "car chase"; }

    bool Applies(const Situation& s) const override { return s.scene == kScene && HeroesCar(s.view); }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        const View::Mount* car = HeroesCar(s.view);
        lanes_ = Lanes(*s.view);
        if (!car || lanes_.empty()) return;
        const bool drives = seat.playerId == car->player;
        const bool rides = seat.playerId == car->passenger;
        seen_.clear();
        for (const View::Obstacle& o : s.view->obstacles)
            if (o.inView && o.solid) seen_.push_back(&o);
        const eng::Vec3 me = car->position;
        const int lane = LaneOf(lanes_, me.x);
        const LaneView here = Look(lane, me.z);
        if (drives) Drive(me, lane, here, keys);
        if (rides) Ride(*s.view, me, lane, here, s.frame, rng, keys);
    }

private:
    std::vector<const View::Road*> lanes_;
    std::vector<const View::Obstacle*> seen_;  // in view, solid
    int target_ = -1;
    long hornUntil_ = -1, hornNext_ = 0;
    long superUntil_ = -1;
    long nitroAt_ = -1000;

    LaneView Look(int lane, float z) const {
        LaneView v;
        for (const View::Obstacle* o : seen_) {
            if (LaneOf(lanes_, o->position.x) != lane) continue;
            const float dz = o->position.z - z;
            if (std::fabs(dz) < kBeside + o->halfDepth) v.besideTaken = true;
            if (dz > -1.0f) v.room = std::min(v.room, std::max(0.0f, dz - o->halfDepth - 2.2f));
        }
        return v;
    }

    static bool Ready(const View& v, const char* action) {
        return std::any_of(v.skills.begin(), v.skills.end(),
                           [action](const View::Skill& k) { return k.action == action && k.ready; });
    }

    void Drive(const eng::Vec3& me, int lane, const LaneView& here, Keys& keys) {
        const int last = static_cast<int>(lanes_.size()) - 1;
        keys.accel = 1.0f;
        if (target_ < 0 || target_ > last) target_ = lane;
        // Settled in the lane aimed at: look for a better one only when this one closes up ahead.
        if (LaneOf(lanes_, me.x) == target_ && std::fabs(me.x - lanes_[target_]->position.x) < 0.8f &&
            here.room < kRoomWanted) {
            int best = lane;
            float bestRoom = here.room;
            for (int side : {lane - 1, lane + 1}) {
                if (side < 0 || side > last) continue;
                const LaneView v = Look(side, me.z);
                if (v.besideTaken) continue;
                if (v.room > bestRoom + 4.0f) {
                    best = side;
                    bestRoom = v.room;
                }
            }
            target_ = best;
        }
        // Nothing better beside and the lane closing: ease off rather than run into it.
        if (here.room < 4.0f && target_ == lane) keys.accel = 0.2f;
        const float dx = lanes_[target_]->position.x - me.x;
        keys.steer = std::fabs(dx) < 0.3f ? 0.0f : std::clamp(-dx * 0.9f, -1.0f, 1.0f);
    }

    void Ride(const View& v, const eng::Vec3& me, int lane, const LaneView& here, long frame, Rng& rng, Keys& keys) {
        // The horn: a short press at the car right ahead, then a pause.
        if (frame < hornUntil_) keys.attack0 = true;
        else if (frame >= hornNext_ && here.room < kHornReach) {
            hornUntil_ = frame + 6;
            hornNext_ = frame + 40 + rng.Below(20);
            keys.attack0 = true;
        }
        // The nitro on a clear lane.
        if (Ready(v, "Attack1") && here.room > 40.0f && frame - nitroAt_ > 30) {
            keys.attack1 = true;
            nitroAt_ = frame;
        }
        // The super horn when cars crowd ahead and beside: held a moment, then let go to blast.
        if (frame < superUntil_) {
            keys.block = true;
            return;
        }
        if (!Ready(v, "Block")) return;
        int crowd = 0;
        for (const View::Obstacle* o : seen_) {
            const float dz = o->position.z - me.z;
            if (dz > 2.0f && dz < 17.0f && std::abs(LaneOf(lanes_, o->position.x) - lane) <= 1) ++crowd;
        }
        if (crowd >= 2) {
            superUntil_ = frame + 20;
            keys.block = true;
        }
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<ChaseStrategy>(); });

}  // namespace
}  // namespace playthrough
