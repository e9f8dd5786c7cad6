// How a slap burst is played: while the brawl's power bar fills, each human player whose hero it holds
// hammers the buttons it shows in turn, about twenty slaps a second with a player's unevenness, until the
// bar is full. While the heroes walk in, are thrown out or walk back, the players wait. The zones themselves
// are walked into by the general play. The container drop of the family is no button game: its heroes fight
// the extras it sends as in any fight. It reads what the screen shows: the bar and who is in the brawl.
#include <algorithm>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {

namespace {

using View = zot::PlayerView;

class SlapsburstStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "Slapsburst"; }

    bool Applies(const Situation& s) const override { return s.view && s.view->hammering.on; }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        const View::Hammering& game = s.view->hammering;
        const View::Figure* me = SeatedHero(*s.view, seat);
        if (!me || game.buttons.empty() ||
            std::find(game.heroes.begin(), game.heroes.end(), me->id) == game.heroes.end())
            return;
        // A button goes down on the frame it is pressed: the buttons are pressed in turn, one every third
        // frame, and now and then a press comes late.
        const long beat = (s.frame + seat.playerId * 2) % 6;
        if (beat != 0 && beat != 3) return;
        if (rng.Chance(0.15f)) return;
        const std::string& button = game.buttons[static_cast<std::size_t>(beat / 3) % game.buttons.size()];
        (button == "Attack0" ? keys.attack0 : keys.attack1) = true;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<SlapsburstStrategy>(); });

}  // namespace

}  // namespace playthrough
