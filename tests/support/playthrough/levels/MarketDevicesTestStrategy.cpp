// LVL_MARKETDEVICESTEST played as players play it, one set piece after another: the heavy hero's player
// pushes the box into its outline (the other player keeps a few steps behind); both players take the
// bench at its two ends and carry it on a few steps, or the one player takes it and waits for the
// computer partner to take the other end; then everybody steps onto the yellow lift, the heavy hero's
// player pulls its lever once the others are aboard (or after a while, when the partner is slow), and
// everybody waits up top until the blue lift has bridged the way on. The driver's general play then walks
// on to the level's end.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/items/devices/CoopItem.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/SwitchItem.h"
#include "game/levels/setpieces/market/LVL02_MARKET_BoxHint.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_MARKETDEVICESTEST";
constexpr float kBenchGoalX = 12.0f;    // the bench is carried this far before it is put down
constexpr long kPatience = 45;          // frames between two presses of one button
constexpr long kPartnerWait = 60 * 10;  // how long the lever's player waits for a slow partner

template <class T>
T* Find(const char* name) {
    eng::GameObject* go = eng::World::FindByName(name);
    return go ? go->GetComponent<T>() : nullptr;
}

bool In(const Fighter& f, const char* state) { return f.state.find(state) != std::string::npos; }
bool IsQuab(const Fighter& f) { return f.character && f.character->gameObject()->name() == "Quab"; }

class MarketDevicesTestStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "market devices test"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || s.gameState != "BEATEMUP") return false;
        auto* blue = Find<zot::ElevatorItem>("LIFT_BLUE");
        return blue && !(blue->isUp() && blue->state == zot::ElevatorItem::STATE::IDLE);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const Fighter& me = seat.hero;
        if (!me.character) return;
        auto* hint = Find<zot::LVL02_MARKET_BoxHint>("BOX_HINT");
        auto* box = Find<zot::DraggableItem>("PUSHBOX");
        const bool quabPlayed =
            std::any_of(s.seats.begin(), s.seats.end(), [](const Seat& o) { return IsQuab(o.hero); });
        if (hint && hint->enabled() && box && quabPlayed) return PushTheBox(s, seat, box, keys);
        auto* bench = Find<zot::CoopItem>("BENCH");
        if (bench && (bench->transform()->position().x < kBenchGoalX || bench->IsInteracting()))
            return CarryTheBench(s, seat, bench, keys);
        RideTheLift(s, seat, keys);
    }

private:
    long lastPress_[2] = {-1000, -1000};
    long waitingSince_ = -1;

    bool Press(const Situation& s, const Seat& seat) {
        long& last = lastPress_[seat.playerId & 1];
        if (s.frame - last < kPatience) return false;
        last = s.frame;
        return true;
    }
    // The stick towards a spot on the floor; true once there.
    static bool WalkTo(const Fighter& me, float x, float z, Keys& keys, float within = 0.2f) {
        const float dx = x - me.position.x, dz = z - me.position.z;
        if (std::fabs(dx) <= within && std::fabs(dz) <= within) return true;
        if (std::fabs(dx) > within) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
        if (std::fabs(dz) > within) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
        return false;
    }
    static const Fighter* Quab(const Situation& s) {
        for (const Fighter& f : s.heroes)
            if (IsQuab(f)) return &f;
        return nullptr;
    }

    void PushTheBox(const Situation& s, const Seat& seat, zot::DraggableItem* box, Keys& keys) {
        const Fighter& me = seat.hero;
        if (!IsQuab(me)) {
            const Fighter* q = Quab(s);
            if (q) WalkTo(me, q->position.x - 3.0f, q->position.z + 1.5f, keys, 1.0f);
            return;
        }
        if (box->IsInteracting()) {
            keys.x = 1.0f;  // the outline is to the right, on the box's own line
            return;
        }
        const eng::Vec3 hold = box->interactionPoints.front()->position();
        if (!WalkTo(me, hold.x - 0.3f, hold.z, keys)) return;
        if (me.facing < 0.0f) {
            keys.x = 0.3f;
            return;
        }
        const bool offered = std::find(s.prompts.begin(), s.prompts.end(), "Grab") != s.prompts.end();
        if (offered && Press(s, seat)) keys.grab = true;
    }

    void CarryTheBench(const Situation& s, const Seat& seat, zot::CoopItem* bench, Keys& keys) {
        const Fighter& me = seat.hero;
        const float x = bench->transform()->position().x;
        if (In(me, "COOPITEM")) {
            if (!bench->AreBothCharacterAdded()) return;  // waits for the other end to be taken
            if (x < kBenchGoalX) {
                keys.x = 1.0f;
            } else if (IsQuab(me) && Press(s, seat)) {
                keys.grab = true;  // far enough: put it down
            }
            return;
        }
        if (In(me, "INTERACT") || x >= kBenchGoalX) return;
        // The heavy hero takes the left end, the other the right one.
        const bool left = IsQuab(me);
        const eng::Transform* end = bench->interactionPoints[left ? 0 : 1].Get();
        if (!end) return;
        const float standX = end->position().x + (left ? -0.3f : 0.3f);
        if (!WalkTo(me, standX, end->position().z, keys)) return;
        if (Press(s, seat)) keys.grab = true;
    }

    void RideTheLift(const Situation& s, const Seat& seat, Keys& keys) {
        auto* yellow = Find<zot::ElevatorItem>("LIFT_YELLOW");
        if (!yellow) return;
        const Fighter& me = seat.hero;
        // Aboard and on the way, or up there: still until the blue lift has come up.
        if (yellow->state == zot::ElevatorItem::STATE::MOVING || yellow->isUp()) return;
        if (In(me, "INTERACT")) return;
        auto* lever = yellow->switchItem.Get();
        const bool pulls =
            IsQuab(me) || std::none_of(s.seats.begin(), s.seats.end(), [](const Seat& o) { return IsQuab(o.hero); });
        if (!pulls || !lever) {
            WalkTo(me, 16.5f, 1.0f, keys);
            return;
        }
        const eng::Vec3 p = lever->GetNearestInteractionPoint(lever->transform()->position() - eng::Vec3{3, 0, 0});
        if (!WalkTo(me, p.x - 0.3f, p.z, keys)) return;
        if (me.facing < 0.0f) {
            keys.x = 0.3f;
            return;
        }
        // Everybody aboard, or the partner has had his time.
        if (waitingSince_ < 0) waitingSince_ = s.frame;
        const bool allAboard = std::all_of(s.heroes.begin(), s.heroes.end(), [&](const Fighter& f) {
            return f.position.x > 15.3f && f.position.x < 20.7f && f.position.y < 0.5f;
        });
        if (!allAboard && s.frame - waitingSince_ < kPartnerWait) return;
        const bool offered = std::find(s.prompts.begin(), s.prompts.end(), "Grab") != s.prompts.end();
        if (offered && Press(s, seat)) keys.grab = true;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<MarketDevicesTestStrategy>(); });

}  // namespace
}  // namespace playthrough
