// The poacher fight played as a player plays it, in whatever level holds it. Among the cages, the players
// hammer the next closed cage until the lion's opens, pick up the steak and throw it from short of the ring
// (a little closer after each throw that falls short); on the ring they go for the poacher himself, since
// his brawler cannot be put down; in the chase they run ahead of the bulldozer, smash the barricade and then
// the last cage; and in the ending they keep out of its way. Blows are quick presses, as a player mashes.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/bosses/poacher/BreakableItem_LionCage.h"
#include "game/bosses/poacher/Bulldozer.h"
#include "game/bosses/poacher/PickableItem_Steak.h"
#include "game/characters/Character.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/props/ring/RingRope.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Fight = zot::BossFight_BOSS01_POACHER;

constexpr float kReach = 2.5f;         // where a hero stands from the side of what he hits
constexpr float kThrowFrom = 9.5f;     // the first throw of the steak starts this far short of the ring's left rope
constexpr float kThrowCloser = 1.5f;   // and each throw that falls short starts this much closer
constexpr float kAheadOfDozer = 9.0f;  // the chase and ending keep this far ahead of the machine
constexpr float kArrive = 0.3f;
constexpr float kChaseLane = 1.5f;
constexpr float kStampedeGap = 2.1f;  // between the stampede's lanes (the animals run at z 0 and 4.2 either side)
constexpr float kThreat = 4.0f;       // an enemy this close is dealt with before the cages
constexpr float kLaneZ = 0.5f;        // the open lane in front of the cages
constexpr long kBarricadeFrames = 180;
constexpr float kRingHurt = 0.3f;   // the general play's own "badly hurt"
constexpr float kCageReach = 0.8f;  // how far from the ending cage's spot a hero still hits it
// How far past the chase's finishing line the heroes go: short of it before the fences fall, well past it
// (short of the stampede) in the ending. From the line, since the fight stands wherever a level puts it.
constexpr float kChaseLimit = -4.0f;
constexpr float kEndingLimit = 25.0f;

float Distance(const eng::Vec3& a, const eng::Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The steak out of its cage and in someone's hands: a hero's, or a henchman's who picked it up.
zot::Character* SteakCarrier(Fight& f) {
    zot::PickableItem_Steak* steak = f.steak.Get();
    return steak && steak->gameObject()->activeInHierarchy() ? steak->picker() : nullptr;
}

bool HeroCarriesSteak(Fight& f) {
    zot::Character* carrier = SteakCarrier(f);
    return carrier && carrier->faction == zot::Character::Faction::GOOD;
}

Fight* TheFight() {
    Fight* f = Fight::instance.Get();
    return f && f->isRunning() ? f : nullptr;
}

// Standing at `spot` (within `arrive`), turned to face along `side` (+1 right), mashing the first attack.
void HitFrom(const Seat& seat, const eng::Vec3& spot, float side, long frame, Keys& keys, float arrive = kArrive) {
    if (!Toward(seat.hero.position, spot, keys, arrive)) return;
    if (seat.hero.facing * side < 0.0f) {
        keys.x = 0.3f * side;  // a touch turns the hero round
        return;
    }
    keys.attack0 = (frame / 3) % 2 == 0;
}

zot::BreakableItem_LionCage* NextCage(Fight& f) {
    zot::BreakableItem_LionCage* lionCage = f.cage.Get();
    eng::GameObject* container = f.lionContainer.Get();
    if (lionCage && lionCage->enabled() && container && container->activeInHierarchy()) return lionCage;
    for (const auto& ref : f.firstLionCages) {
        zot::BreakableItem_LionCage* c = ref.Get();
        if (c && c->enabled() && c->gameObject()->activeInHierarchy()) return c;
    }
    return nullptr;
}

class PoacherFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "poacher fight"; }

    // Among the cages the players first deal with whoever comes at them, the way the general play fights;
    // the rest of the time the fight's own job comes first.
    bool Applies(const Situation& s) const override {
        Fight* f = TheFight();
        if (s.gameState != "BEATEMUP" || !f) return false;
        if (f->currentPhaseID() != 0 || HeroCarriesSteak(*f)) return true;
        for (const Seat& seat : s.seats)
            for (const Fighter& e : s.enemies)
                if (!e.Down() && e.character != f->lion.Get() && Distance(e.position, seat.hero.position) < kThreat)
                    return false;
        return true;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        Fight* f = TheFight();
        if (!f || !f->currentPhase()) return;
        // The ending's scripted part goes on after its cutscene has handed the heroes back: they must
        // keep out of the machine's way meanwhile.
        if (f->currentPhaseID() < 3 && f->currentPhase()->cutsceneIsRunning()) return;
        switch (f->currentPhaseID()) {
            case 0: Cages(*f, s, seat, keys); break;
            case 1: Ring(*f, s, seat, keys); break;
            case 2: Chase(*f, s, seat, keys); break;
            default: KeepAhead(*f, seat, keys, kEndingLimit, kStampedeGap); break;
        }
        Unstick(s, seat, keys);
    }

