// How a slap burst is played: once the brawl has taken the heroes and its power bar is on screen, each
// human player hammers the two attack buttons in turn, about twenty slaps a second with a player's
// unevenness, until the bar is full. While the heroes walk in, are thrown out or walk back, the players
// wait. The zones themselves are walked into by the general play. The container drop of the family is no
// button game: its heroes fight the extras it sends as in any fight.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/base/SlapsburstMinigame.h"
#include "game/minigames/level/container/Minigame_FLYING_CONTAINER.h"
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

class SlapsburstStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "Slapsburst"; }

    bool Applies(const Situation& s) const override {
        auto* game = dynamic_cast<zot::SlapsburstMinigame*>(s.item);
        return game && game->state == zot::InGameMinigame::MinigameState::RUNNING &&
               !dynamic_cast<zot::Minigame_FLYING_CONTAINER*>(game);
    }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        if (!BarOnScreen() || seat.hero.state != "CharacterState_MINIGAME") return;
        // A button goes down on the frame it is pressed: each is pressed every sixth frame, the other in
        // between, and now and then a press comes late.
        const long beat = (s.frame + seat.playerId * 2) % 6;
        if (beat != 0 && beat != 3) return;
        if (rng.Chance(0.15f)) return;
        (beat == 0 ? keys.attack0 : keys.attack1) = true;
    }

private:
    static bool BarOnScreen() {
        for (zot::MinigameSlapsBurstSlider* bar : playthrough::FindAll<zot::MinigameSlapsBurstSlider>())
            if (bar->gameObject()->activeInHierarchy()) return true;
        return false;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<SlapsburstStrategy>(); });

}  // namespace

}  // namespace playthrough
