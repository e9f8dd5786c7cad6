// LVL_SET_draft's brawls, which the old general play does not know: the café brawl and the container drop
// wait for their heroes in zones that reach west of their marks; while one waits, every human hero walks
// into its zone.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/minigames/base/SlapsburstMinigame.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kFilmSet = "LVL_SET_draft";

class FilmSetStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "film set"; }

    bool Applies(const Situation& s) const override {
        return s.gameState == "BEATEMUP" && !s.seats.empty() && s.scene == kFilmSet && ZoneOfWaitingBrawl(s);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        // Two units inside the zone's box, which reaches west of its mark.
        if (zot::MinigameTrigger* zone = ZoneOfWaitingBrawl(s))
            Toward(seat.hero.position, zone->transform()->position() + eng::Vec3{-2.0f, 0, 0}, keys, 0.5f);
    }

private:
    static zot::MinigameTrigger* ZoneOfWaitingBrawl(const Situation& s) {
        auto* game = dynamic_cast<zot::SlapsburstMinigame*>(s.item);
        if (!game || game->state != zot::InGameMinigame::MinigameState::WAIT_FOR_PLAYERS) return nullptr;
        return game->gameObject()->GetComponentInChildren<zot::MinigameTrigger>();
    }
};

const StrategyRegistration kRegistration{[] { return std::make_unique<FilmSetStrategy>(); }};

}  // namespace
}  // namespace playthrough
