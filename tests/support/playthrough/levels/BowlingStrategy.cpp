// LVL07_BOWLING's ways round, taken as players take them once the stretch before them is quiet:
//  - the yellow pipe in the bar: after the bar's fight the agile hero walks back to its mouth, drops in
//    and comes out by the pool table;
//  - the arcade's back door: after the arcade's fight every hero at the keys walks back to it, goes in
//    and comes out of the door by the pool rack; with two players both go, so the shared exit is used
//    by two at once.
// Whoever is through, or does not fit the pipe, waits for the others.
// A hero who cannot get through in a while is not held: the driver's own play takes over again. The
// strategy prints one line per hero through, for whoever reads the run.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL07_BOWLING";
constexpr long kPatience = 1500;  // frames a hero may take from the stretch's end to the far side

struct Way {
    const char* name;
    const char* after;  // the logic item waiting once the stretch before the way is over
    float x, z;         // where the hero presses grab
    float through;      // a hero who pressed and then stands right of this came out at the far side
    bool agileOnly;
};

constexpr Way kWays[] = {
    {"the yellow pipe", "TR_LANES", 3.0f, 3.0f, 15.0f, true},
    {"the arcade's back door", "TR_PULLEY", 61.0f, 3.0f, 74.0f, false},
};

std::string NameOf(const Fighter& f) { return f.character ? f.character->gameObject()->name() : std::string(); }

class BowlingStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "bowling"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || !s.enemies.empty()) return false;
        for (const Seat& seat : s.seats)
            if (Pending(s, seat)) return true;
        return false;
    }

    // Every seat: one who is through, or who does not fit the pipe, waits where he is for the others, so
    // that nobody walks on into the next stretch before them.
    bool TakesSeat(const Situation&, const Seat&) const override { return true; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const Way* way = Pending(s, seat);
        if (!way) return;
        Progress& p = progress_[Key(*way, seat)];
        if (p.since < 0) p.since = s.frame;
        const Fighter& hero = seat.hero;
        if (p.pressed && hero.position.x > way->through) {
            p.done = true;
            std::printf("zot_playthrough: bowling: %s through %s at frame %ld\n", NameOf(hero).c_str(), way->name,
                        s.frame);
            return;
        }
        if (s.frame - p.since > kPatience) {
            p.done = true;
            std::printf("zot_playthrough: bowling: %s gave up on %s at frame %ld\n", NameOf(hero).c_str(), way->name,
                        s.frame);
            return;
        }
        // Once he is taken in, the way carries him: the keys leave him alone until he is out.
        if (hero.state.rfind("CharacterState_INTERACT", 0) == 0) p.pressed = true;
        if (p.pressed) return;
        const float dx = way->x - hero.position.x, dz = way->z - hero.position.z;
        if (std::fabs(dx) > 0.3f || std::fabs(dz) > 0.3f) {
            keys.x = std::fabs(dx) > 0.3f ? std::copysign(1.0f, dx) : 0.0f;
            keys.z = std::fabs(dz) > 0.3f ? std::copysign(1.0f, dz) : 0.0f;
            return;
        }
        // A press is a button going down: held one frame, let go the next.
        keys.grab = (s.frame % 2) == 0;
    }

private:
    struct Progress {
        long since = -1;
        bool pressed = false;
        bool done = false;
    };

    static std::string Key(const Way& way, const Seat& seat) {
        return std::string(way.name) + "/" + std::to_string(seat.playerId);
    }

    const Way* Pending(const Situation& s, const Seat& seat) const {
        for (const Way& way : kWays) {
            if (s.itemName != way.after) continue;
            if (way.agileOnly && NameOf(seat.hero) != "Orvanel") continue;
            auto it = progress_.find(Key(way, seat));
            if (it == progress_.end() || !it->second.done) return &way;
        }
        return nullptr;
    }

    std::map<std::string, Progress> progress_;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<BowlingStrategy>(); }};

}  // namespace
}  // namespace playthrough
