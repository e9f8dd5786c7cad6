// How a throw battle is played from the player's view: a human hero with empty hands takes the nearest
// fruit lying free on the heroes' side; with fruit in hand he steps level in depth with the nearest
// standing thrower, faces the way the heroes throw and throws. A hero standing where a lob comes down
// steps out of it first.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

using View = zot::PlayerView;

class SupermarketStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "ThrowBattle"; }

    bool Applies(const Situation& s) const override { return s.view && s.view->throwBattle.on; }

    bool TakesSeat(const Situation& s, const Seat& seat) const override { return Hero(*s.view, seat.playerId); }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View& v = *s.view;
        const View::ThrowBattle& battle = v.throwBattle;
        const View::Figure* hero = Hero(v, seat.playerId);
        if (!hero) return;
        const eng::Vec3 at = hero->position;
        const bool even = (s.frame % 2) == 0;  // a button pressed on every other frame goes down anew
        if (Dodge(v, at, keys)) return;
        if (hero->carrying) {
            const View::Figure* target = nullptr;
            float best = std::numeric_limits<float>::infinity();
            for (const View::Figure& f : v.figures) {
                if (std::find(battle.throwers.begin(), battle.throwers.end(), f.id) == battle.throwers.end()) continue;
                const float d = std::fabs(f.position.z - at.z);
                if (d < best) best = d, target = &f;
            }
            if (!target) return;
            const float dz = target->position.z - at.z;
            if (std::fabs(dz) > kLevel) keys.z = dz > 0.0f ? 1.0f : -1.0f;
            else if (hero->facing != battle.way) keys.x = battle.way * 0.3f;
            else keys.grab = even;  // grab with a hand full throws
            return;
        }
        const eng::Vec3* fruit = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const eng::Vec3& p : battle.toTake)
            if (const float d = (p - at).Length(); d < best) best = d, fruit = &p;
        if (!fruit) return;
        if (std::fabs(fruit->x - at.x) < kReach && std::fabs(fruit->z - at.z) < kReachDepth) {
            keys.grab = even;
            return;
        }
        Toward(at, *fruit, keys);
    }

private:
    static const View::Figure* Hero(const View& v, int player) {
        for (const View::Figure& f : v.figures)
            if (f.kind == View::Kind::HERO && f.player == player && !f.tied) return &f;
        return nullptr;
    }

    // Out of a patch of floor a lob comes down on.
    static bool Dodge(const View& v, const eng::Vec3& at, Keys& keys) {
        for (const View::Danger& d : v.dangers) {
            eng::Vec3 away{at.x - d.position.x, 0.0f, at.z - d.position.z};
            if (away.Length() >= d.radius + kBody) continue;
            if (away.Length() < 1e-3f) away = {0, 0, at.z > 0.0f ? -1.0f : 1.0f};
            away = away.Normalized();
            keys.x = away.x;
            keys.z = away.z;
            return true;
        }
        return false;
    }

    static constexpr float kReach = 0.8f;       // how far along the street from a fruit a hero stands to take it
    static constexpr float kReachDepth = 0.6f;  // ... and in depth
    static constexpr float kLevel = 0.35f;      // in depth from a thrower, a straight throw meets him
    static constexpr float kBody = 0.5f;        // a hero's body, beyond the patch that hurts
};

const StrategyRegistration kRegistration([] { return std::make_unique<SupermarketStrategy>(); });

}  // namespace

}  // namespace playthrough
