// LVL_LUNAPARK's lever, which the general play does not know: once the carousel's fight is won the level
// waits for a hero to pull the lever that brings the ride to rest. The first human hero walks into the
// lever's area and presses the grab button; the other seats play on as usual. The strategy prints a line
// when it takes the lever up, for whoever reads the run.
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_LUNAPARK";
constexpr const char* kLever = "TR_LEVER";

class LunaParkStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "funfair"; }

    bool Applies(const Situation& s) const override {
        return s.scene == kScene && s.gameState == "BEATEMUP" && s.itemName == kLever && !s.seats.empty();
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        return seat.playerId == s.seats.front().playerId;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (!announced_) {
            announced_ = true;
            std::printf("zot_playthrough: funfair: to the carousel's lever at frame %ld\n", s.frame);
        }
        eng::GameObject* lever = eng::World::FindByName(kLever);
        if (!lever) return;
        if (!Toward(seat.hero.position, lever->transform()->position(), keys, 0.5f)) return;
        keys.grab = (s.frame % 10) < 2;
    }

private:
    bool announced_ = false;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<LunaParkStrategy>(); }};

}  // namespace
}  // namespace playthrough
