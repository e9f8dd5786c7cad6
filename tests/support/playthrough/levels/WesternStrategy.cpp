// LVL_WESTERN_draft as players play it:
//  - the river: the heavy hero at the keys takes the barrel by its grip and drags it onto its mark below
//    the broken bridge while the agile hero waits aside; then the agile hero at the keys walks to the
//    barrel, climbs it, jumps at the beam, holds on with the swing and drops over the bank, and the heavy
//    hero waits (a computer partner does his half by his own chart);
//  - the duels: a player fires when his cross-sight turns red on an enemy, never otherwise;
//  - the train chase: a rider keeps his horse in the picture, leaning forward, rides at a depth clear of
//    the lines of the barrels he sees rolling at him, and jumps one he can no longer leave.
// The duels and the chase are played from the player's view (the sights, the mounts and what rolls at
// them); the river still reads its set piece. The rest is the driver's general play.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_CLIMB_H.h"
#include "game/devtools/PlayerView.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/setpieces/western/LVL_WESTERN_Bridge.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;

constexpr const char* kScene = "LVL_WESTERN_draft";
constexpr float kDropOverX = 53.0f;  // past it a hanging climber lets go over the bank
// The chase's barrels roll at a horse four units a second and strike it within 1.7 units ahead or behind
// and about 1.6 units aside, unless it is over 1.2 units up. A jump is up that high from 0.08 s to 0.85 s
// and pushes the horse forward by about 3.5 units a second: taken with the barrel between 2.4 and 4.6
// units ahead it clears it. A barrel is seen from 9 units ahead; the far ride runs at double speed.
constexpr float kSeeBarrel = 9.0f;
constexpr float kPast = 1.8f;         // a barrel this far behind the horse can no longer strike it
constexpr float kClearOfLine = 2.4f;  // this far aside of a barrel's line is out of its reach
constexpr float kInLine = 2.0f;
constexpr float kJumpFrom = 2.5f, kJumpTo = 4.0f;
constexpr float kRoadNear = -1.0f, kRoadFar = -9.0f;  // the road's depths a horse may ride at

bool IsQuab(const Fighter& f) { return f.character && f.character->gameObject()->name() == "Quab"; }

class WesternStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "western"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene) return false;
        return s.itemName == "BRIDGE_CROSSING" || s.itemName == "CHASE" || Aiming(s);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (s.itemName == "BRIDGE_CROSSING") return Bridge(s, seat.hero, keys);
        if (s.itemName == "CHASE") return Ride(s, seat.playerId, keys);
        // A duel: fire while the sight is red on a target, never otherwise.
        for (const View::Figure& f : s.view->figures)
            if (f.kind == View::Kind::HERO && f.player == seat.playerId)
                for (const View::Sight& sight : s.view->sights)
                    if (sight.user == f.id) keys.attack0 = sight.onTheMark && (s.frame % 2) == 0;
    }

private:
    // A duel's sights are up: its players aim.
    static bool Aiming(const Situation& s) {
        return s.view && std::any_of(s.view->sights.begin(), s.view->sights.end(),
                                     [](const View::Sight& sight) { return sight.raised; });
    }

    static zot::LVL_WESTERN_Bridge* TheBridge() { return playthrough::FindFirst<zot::LVL_WESTERN_Bridge>(); }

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

    void Ride(const Situation& s, int player, Keys& keys) {
        const View& v = *s.view;
        const View::Mount* horse = nullptr;
        for (const View::Mount& m : v.mounts)
            if (m.player == player) horse = &m;
        if (!horse) return;
        const bool quab = horse->rider == "Quab";
        const eng::Vec3 p = horse->position;
        if (horse->health != lastHp_[quab]) {
            std::printf("zot_playthrough: western: horse %s hp %.2f at %.1f,%.1f frame %ld\n", horse->rider.c_str(),
                        horse->health, p.x, p.z, s.frame);
            lastHp_[quab] = horse->health;
        }
        // Forward of the middle of the picture, leaning on: the lean is what closes on the train.
        keys.x = std::clamp((4.0f - p.x) * 0.5f + 0.45f, -1.0f, 1.0f);
        // The barrels coming at the horse: those ahead of it in the picture and not yet past it.
        std::vector<eng::Vec3> coming;
        for (const View::Hazard& b : v.hazards) {
            const eng::Vec3 q = b.position - p;
            if (q.x > -kPast && q.x < kSeeBarrel) coming.push_back(q);
        }
        // Ride where no barrel's line runs: of the road's depths clear of them all, the one nearest the
        // horse, its own lane when nothing comes.
        const float lane = quab ? -3.2f : -6.8f;
        float aim = lane;
        if (!coming.empty()) {
            float best = 1e9f;
            aim = p.z;
            for (float z = kRoadNear; z >= kRoadFar; z -= 0.25f) {
                bool clear = true;
                for (const eng::Vec3& q : coming) clear = clear && std::fabs(p.z + q.z - z) >= kClearOfLine;
                const float cost = std::fabs(z - p.z) + 0.1f * std::fabs(z - lane);
                if (clear && cost < best) {
                    best = cost;
                    aim = z;
                }
            }
        }
        keys.z = std::fabs(aim - p.z) < 0.2f ? 0.0f : std::copysign(1.0f, aim - p.z);
        // Over a barrel still in line when it comes within a jump: the jump's own push forward carries
        // the horse over it before it lands.
        if (!horse->onTheGround) return;
        for (const eng::Vec3& q : coming)
            if (std::fabs(q.z) < kInLine && q.x > kJumpFrom && q.x < kJumpTo) keys.attack0 = (s.frame % 2) == 0;
    }

    // A press is a button going down: one frame held, then at least one let go.
    bool Press(const Situation& s) {
        if (s.frame - lastPress_ < 2) return false;
        lastPress_ = s.frame;
        return true;
    }

    float lastHp_[2] = {-1.0f, -1.0f};
    long lastPress_ = -10;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<WesternStrategy>(); }};

}  // namespace
}  // namespace playthrough
