// LVL_DEVICESTEST played as a player plays it: the heavy hero's player walks up to each device in turn
// (the lever, the button, the panel), waits until the hint row offers it, presses the button it shows and
// watches the device answer before going on; the other player keeps a few steps behind. With the computer
// as partner, the player then waits near the ladder until the partner has gone up the tower by its
// delegate. After that the driver's general play walks on to the level's end.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/items/devices/SwitchItem.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/DeviceOperator.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_DEVICESTEST";
constexpr float kWaitForThePartnerX = 17.0f;  // short of the way on, the trigger before the ladder
constexpr float kTowerTop = 7.0f;             // a hero this high is up the tower

// The device a player goes to next, where he stands for it and the prompt he waits for.
struct Stop {
    eng::Component* device = nullptr;
    float standX = 0.0f;
    std::string button;
};

template <class T>
T* Find(const char* name) {
    eng::GameObject* go = eng::World::FindByName(name);
    return go ? go->GetComponent<T>() : nullptr;
}

// A switch is worked from just left of its point, facing it; a button from a step in front of it.
Stop NextStop() {
    auto* lever = Find<zot::SwitchItem>("LEVER");
    if (lever && !lever->IsON) {
        const eng::Vec3 p = lever->GetNearestInteractionPoint(lever->transform()->position() - eng::Vec3{3, 0, 0});
        return {lever, p.x - 0.3f, std::string(lever->HintButton())};
    }
    auto* button = Find<zot::ActivatorByAttack>("BUTTON");
    eng::Collider* body = button ? button->GetComponent<eng::Collider>() : nullptr;
    if (button && body && body->enabled()) return {button, button->transform()->position().x - 1.0f, "Attack0"};
    if (auto* panel = Find<zot::SwitchItem>("TR_PANEL")) {
        const eng::Vec3 p = panel->GetNearestInteractionPoint(panel->transform()->position() - eng::Vec3{3, 0, 0});
        return {panel, p.x - 0.3f, std::string(panel->HintButton())};
    }
    return {};
}

class DevicesTestStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "devices test"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || s.gameState != "BEATEMUP") return false;
        return NextStop().device != nullptr || PartnerStillBelow(s);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const Fighter* operatorHero = DeviceOperator(s);
        if (!operatorHero) return;
        const float x = seat.hero.position.x;
        if (seat.hero.character != operatorHero->character) {
            const float behind = operatorHero->position.x - 3.0f - x;
            if (std::fabs(behind) > 1.0f) keys.x = behind > 0 ? 1.0f : -1.0f;
            return;
        }
        // Busy with a device: hands off until it lets go.
        if (seat.hero.state.find("INTERACT") != std::string::npos) return;
        const Stop stop = NextStop();
        if (!stop.device) {
            // Every device has answered: wait for the partner's climb short of the way on.
            const float wait = kWaitForThePartnerX - x;
            if (std::fabs(wait) > 0.25f) keys.x = std::clamp(wait * 2.0f, -1.0f, 1.0f);
            return;
        }
        const float dx = stop.standX - x;
        if (std::fabs(dx) > 0.15f) {
            keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
            return;
        }
        if (seat.hero.facing < 0.0f) {
            keys.x = 0.3f;  // a touch to the right turns the hero to the device
            return;
        }
        // The press comes once the prompt is up; another only after the blow or the use has had time
        // to land, as a player watches the device answer before trying again.
        const bool offered = std::find(s.prompts.begin(), s.prompts.end(), stop.button) != s.prompts.end();
        if (!offered || s.frame - lastPress_ < kPatience) return;
        lastPress_ = s.frame;
        if (stop.button == "Attack0") {
            keys.attack0 = true;
        } else {
            keys.grab = true;
        }
    }

private:
    static constexpr long kPatience = 45;
    long lastPress_ = -1000;
    mutable bool partnerUp_ = false;  // the computer partner has been seen up the tower

    // A computer-driven hero that has not been up the tower yet.
    bool PartnerStillBelow(const Situation& s) const {
        for (const Fighter& hero : s.heroes) {
            const bool human = std::any_of(s.seats.begin(), s.seats.end(),
                                           [&](const Seat& seat) { return seat.hero.character == hero.character; });
            if (human) continue;
            if (hero.position.y > kTowerTop) partnerUp_ = true;
            return !partnerUp_;
        }
        return false;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<DevicesTestStrategy>(); });

}  // namespace
}  // namespace playthrough
