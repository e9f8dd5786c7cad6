// LVL10_CUBA as players play it:
//  - the barrels' street: a hero at the keys in a barrel's lane steps out of it, towards the street's
//    middle between the two lanes, when a barrel rolls at him; the rest of the time the driver fights;
//  - the balconies: once their fight is over, the agile hero at the keys jumps up to the first awning bar,
//    swings on it with the stick held and lets go, then jumps at the high ledge and drops again, which
//    has him say that it is too high. The others wait for him. A hero who cannot make it in a while is
//    not held: the driver's own play takes over again.
// The strategy prints one line per climb, for whoever reads the run.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/levels/setpieces/cuba/LVL10_CUBA_RollingBarrel.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL10_CUBA";
constexpr const char* kThrowers[] = {"BARRELS_BACK", "BARRELS_FRONT"};
constexpr float kSeeBarrel = 5.5f;  // a barrel this far to his right is about to reach him
constexpr float kLaneHalf = 1.3f;   // a hero this close to a barrel's depth stands in its way
constexpr long kPatience = 1200;    // frames a climb may take
constexpr long kSwingFor = 120;     // frames the stick swings him before he lets go

struct Climb {
    const char* name;
    float x;
    bool swing;
};
constexpr Climb kClimbs[] = {{"the first awning bar", 130.0f, true}, {"the high ledge", 144.0f, false}};

bool Climbing(const Fighter& f) { return f.state.find("CLIMB") != std::string::npos; }

class CubaStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "cuba"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene) return false;
        if (Climbs(s)) return true;
        for (const Seat& seat : s.seats)
            if (BarrelAt(seat.hero)) return true;
        return false;
    }

    // While the agile hero climbs every hero waits; in the street only the one in a barrel's way.
    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        return Climbs(s) || BarrelAt(seat.hero) != nullptr;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const Fighter& hero = seat.hero;
        if (Climbs(s)) {
            if (IsAgile(hero)) Climber(s, hero, keys);
            return;
        }
        const eng::GameObject* barrel = BarrelAt(hero);
        if (!barrel) return;
        // Out of the lane towards the street's middle, which no barrel rolls along.
        const float lane = barrel->transform()->position().z;
        keys.z = lane > 0.0f ? -1.0f : 1.0f;
        keys.run = true;
    }

private:
    static bool IsAgile(const Fighter& f) { return f.character && f.character->gameObject()->name() == "Orvanel"; }

    // The barrel rolling at this hero, if one is.
    static const eng::GameObject* BarrelAt(const Fighter& hero) {
        for (const char* name : kThrowers) {
            eng::GameObject* go = eng::World::FindByName(name);
            auto* thrower = go ? go->GetComponent<zot::LVL10_CUBA_RollingBarrel>() : nullptr;
            if (!thrower) continue;
            for (const zot::RollBarrels& r : thrower->barrels) {
                const eng::GameObject* b = r.barrel.Get();
                if (!b || !b->activeInHierarchy() || !r.IsBusy()) continue;
                const eng::Vec3 p = b->transform()->position();
                const float ahead = p.x - hero.position.x;
                if (ahead > -0.5f && ahead < kSeeBarrel && std::fabs(p.z - hero.position.z) < kLaneHalf) return b;
            }
        }
        return nullptr;
    }

    // The balconies' climbs are due: their fight is over and the agile hero is at the keys.
    bool Climbs(const Situation& s) const {
        if (s.itemName != "TR_SQUARE" || !s.enemies.empty() || step_ >= std::size(kClimbs)) return false;
        for (const Seat& seat : s.seats)
            if (IsAgile(seat.hero)) return true;
        return false;
    }

    void Climber(const Situation& s, const Fighter& hero, Keys& keys) {
        const Climb& climb = kClimbs[step_];
        if (since_ < 0) since_ = s.frame;
        if (s.frame - since_ > kPatience) {
            std::printf("zot_playthrough: cuba: the agile hero gave up on %s at frame %ld\n", climb.name, s.frame);
            Next();
            return;
        }
        if (Climbing(hero)) {
            if (hangSince_ < 0) {
                hangSince_ = s.frame;
                std::printf("zot_playthrough: cuba: the agile hero hangs from %s at frame %ld\n", climb.name, s.frame);
            }
            // Swinging on the bar with the stick, then down to let go.
            const long hung = s.frame - hangSince_;
            if (climb.swing && hung < kSwingFor) {
                keys.x = (hung / 40) % 2 == 0 ? 1.0f : -1.0f;
                return;
            }
            if (hung > 30) keys.z = -1.0f;
            return;
        }
        if (hangSince_ >= 0) {
            std::printf("zot_playthrough: cuba: the agile hero let go of %s at frame %ld\n", climb.name, s.frame);
            Next();
            return;
        }
        if (!Toward(hero.position, {climb.x, 0.0f, 0.0f}, keys, 0.4f)) return;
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
