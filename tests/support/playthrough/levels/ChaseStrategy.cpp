// LVL_CHASE, the car chase, as players drive it. The first human seat drives, the second (or the lone
// player, who does both) works the passenger's skills. Everything is read off the screen: the heroes' car
// and the vehicles and obstacles the chase camera shows, where they stand on the street, and the skill
// icons' ready lights.
//  - The driver keeps the throttle down and steers for the lane with the most room ahead, leaving his lane
//    when something drives or stands in it close ahead, and only for a lane that is clear beside him.
//  - The passenger honks at a car right ahead in the lane, fires the nitro when the lane ahead is clear
//    and its light is on, and sounds the super horn, held a moment, when cars crowd the car ahead or beside
//    and its light is on.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/vehicles/chase/ChaseSkillIcon.h"
#include "game/vehicles/chase/Chase_Cadillac.h"
#include "game/vehicles/chase/Chase_Obstacle.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_CHASE";
constexpr float kLanes[4] = {7.0f, 11.0f, 15.0f, 19.0f};
constexpr float kRoomWanted = 22.0f;  // room ahead in the lane that needs no change
constexpr float kBeside = 6.0f;       // a car this near along the street blocks a lane change
constexpr float kHornReach = 12.0f;

struct Seen {
    eng::Vec3 at;
    float halfLength = 2.0f;
};

int LaneOf(float x) {
    for (int i = 0; i < 3; ++i)
        if (x < kLanes[i] + 2.0f) return i;
    return 3;
}

bool OnScreen(const eng::Vec3& p) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Vec3 v = cam->WorldToViewportPoint(p);
    return v.z > 0.0f && v.x >= -0.05f && v.x <= 1.05f && v.y >= -0.05f && v.y <= 1.05f;
}

zot::Chase_Cadillac* HeroesCar() { return playthrough::FindFirst<zot::Chase_Cadillac>(); }

// Every vehicle and solid obstacle in view, the heroes' car aside.
std::vector<Seen> InView(const zot::Chase_Cadillac* heroes) {
    std::vector<Seen> out;
    for (zot::Chase_Car* c : playthrough::FindAll<zot::Chase_Car>()) {
        if (c == heroes || !c->gameObject()->activeInHierarchy()) continue;
        const eng::Vec3 p = c->transform()->position();
        if (OnScreen(p))
            out.push_back(
                {p, c->GetComponent<eng::BoxCollider>() ? c->GetComponent<eng::BoxCollider>()->size().z * 0.5f : 2.0f});
    }
    for (zot::Chase_Obstacle* o : playthrough::FindAll<zot::Chase_Obstacle>()) {
        eng::Collider* col = o->GetComponent<eng::Collider>();
        if (!col || col->isTrigger() || !o->gameObject()->activeInHierarchy()) continue;
        const eng::Vec3 p = o->transform()->position();
        if (OnScreen(p)) out.push_back({p, 0.6f});
    }
    return out;
}

// The free room ahead in `lane` from `z`, and whether something is beside the car there.
struct LaneView {
    float room = 999.0f;
    bool besideTaken = false;
};

LaneView Look(const std::vector<Seen>& seen, int lane, float z) {
    LaneView v;
    for (const Seen& s : seen) {
        if (LaneOf(s.at.x) != lane) continue;
        const float dz = s.at.z - z;
        if (std::fabs(dz) < kBeside + s.halfLength) v.besideTaken = true;
        if (dz > -1.0f) v.room = std::min(v.room, std::max(0.0f, dz - s.halfLength - 2.2f));
    }
    return v;
}

bool Ready(const eng::Ref<zot::ChaseSkillIcon>& icon) { return icon && icon->Ready(); }

class ChaseStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "car chase"; }

    bool Applies(const Situation& s) const override { return s.scene == kScene && HeroesCar(); }

    void SeatPlayers(Situation& s) const override {
        if (s.scene != kScene) return;
        zot::Chase_Cadillac* car = HeroesCar();
        if (!car) return;
        Fighter f;
        f.name = car->gameObject()->name();
        f.position = car->transform()->position();
        f.state = "DRIVING";
        f.health = f.maxHealth = 1.0f;
        for (int id : {0, 1})
            if (zot::PlayerManager::player(id).isHuman()) s.seats.push_back({id, f});
        s.heroes.push_back(f);
    }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        zot::Chase_Cadillac* car = HeroesCar();
        if (!car) return;
        const bool alone = s.seats.size() < 2;
        const bool drives = alone || seat.playerId == s.seats.front().playerId;
        const bool rides = alone || !drives;
        const eng::Vec3 me = car->transform()->position();
        const std::vector<Seen> seen = InView(car);
        const int lane = LaneOf(me.x);
        const LaneView here = Look(seen, lane, me.z);
        if (drives) Drive(me, seen, lane, here, keys);
        if (rides) Ride(*car, seen, lane, here, s.frame, rng, keys);
    }

private:
    int target_ = -1;
    long hornUntil_ = -1, hornNext_ = 0;
    long superUntil_ = -1;
    long nitroAt_ = -1000;

    void Drive(const eng::Vec3& me, const std::vector<Seen>& seen, int lane, const LaneView& here, Keys& keys) {
        keys.accel = 1.0f;
        if (target_ < 0) target_ = lane;
        // Settled in the lane aimed at: look for a better one only when this one closes up ahead.
        if (LaneOf(me.x) == target_ && std::fabs(me.x - kLanes[target_]) < 0.8f && here.room < kRoomWanted) {
            int best = lane;
            float bestRoom = here.room;
            for (int side : {lane - 1, lane + 1}) {
                if (side < 0 || side > 3) continue;
                const LaneView v = Look(seen, side, me.z);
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
        const float dx = kLanes[target_] - me.x;
        keys.steer = std::fabs(dx) < 0.3f ? 0.0f : std::clamp(-dx * 0.9f, -1.0f, 1.0f);
    }

    void Ride(const zot::Chase_Cadillac& car, const std::vector<Seen>& seen, int lane, const LaneView& here, long frame,
              Rng& rng, Keys& keys) {
        // The horn: a short press at the car right ahead, then a pause.
        if (frame < hornUntil_) keys.attack0 = true;
        else if (frame >= hornNext_ && here.room < kHornReach) {
            hornUntil_ = frame + 6;
            hornNext_ = frame + 40 + rng.Below(20);
            keys.attack0 = true;
        }
        // The nitro on a clear lane.
        if (Ready(car.nitroIcon) && here.room > 40.0f && frame - nitroAt_ > 30) {
            keys.attack1 = true;
            nitroAt_ = frame;
        }
        // The super horn when cars crowd ahead and beside: held a moment, then let go to blast.
        if (frame < superUntil_) {
            keys.block = true;
            return;
        }
        if (!Ready(car.superHornIcon)) return;
        int crowd = 0;
        const eng::Vec3 me = car.transform()->position();
        for (const Seen& s : seen) {
            const float dz = s.at.z - me.z;
            if (dz > 2.0f && dz < 17.0f && std::abs(LaneOf(s.at.x) - lane) <= 1) ++crowd;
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
