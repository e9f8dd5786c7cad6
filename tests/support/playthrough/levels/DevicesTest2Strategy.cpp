// LVL_DEVICESTEST2 played as a player plays it. The bikers and the enemies are fought by the driver's
// general play; the devices are the heavy hero's player's (or the one player's): he knocks the cart along
// its rail, sets the invisible fist off, strikes the door open into the enemies once they wait behind it, topples the platform with
// two blows, stands on the scales until the lift is all the way down (it comes up again once he steps off),
// presses the grab button in the exit area and uses the panel. The other seat keeps a few steps behind him meanwhile. A riding bike is
// met the way a player meets it: step into its lane and strike as it comes (a hero mid-blow is not run
// over, and one blow drops the rider).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/enemies/biker/CharacterState_BIKER.h"
#include "game/enemies/biker/CharacterStats_BIKER.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/activators/ActivatorByInteraction.h"
#include "game/items/devices/hazards/DamagerCartItem.h"
#include "game/items/devices/hazards/DamagerDoor.h"
#include "game/items/devices/hazards/InvisibleFist.h"
#include "game/levels/runtime/LevelManager.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/DeviceOperator.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_DEVICESTEST2";
constexpr long kPatience = 45;     // frames between two presses: the device answers before the next one
constexpr float kBikeNear = 8.0f;  // a riding bike this close along x is met in its lane

template <class T>
T* Find(const char* name) {
    eng::GameObject* go = eng::World::FindByName(name);
    return go ? go->GetComponent<T>() : nullptr;
}

bool Active(const char* name) {
    eng::GameObject* go = eng::World::FindByName(name);
    return go && go->activeInHierarchy();
}

// What the device player does next: where he stands, facing right, and the button he presses there.
struct Task {
    bool any = false;
    float x = 0.0f, z = 0.0f;
    bool attack = false;  // attack0, else grab
    bool press = true;    // false: only stand there
    std::string prompt;   // pressed once this prompt shows; empty: at once
};

class DevicesTest2Strategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "devices test 2"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || s.gameState != "BEATEMUP") return false;
        Watch();
        return RidingBike({}) != nullptr || Next(s).any;
    }

    // A bike far off leaves the seat to the general play, which fights the riders already down.
    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        if (zot::Character* bike = RidingBike(seat.hero.position))
            return std::fabs(bike->GetPosition().x - seat.hero.position.x) < kBikeNear;
        return Next(s).any;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (zot::Character* bike = RidingBike(seat.hero.position)) return MeetTheBike(s, seat, bike, keys);
        const Fighter* op = DeviceOperator(s);
        if (!op) return;
        const Fighter& me = seat.hero;
        if (me.character != op->character) {
            Toward(me.position, {op->position.x - 3.0f, 0, op->position.z + 1.5f}, keys, 1.0f);
            return;
        }
        if (me.state.find("INTERACT") != std::string::npos) return;
        const Task t = Next(s);
        // The spot is a stretch wide. A hero there facing away backs off to its left and walks in again,
        // so that he arrives facing the device.
        const float goal = backOff_ ? t.x - 1.5f : t.x;
        const float dx = goal - me.position.x, dz = t.z - me.position.z;
        const bool thereX = dx <= 0.2f && dx >= -0.8f, thereZ = std::fabs(dz) <= 0.25f;
        if (!thereX) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
        if (!thereZ) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
        if (!thereX || !thereZ) return;
        if (backOff_) {
            backOff_ = false;
            return;
        }
        if (me.facing < 0.0f) {
            backOff_ = true;
            return;
        }
        if (!t.press || s.frame - lastPress_ < kPatience) return;
        if (!t.prompt.empty() && std::find(s.prompts.begin(), s.prompts.end(), t.prompt) == s.prompts.end()) return;
        lastPress_ = s.frame;
        (t.attack ? keys.attack0 : keys.grab) = true;
    }