private:
    void Cages(Fight& f, const Situation& s, const Seat& seat, Keys& keys) {
        zot::PickableItem_Steak* steak = f.steak.Get();
        const bool steakOut = steak && steak->gameObject()->activeInHierarchy() && !steak->placedOnRing;
        if (steakOut && steak->picker() == seat.hero.character) {
            ThrowSteak(f, seat, s.frame, keys);
            return;
        }
        if (steakOut && !steak->picker()) {
            const eng::Vec3 at = steak->GetPosition();
            if (thrown_) {
                thrown_ = false;
                // Short of the ring: the next throw starts closer; a steak knocked out of a hand counts not.
                if (at.x < ropeX(f)) throwFrom_ = std::max(throwFrom_ - kThrowCloser, 2.0f);
            }
            if (Toward(seat.hero.position, {at.x - 0.6f, 0.0f, at.z}, keys)) keys.grab = (s.frame / 3) % 2 == 0;
            return;
        }
        // A henchman who picked it up hits hard with it: after him, to knock it out of his hands.
        if (zot::Character* carrier = steakOut ? steak->picker() : nullptr;
            carrier && carrier->faction != zot::Character::Faction::GOOD) {
            const eng::Vec3 at = carrier->GetPosition();
            const float side = at.x >= seat.hero.position.x ? 1.0f : -1.0f;
            HitFrom(seat, {at.x - side * 1.0f, 0.0f, at.z}, side, s.frame, keys);
            return;
        }
        if (steakOut) return;  // the other player has it
        zot::BreakableItem_LionCage* cage = NextCage(f);
        if (!cage) return;
        const eng::Vec3 c = cage->transform()->position();
        // Along the lane in front of the row, then in beside the cage: the opened ones still stand there.
        const eng::Vec3 spot{c.x - kReach, 0.0f, c.z - (seat.playerId == 0 ? 0.0f : 0.6f)};
        if (std::fabs(seat.hero.position.x - spot.x) > 1.0f) {
            Toward(seat.hero.position, {spot.x, 0.0f, kLaneZ}, keys);
            return;
        }
        HitFrom(seat, spot, 1.0f, s.frame, keys);
    }

    void ThrowSteak(Fight& f, const Seat& seat, long frame, Keys& keys) {
        const float ropeX = PoacherFightStrategy::ropeX(f);
        // Already between the throwing spot and the ring: throw from here, before the lion gets there.
        const float x = seat.hero.position.x;
        const bool inRange = x >= ropeX - throwFrom_ - kArrive && x < ropeX - 1.0f;
        const eng::Vec3 spot{ropeX - throwFrom_, 0.0f, 0.0f};
        if (!inRange && !Toward(seat.hero.position, spot, keys)) return;
        if (seat.hero.facing < 0.0f) {
            // The touch that turns him round carries him a step on: close to the range's end it would take
            // him out of it, and back in, by turns, for good. There a step back comes first.
            keys.x = x > ropeX - 1.5f ? -1.0f : 0.3f;
            return;
        }
        // A fresh press: the one that picked the steak up may still be held.
        keys.grab = (frame / 3) % 2 == 0;
        thrown_ = true;
    }

    // The general play, shown the poacher alone: his brawler cannot be put down, so he is the one to beat.
    void Ring(Fight& f, const Situation& s, const Seat& seat, Keys& keys) {
        // Made on first use: a driver builds every registered strategy, this one among them.
        if (!general_) general_ = std::make_unique<PlaythroughDriver>(7);
        // Badly hurt, a hero keeps out of everyone's reach, the brawler's too: shown the poacher alone he
        // would stand still beside the brawler.
        const float share = seat.hero.maxHealth > 0.0f ? seat.hero.health / seat.hero.maxHealth : 1.0f;
        if (share < kRingHurt) {
            general_->DecideGeneral(s, seat, keys);
            return;
        }
        Situation narrowed = s;
        narrowed.enemies.clear();
        for (const Fighter& e : s.enemies)
            if (e.character == f.enemyBoss.Get()) narrowed.enemies.push_back(e);
        general_->DecideGeneral(narrowed, seat, keys);
    }

    void Chase(Fight& f, const Situation& s, const Seat& seat, Keys& keys) {
        keys.run = true;
        eng::GameObject* barricade = f.chaseWallObstacle.Get();
        auto* wall = barricade ? barricade->GetComponent<zot::BreakableItem>() : nullptr;
        const eng::Vec3 me = seat.hero.position;
        // The barricade is worth a few blows on the way; the machine behind does the rest.
        long& since = barricadeSince_[seat.playerId];
        if (barricade && barricade->activeInHierarchy() && wall && wall->hp > 0.0f &&
            me.x < barricade->transform()->position().x && (since == 0 || s.frame - since < kBarricadeFrames)) {
            if (since == 0) since = s.frame;
            const eng::Vec3 w = barricade->transform()->position();
            HitFrom(seat, {w.x - kReach + 0.4f, 0.0f, seat.playerId == 0 ? -1.0f : 1.0f}, 1.0f, s.frame, keys);
            return;
        }
        if (zot::BreakableItem_LionCage* cage = f.endingCage.Get(); cage && cage->enabled()) {
            const eng::Vec3 c = cage->transform()->position();
            // Anywhere in reach will do: a hero who ran up against the cage hits it from where he stands.
            HitFrom(seat, {c.x - kReach, 0.0f, c.z}, 1.0f, s.frame, keys, kCageReach);
            return;
        }
        KeepAhead(f, seat, keys, kChaseLimit, kChaseLane);
    }

    // Far enough ahead of the machine, never further than `past` the finishing line, each hero in his own
    // lane (`lane` from the middle).
    static void KeepAhead(Fight& f, const Seat& seat, Keys& keys, float past, float lane) {
        zot::Bulldozer* dozer = f.bulldozer.Get();
        eng::Transform* line = f.bulldozerFinishingLine.Get();
        if (!dozer || !dozer->gameObject()->activeInHierarchy() || !line) return;
        const float limit = line->position().x + past;
        const float x = std::max(seat.hero.position.x, std::min(dozer->GetPosition().x + kAheadOfDozer, limit));
        Toward(seat.hero.position, {x, 0.0f, seat.playerId == 0 ? -lane : lane}, keys);
    }

    // Pushing and not moving (held by a cage, the ring's doors): a side-step in depth, as a player
    // walks round what stops him.
    void Unstick(const Situation& s, const Seat& seat, Keys& keys) {
        Memory& m = memory_[seat.playerId];
        const eng::Vec3 at = seat.hero.position;
        if (Distance(at, m.last) > 0.05f) {
            m.last = at;
            m.stillSince = s.frame;
        }
        if (s.frame < m.stepUntil) {
            keys.x = 0.0f;
            keys.z = m.stepZ;
            return;
        }
        const bool pushing = keys.x != 0.0f || keys.z != 0.0f;
        if (pushing && s.frame - m.stillSince > 45) {
            m.stepZ = at.z < 2.0f ? 1.0f : -1.0f;
            m.stepUntil = s.frame + 40;
            m.stillSince = s.frame;
        }
    }

    static float ropeX(Fight& f) {
        zot::RingRope* rope = f.ropeLeft.Get();
        return rope ? rope->transform()->position().x : 0.0f;
    }

    struct Memory {
        eng::Vec3 last;
        long stillSince = 0;
        long stepUntil = -1;
        float stepZ = 0.0f;
    };
    std::map<int, Memory> memory_;
    std::map<int, long> barricadeSince_;
    std::unique_ptr<PlaythroughDriver> general_;  // only its general play is used, on a narrowed view
    float throwFrom_ = kThrowFrom;
    bool thrown_ = false;
};

const StrategyRegistration kRegistration([] { return std::make_unique<PoacherFightStrategy>(); });

}  // namespace
}  // namespace playthrough
