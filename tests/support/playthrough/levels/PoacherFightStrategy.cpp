// The poacher fight played as a player plays it, in whatever level holds it. Among the cages, the players
// hammer the next closed cage until the lion's opens, pick up the steak and throw it from short of the ring
// (a little closer after each throw that falls short); on the ring they go for the poacher himself, since
// his brawler cannot be put down; in the chase they run ahead of the bulldozer, smash the barricade and then
// the last cage; and in the ending they keep out of its way. Blows are quick presses, as a player mashes.
#include <algorithm>
#include <cmath>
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
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Fight = zot::BossFight_BOSS01_POACHER;

constexpr float kReach = 2.3f;         // where a hero stands from the side of what he hits
constexpr float kThrowFrom = 9.5f;     // the first throw of the steak starts this far short of the ring's left rope
constexpr float kThrowCloser = 1.5f;   // and each throw that falls short starts this much closer
constexpr float kAheadOfDozer = 9.0f;  // the chase and ending keep this far ahead of the machine
constexpr float kArrive = 0.3f;

Fight* TheFight() {
    Fight* f = Fight::instance.Get();
    return f && f->isRunning() ? f : nullptr;
}

// The stick toward a point, on both axes; nothing once there.
bool Toward(const eng::Vec3& from, const eng::Vec3& to, Keys& keys) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    if (std::fabs(dx) < kArrive && std::fabs(dz) < kArrive) return true;
    keys.x = std::fabs(dx) < kArrive ? 0.0f : std::clamp(dx * 2.0f, -1.0f, 1.0f);
    keys.z = std::fabs(dz) < kArrive ? 0.0f : std::clamp(dz * 2.0f, -1.0f, 1.0f);
    return false;
}

// Standing at `spot`, turned to face along `side` (+1 right), mashing the first attack.
void HitFrom(const Seat& seat, const eng::Vec3& spot, float side, long frame, Keys& keys) {
    if (!Toward(seat.hero.position, spot, keys)) return;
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

    bool Applies(const Situation& s) const override { return s.gameState == "BEATEMUP" && TheFight() != nullptr; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        Fight* f = TheFight();
        if (!f || zot::Cutscene::currentCutscene()) return;
        switch (f->currentPhaseID()) {
            case 0: Cages(*f, s, seat, keys); break;
            case 1: Ring(*f, s, seat, keys); break;
            case 2: Chase(*f, s, seat, keys); break;
            default: KeepAhead(*f, seat, keys, 125.0f); break;
        }
    }

private:
    void Cages(Fight& f, const Situation& s, const Seat& seat, Keys& keys) {
        zot::PickableItem_Steak* steak = f.steak.Get();
        const bool steakOut = steak && steak->gameObject()->activeInHierarchy() && !steak->placedOnRing;
        if (steakOut && steak->picker() == seat.hero.character) {
            ThrowSteak(f, seat, keys);
            return;
        }
        if (steakOut && !steak->picker()) {
            if (thrown_) {
                thrown_ = false;
                throwFrom_ = std::max(throwFrom_ - kThrowCloser, 1.0f);
            }
            const eng::Vec3 at = steak->GetPosition();
            if (Toward(seat.hero.position, {at.x - 0.6f, 0.0f, at.z}, keys)) keys.grab = (s.frame / 3) % 2 == 0;
            return;
        }
        if (steakOut) return;  // the other player has it
        zot::BreakableItem_LionCage* cage = NextCage(f);
        if (!cage) return;
        const eng::Vec3 c = cage->transform()->position();
        HitFrom(seat, {c.x - kReach, 0.0f, c.z}, 1.0f, s.frame, keys);
    }

    void ThrowSteak(Fight& f, const Seat& seat, Keys& keys) {
        zot::RingRope* rope = f.ropeLeft.Get();
        const float ropeX = rope ? rope->transform()->position().x : 0.0f;
        const eng::Vec3 spot{ropeX - throwFrom_, 0.0f, 0.0f};
        if (!Toward(seat.hero.position, spot, keys)) return;
        if (seat.hero.facing < 0.0f) {
            keys.x = 0.3f;
            return;
        }
        keys.grab = true;
        thrown_ = true;
    }

    void Ring(Fight& f, const Situation& s, const Seat& seat, Keys& keys) {
        zot::Character* boss = f.enemyBoss.Get();
        if (!boss || !boss->gameObject()->activeInHierarchy()) return;
        const eng::Vec3 b = boss->GetPosition();
        const eng::Vec3 me = seat.hero.position;
        // From whichever side the hero is on; the second player takes the other side when both stand on one.
        float side = me.x <= b.x ? 1.0f : -1.0f;
        if (seat.playerId == 1 && s.seats.size() > 1) side = -side;
        HitFrom(seat, {b.x - side * kReach * 0.7f, 0.0f, b.z}, side, s.frame, keys);
    }

    void Chase(Fight& f, const Situation& s, const Seat& seat, Keys& keys) {
        keys.run = true;
        eng::GameObject* barricade = f.chaseWallObstacle.Get();
        auto* wall = barricade ? barricade->GetComponent<zot::BreakableItem>() : nullptr;
        const eng::Vec3 me = seat.hero.position;
        if (barricade && barricade->activeInHierarchy() && wall && wall->hp > 0.0f &&
            me.x < barricade->transform()->position().x) {
            const eng::Vec3 w = barricade->transform()->position();
            HitFrom(seat, {w.x - kReach + 0.4f, 0.0f, seat.playerId == 0 ? -1.0f : 1.0f}, 1.0f, s.frame, keys);
            return;
        }
        if (zot::BreakableItem_LionCage* cage = f.endingCage.Get(); cage && cage->enabled()) {
            const eng::Vec3 c = cage->transform()->position();
            HitFrom(seat, {c.x - kReach, 0.0f, c.z}, 1.0f, s.frame, keys);
            return;
        }
        KeepAhead(f, seat, keys, 96.0f);
    }

    // Far enough ahead of the machine, never past the fences before they fall.
    static void KeepAhead(Fight& f, const Seat& seat, Keys& keys, float limit) {
        zot::Bulldozer* dozer = f.bulldozer.Get();
        if (!dozer || !dozer->gameObject()->activeInHierarchy()) return;
        const float x = std::min(dozer->GetPosition().x + kAheadOfDozer, limit);
        if (seat.hero.position.x < x) Toward(seat.hero.position, {x, 0.0f, seat.playerId == 0 ? -1.5f : 1.5f}, keys);
    }

    float throwFrom_ = kThrowFrom;
    bool thrown_ = false;
};

const StrategyRegistration kRegistration([] { return std::make_unique<PoacherFightStrategy>(); });

}  // namespace
}  // namespace playthrough
