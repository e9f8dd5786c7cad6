// LVL09_MILITARYBASE's set pieces the general play does not know:
//  - the stealth section, played by one player: the tied heroes keep to the front of the floor, out of
//    the camera's and the torch's reach (two players walk on as they like, and are seen);
//  - the alarm: while it rings the tied heroes, who cannot fight the soldiers it calls, make for the
//    zone's alarm button and hit it, as the arrow over it asks;
//  - the untying: at the lab the tied heroes walk up to the alien device and hit it until it falls,
//    whoever is left of the zone's soldiers.
// The strategy prints a line when it takes each one up, for whoever reads the run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL09_MILITARYBASE";
constexpr float kStealthEnd = 66.0f;  // TR_STEALTH_END
constexpr float kFrontLane = -3.6f;   // the depth the cones never reach

class MilitaryBaseStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "military base"; }

    bool Applies(const Situation& s) const override { return Task(s) != nullptr; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const char* what = Task(s);
        if (!what) return;
        if (announced_ != what) {
            announced_ = what;
            std::printf("zot_playthrough: military base: %s at frame %ld\n", what, s.frame);
        }
        if (what == kSneak) {
            keys.x = 1.0f;
            keys.z = std::clamp((kFrontLane - seat.hero.position.z) * 2.0f, -1.0f, 1.0f);
            // Into the lane before going on.
            if (seat.hero.position.z > kFrontLane + 0.5f && seat.hero.position.x > 22.0f) keys.x = 0.0f;
            return;
        }
        eng::GameObject* target = eng::World::FindByName(what == kButton ? "AlarmButton" : "Device");
        if (!target) return;
        const eng::Vec3 at = target->transform()->position();
        // The button is hit from the nearer side (soldiers are about); the device from its left.
        const float side = what == kButton && seat.hero.position.x > at.x ? 1.0f : -1.0f;
        const eng::Vec3 spot{at.x + 1.3f * side, 0, what == kButton ? at.z - 0.6f : 2.0f};
        if (!Toward(seat.hero.position, spot, keys, 0.3f)) return;
        if (seat.hero.facing * side > 0.0f) {
            keys.x = -side;  // turn to face it first
            return;
        }
        keys.attack0 = (s.frame % 8) < 2;
    }

private:
    static constexpr const char* kSneak = "keeping to the front of the stealth section";
    static constexpr const char* kButton = "to the alarm button";
    static constexpr const char* kDevice = "to the alien device";

    static const char* Task(const Situation& s) {
        if (s.scene != kScene || s.gameState != "BEATEMUP" || s.seats.empty()) return nullptr;
        zot::DoubleCharactersManager* tied = zot::DoubleCharactersManager::instance();
        if (!tied || !tied->started()) return nullptr;
        if (AlarmRings()) return kButton;
        if (s.itemName == "TR_UNTIE") return kDevice;
        const bool stealth = s.itemName == "TR_STEALTH" || s.itemName == "TR_STEALTH_END";
        if (stealth && zot::PlayerManager::IsSinglePlayer() && s.seats.front().hero.position.x < kStealthEnd + 1.0f)
            return kSneak;
        return nullptr;
    }
    static bool AlarmRings() {
        zot::LVL09_MILITARYBASE_Alarm* a = zot::LVL09_MILITARYBASE_Alarm::instance();
        return a && a->IsAlarmOn() && !a->_disabled;
    }
    std::string announced_;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<MilitaryBaseStrategy>(); }};

}  // namespace
}  // namespace playthrough
