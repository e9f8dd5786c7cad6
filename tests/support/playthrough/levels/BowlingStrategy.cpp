// LVL07_BOWLING's ways round, taken as players take them once the stretch before them is quiet:
//  - the yellow pipe in the bar: after the bar's fight the agile hero walks back to its mouth, drops in
//    and comes out by the pool table;
//  - the arcade's back door: after the arcade's fight every hero at the keys walks back to it, goes in
//    and comes out of the door by the pool rack; with two players both go, so the shared exit is used
//    by two at once;
//  - the door at the top of the stairs, the only way onto the roof: every hero at the keys walks to it
//    and goes through; the computer partner follows by the level's own script, and the players on the
//    roof wait for him there.
// Whoever is through, or does not fit the pipe, waits for the others.
// A hero who cannot get through in a while is not held: the driver's own play takes over again. The
// strategy prints one line per hero through, for whoever reads the run.
// And anywhere in the level: a hero carrying a body while something lies in reach of his free hand takes
// that thing at every press of grab instead of throwing the body (food he cannot eat stays where it
// was), so he steps away from it first, as a player would, and the driver's own play throws.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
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
    bool onlyWay;  // the level goes on only beyond it: tried until the hero is through, each time it waits
};

constexpr Way kWays[] = {
    {"the yellow pipe", "TR_LANES", 3.0f, 3.0f, 15.0f, true, false},
    {"the arcade's back door", "TR_PULLEY", 61.0f, 3.0f, 74.0f, false, false},
    {"the roof's door", "TR_ON_ROOF", 131.0f, 3.0f, 136.0f, false, true},
};
constexpr const Way& kRoofWay = kWays[2];

std::string NameOf(const Fighter& f) { return f.character ? f.character->gameObject()->name() : std::string(); }

class BowlingStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "bowling"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene) return false;
        for (const Seat& seat : s.seats)
            if (HeldUp(seat)) return true;
        return WaysPending(s);
    }

    // Every seat while a way is pending: one who is through, or who does not fit the pipe, waits where he
    // is for the others, so that nobody walks on into the next stretch before them.
    bool TakesSeat(const Situation& s, const Seat& seat) const override { return HeldUp(seat) || WaysPending(s); }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (HeldUp(seat)) {
            StepAway(seat.hero, keys);
            return;
        }
        WatchThePartner(s);
        const Way* way = Pending(s, seat);
        if (!way) return;
        Progress& p = progress_[Key(*way, seat)];
        // Back on the near side, after a retry from before the way: it comes round again.
        if (way->onlyWay && p.done && seat.hero.position.x < way->through) p = Progress{};
        if (p.since < 0) p.since = s.frame;
        const Fighter& hero = seat.hero;
        if (p.pressed && hero.position.x > way->through) {
            p.done = true;
            std::printf("zot_playthrough: bowling: %s through %s at frame %ld\n", NameOf(hero).c_str(), way->name,
                        s.frame);
            return;
        }
        if (!way->onlyWay && s.frame - p.since > kPatience) {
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

    bool WaysPending(const Situation& s) const {
        if (!s.enemies.empty()) return false;
        for (const Seat& seat : s.seats)
            if (Pending(s, seat)) return true;
        return PartnerPending(s) != nullptr;
    }

    // Carrying a body, with a hand free and something else in its reach.
    static bool HeldUp(const Seat& seat) {
        zot::Character* c = seat.hero.character;
        zot::CharacterInteractions* hands = c ? c->interactions.Get() : nullptr;
        return hands && dynamic_cast<zot::Character*>(hands->GetFirstItemInHands()) && hands->HaveIAFreeHand() &&
               hands->HaveISomePickableItemsAround();
    }

    static void StepAway(const Fighter& hero, Keys& keys) {
        zot::CharacterInteractions* hands = hero.character->interactions.Get();
        auto* thing = dynamic_cast<eng::Component*>(hands->GetFirstPickableItem());
        const eng::Vec3 at = thing ? thing->transform()->position() : hero.position;
        const float dx = hero.position.x - at.x;
        keys.x = std::fabs(dx) > 0.05f ? std::copysign(1.0f, dx) : hero.facing;
    }

    static bool AtTheKeys(const Situation& s, const Fighter& hero) {
        for (const Seat& seat : s.seats)
            if (seat.hero.character == hero.character) return true;
        return false;
    }

    // The computer partner not yet seen through the roof's door while the heroes go up: the players
    // through wait for him.
    const Fighter* PartnerPending(const Situation& s) const {
        if (s.itemName != kRoofWay.after || partnerDone_) return nullptr;
        for (const Fighter& hero : s.heroes)
            if (!AtTheKeys(s, hero)) return &hero;
        return nullptr;
    }

    void WatchThePartner(const Situation& s) {
        if (s.itemName != kRoofWay.after) return;
        // A retry from before the roof brings the way round again.
        if (s.frame - partnerSeen_ > 1) {
            partnerSince_ = s.frame;
            partnerDone_ = false;
        }
        partnerSeen_ = s.frame;
        if (partnerDone_) return;
        for (const Fighter& hero : s.heroes) {
            if (AtTheKeys(s, hero)) continue;
            if (hero.position.x > kRoofWay.through) {
                partnerDone_ = true;
                std::printf("zot_playthrough: bowling: the partner %s through %s at frame %ld\n", NameOf(hero).c_str(),
                            kRoofWay.name, s.frame);
            } else if (s.frame - partnerSince_ > 2 * kPatience) {
                partnerDone_ = true;
                std::printf("zot_playthrough: bowling: the partner %s never came through %s\n", NameOf(hero).c_str(),
                            kRoofWay.name);
            }
        }
    }

    const Way* Pending(const Situation& s, const Seat& seat) const {
        for (const Way& way : kWays) {
            if (s.itemName != way.after) continue;
            if (way.agileOnly && NameOf(seat.hero) != "Orvanel") continue;
            auto it = progress_.find(Key(way, seat));
            if (way.onlyWay) {
                // Until he is out at the far side and has said so.
                const bool told = it != progress_.end() && it->second.done;
                if (seat.hero.position.x < way.through || !told) return &way;
                continue;
            }
            if (it == progress_.end() || !it->second.done) return &way;
        }
        return nullptr;
    }

    std::map<std::string, Progress> progress_;
    long partnerSince_ = -1;
    long partnerSeen_ = -10;
    bool partnerDone_ = false;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<BowlingStrategy>(); }};

}  // namespace
}  // namespace playthrough
