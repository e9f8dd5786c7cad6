// LVL_LUNAPARK's lever and the way into its slap bursts, which the general play does not know: once the
// carousel's fight is won the level waits for a hero to pull the lever that brings the ride to rest. The
// first human hero walks into the lever's area and presses the grab button; the other seats play on as
// usual. The arcade's game stands well west of the spot where the heroes step up to it (its intro's marks
// are laid out from there): while a brawl waits for its heroes, every human hero walks into its zone; so
// they do on the film set, whose café brawl and container drop wait for them likewise. The strategy
// prints a line when it takes the lever up, for whoever reads the run.
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/minigames/base/SlapsburstMinigame.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_LUNAPARK";
constexpr const char* kFilmSet = "LVL_SET_draft";
constexpr const char* kLever = "TR_LEVER";

class LunaParkStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "funfair"; }

    bool Applies(const Situation& s) const override {
        if (s.gameState != "BEATEMUP" || s.seats.empty()) return false;
        if (s.scene == kFilmSet) return ZoneOfWaitingBrawl(s) != nullptr;
        return s.scene == kScene && (s.itemName == kLever || ZoneOfWaitingBrawl(s));
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        return s.itemName != kLever || seat.playerId == s.seats.front().playerId;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (zot::MinigameTrigger* zone = ZoneOfWaitingBrawl(s)) {
            // Two units inside the zone's box, which reaches west of its mark.
            Toward(seat.hero.position, zone->transform()->position() + eng::Vec3{-2.0f, 0, 0}, keys, 0.5f);
            return;
        }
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
    static zot::MinigameTrigger* ZoneOfWaitingBrawl(const Situation& s) {
        auto* game = dynamic_cast<zot::SlapsburstMinigame*>(s.item);
        if (!game || game->state != zot::InGameMinigame::MinigameState::WAIT_FOR_PLAYERS) return nullptr;
        return game->gameObject()->GetComponentInChildren<zot::MinigameTrigger>();
    }

    bool announced_ = false;
};

const StrategyRegistration kRegistration{[] { return std::make_unique<LunaParkStrategy>(); }};

}  // namespace
}  // namespace playthrough
