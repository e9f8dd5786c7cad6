// LVL_WESTERN_draft as players play it:
//  - the river: the heavy hero at the keys takes the barrel by its grip and drags it onto its mark below
//    the broken bridge while the agile hero waits aside; then the agile hero at the keys walks to the
//    barrel, climbs it, jumps at the beam, holds on with the swing and drops over the bank, and the heavy
//    hero waits (a computer partner does his half by his own chart);
//  - the duels: a player fires when his cross-sight turns red on an enemy, never otherwise;
//  - the train chase: a rider keeps his horse in the picture, leaning forward, and jumps the barrels that
//    roll at him.
// The rest is the driver's general play.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_CLIMB_H.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/setpieces/western/LVL_WESTERN_Bridge.h"
#include "game/minigames/level/western/Minigame_Duel.h"
#include "game/minigames/level/western/Minigame_TRAINCHASE.h"
#include "game/minigames/level/western/TrainChaseRiders.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_WESTERN_draft";
constexpr float kDropOverX = 53.0f;  // past it a hanging climber lets go over the bank
// A barrel this far ahead of a horse meets it at the top of a jump taken now (the far ride runs at double
// speed: the jump is short and the barrel quick).
constexpr float kJumpAt = 2.6f;
constexpr float kSeeBarrel = 8.0f;  // a barrel this far ahead in the lane is stepped out of

bool IsQuab(const Fighter& f) { return f.character && f.character->gameObject()->name() == "Quab"; }

class WesternStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "western"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene) return false;
        return s.itemName == "BRIDGE_CROSSING" || s.itemName == "CHASE" || Duel(s) != nullptr;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (s.itemName == "BRIDGE_CROSSING") return Bridge(s, seat.hero, keys);
        if (s.itemName == "CHASE") return Ride(s, seat.hero, keys);
        if (zot::Minigame_Duel* duel = Duel(s)) {
            const bool onTarget = IsQuab(seat.hero) ? duel->quabCrossOnTarget : duel->orvanelCrossOnTarget;
            keys.attack0 = onTarget && (s.frame % 2) == 0;
        }
    }

private:
    static zot::Minigame_Duel* Duel(const Situation& s) { return dynamic_cast<zot::Minigame_Duel*>(s.item); }

    static zot::LVL_WESTERN_Bridge* TheBridge() { return eng::World::FindFirst<zot::LVL_WESTERN_Bridge>(); }

    void Bridge(const Situation& s, const Fighter& hero, Keys& keys) {
        zot::LVL_WESTERN_Bridge* bridge = TheBridge();
        if (!bridge || !bridge->ghostBarrel) return;
        const eng::Vec3 mark = bridge->ghostBarrel->transform()->position();
        const bool stepUp = bridge->climbableBarrel && bridge->climbableBarrel->activeSelf();
        if (IsQuab(hero)) {
            if (stepUp) {
                Toward(hero.position, mark + eng::Vec3{-5, 0, -3.5f}, keys);
                return;
            }
            zot::DraggableItem* barrel = bridge->draggableBarrel.Get();
            if (!barrel) return;
            if (barrel->IsInteracting()) {
                keys.grab = true;  // held for the whole drag
                const eng::Vec3 d = mark - barrel->transform()->position();
                keys.x = std::fabs(d.x) < 0.2f ? 0.0f : std::copysign(1.0f, d.x);
                keys.z = std::fabs(d.z) < 0.2f ? 0.0f : std::copysign(1.0f, d.z);
                return;
            }
            const eng::Vec3 grip = barrel->GetNearestInteractionPoint(hero.position);
            if (Toward(hero.position, grip, keys, 0.25f)) {
                keys.x = hero.facing < 0 ? 1.0f : 0.0f;  // face the barrel
                keys.grab = (s.frame % 2) == 0;
            }
            return;
        }
        if (!stepUp) {
            Toward(hero.position, mark + eng::Vec3{-9, 0, -3.5f}, keys);
            return;
        }
        Climb(s, hero, mark, keys);
    }

    void Climb(const Situation& s, const Fighter& hero, const eng::Vec3& mark, Keys& keys) {
        auto* climbing = dynamic_cast<zot::CharacterState_CLIMB*>(hero.character->currentState());
        if (hero.position.x > kDropOverX && !climbing) {
            keys.x = 1.0f;  // over the bank: on to the town
            return;
        }
        if (climbing) {
            auto* hanging = dynamic_cast<zot::CharacterState_CLIMB::ClimbTypeH*>(climbing->climb());
            if (hanging && hero.position.x <= kDropOverX) {
                keys.grab = true;
                keys.x = hanging->swingDir();
            } else if (hanging) {
                keys.x = 1.0f;
                keys.z = -1.0f;
            }
            return;
        }
        if (hero.position.y > 1.2f) {  // on the barrel: at the beam
            keys.grab = Press(s);
            return;
        }
        if (Toward(hero.position, mark + eng::Vec3{-1.2f, 0, 0}, keys, 0.3f)) keys.grab = Press(s);
    }

    void Ride(const Situation& s, const Fighter& hero, Keys& keys) {
        auto* chase = dynamic_cast<zot::Minigame_TRAINCHASE*>(s.item);
        if (!chase) return;
        zot::LVL_TRAINCHASE::Horse* horse = (IsQuab(hero) ? chase->quabHorse : chase->orvanelHorse).Get();
        if (!horse) return;
        const eng::Vec3 p = horse->transform()->position();
        if (horse->hp != lastHp_) {
            std::printf("zot_playthrough: western: horse %s hp %.2f at %.1f,%.1f frame %ld progress %.1f/%.1f\n",
                        hero.name.c_str(), horse->hp, p.x, p.z, s.frame, chase->chaseValue, chase->chaseMax);
            lastHp_ = horse->hp;
        }
        // Forward of the middle of the picture, leaning on: the lean is what closes on the train.
        keys.x = std::clamp((4.0f - p.x) * 0.5f + 0.45f, -1.0f, 1.0f);
        // Back to the own lane between barrels.
        const float lane = IsQuab(hero) ? -3.2f : -6.8f;
        keys.z = std::fabs(p.z - lane) < 0.3f ? 0.0f : std::copysign(1.0f, lane - p.z);
        for (const auto& ref : chase->_barrels) {
            const zot::LVL_TRAINCHASE::RollingBarrel* b = ref.Get();
            if (!b) continue;
            const eng::Vec3 q = b->transform()->position();
            const float ahead = q.x - p.x;
            if (ahead < -1.5f || ahead > kSeeBarrel || std::fabs(q.z - p.z) > 2.2f) continue;
            // Out of its line, towards the open side of the road; over it when too close for that.
            const float away = q.z > p.z ? -1.0f : 1.0f;
            keys.z = (p.z + away * 2.5f < -9.0f || p.z + away * 2.5f > -1.0f) ? -away : away;
            if (ahead > 0.8f && ahead < kJumpAt && std::fabs(q.z - p.z) < 1.3f &&
                horse->state == zot::LVL_TRAINCHASE::Horse::STATE::RUNNING)
                keys.attack0 = (s.frame % 2) == 0;
        }
    }

    // A press is a button going down: one frame held, then at least one let go.
    bool Press(const Situation& s) {
        if (s.frame - lastPress_ < 2) return false;
        lastPress_ = s.frame;
        return true;
    }

    float lastHp_ = -1.0f;
    long lastPress_ = -10;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<WesternStrategy>(); }};

}  // namespace
}  // namespace playthrough