private:
    long lastPress_ = -1000;
    long lastStrike_[2] = {-1000, -1000};
    bool backOff_ = false;  // the device player steps back to come at the device facing it

    // The riding bike nearest to `from`; none when no bike rides.
    static zot::Character* RidingBike(const eng::Vec3& from) {
        zot::LevelManager* lm = zot::LevelManager::exists() ? zot::LevelManager::instance() : nullptr;
        if (!lm) return nullptr;
        zot::Character* best = nullptr;
        float bestD = 0.0f;
        for (const auto& cc : lm->GetCommanders()) {
            zot::Character* c = cc ? cc->character() : nullptr;
            if (!c || !zot::CharacterStats_BIKER::Get(c) || !c->gameObject()->activeInHierarchy()) continue;
            if (!dynamic_cast<zot::CharacterState_BIKER*>(c->currentState())) continue;
            const float d = (c->GetPosition() - from).SqrLength();
            if (!best || d < bestD) {
                best = c;
                bestD = d;
            }
        }
        return best;
    }

    // Into the bike's lane where the hero stands, facing it; a blow as it comes within reach.
    void MeetTheBike(const Situation& s, const Seat& seat, zot::Character* bike, Keys& keys) {
        const Fighter& me = seat.hero;
        const eng::Vec3 b = bike->GetPosition();
        const float dx = b.x - me.position.x, dz = b.z - me.position.z;
        const float toBike = dx >= 0.0f ? 1.0f : -1.0f;
        const bool coming = bike->direction().x * -toBike > 0.0f;
        if (std::fabs(dz) > 0.6f) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
        if (me.facing * toBike < 0.0f) {
            keys.x = 0.3f * toBike;
            return;
        }
        long& last = lastStrike_[seat.playerId & 1];
        if (coming && std::fabs(dx) < 4.0f && std::fabs(dz) < 1.5f && s.frame - last > 12) {
            last = s.frame;
            keys.attack0 = true;
        }
    }
    mutable bool doorStruck_ = false;
    mutable bool cartPushed_ = false;
    mutable bool fistStruck_ = false;
    mutable bool liftDown_ = false;  // once down, the scales have done their part (it rises again empty)

    void Watch() const {
        if (auto* d = Find<zot::DamagerDoor>("HITDOOR"); d && d->_hitting) doorStruck_ = true;
        if (auto* f = Find<zot::InvisibleFist>("FIST"); f && f->_hitting) fistStruck_ = true;
        if (auto* c = Find<zot::DamagerCartItem>("CART"); c && c->transform()->position().x > 1.5f) cartPushed_ = true;
        // Down once its ride is over: the bar on the rope rises for as long as the lift goes down.
        if (auto* l = Find<zot::ElevatorItem>("LIFT");
            l && !l->isUp() && l->elevatorState() == zot::ElevatorItem::STATE::IDLE)
            liftDown_ = true;
    }

    // An enemy standing within reach of the device player.
    static bool EnemyClose(const Situation& s) {
        const Fighter* op = DeviceOperator(s);
        if (!op) return false;
        return std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
            return !e.Down() && std::fabs(e.position.x - op->position.x) < 2.5f &&
                   std::fabs(e.position.z - op->position.z) < 1.5f;
        });
    }

    Task Next(const Situation& s) const {
        if (s.itemName == "EG_BIKERS") return {};
        if (!cartPushed_) return {true, -0.4f, 3.5f, true, true, ""};
        if (!fistStruck_) return {true, 4.8f, -1.0f, true, true, ""};
        // The door is struck once the enemies are out (into them, as they come up to it); an enemy at the
        // player's back is fought first, and a door still shut after the fight is struck all the same.
        if (s.itemName == "TR_DOOR") return {};
        if (!doorStruck_ && !EnemyClose(s)) return {true, 13.4f, 0.0f, true, true, ""};
        if (s.itemName == "EG_DOOR" || !doorStruck_) return {};
        if (Active("TOPPLE_1") || Active("TOPPLE_2")) return {true, 38.8f, 3.5f, true, true, ""};
        if (!liftDown_) return {true, 50.0f, 0.0f, false, false, ""};
        if (s.itemName == "TR_EXIT") return {true, 60.0f, 0.0f, false, true, "Grab"};
        if (s.itemName == "TR_PANEL") {
            auto* panel = Find<zot::ActivatorByInteraction>("TR_PANEL");
            if (!panel) return {};
            const eng::Vec3 p = panel->GetNearestInteractionPoint(panel->transform()->position() - eng::Vec3{3, 0, 0});
            return {true, p.x - 0.3f, p.z, false, true, "Grab"};
        }
        return {};
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<DevicesTest2Strategy>(); });

}  // namespace
}  // namespace playthrough
