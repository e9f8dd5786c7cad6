// How a player plays the beer and sausages contest, which the driver's general play does not know: watch
// the hero's own lane and push the stick the symbol's way once it is inside the marked area, letting the
// stick go between symbols; when in doubt wait a frame, as a player's eye does. Wherever the contest
// stands.
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/levels/logic/LMinigame.h"
#include "game/minigames/level/beer/MGBeerSausages.h"
#include "game/minigames/level/beer/MGBeerSausagesTrack.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Contest = zot::MGBeerSausages;
using Track = zot::MGBeerSausagesTrack;
using Input = zot::MGBeerSausagesSymbol::Input;

Contest* Running() {
    auto* c = dynamic_cast<Contest*>(zot::LMinigame::current());
    return c && c->status == Contest::StatusMG::CONTEST ? c : nullptr;
}

Track* LaneOf(Contest* c, const zot::Character* hero) {
    if (!c || !hero) return nullptr;
    if (hero == c->quab.Get()) return c->QuabTrack.Get();
    if (hero == c->orvanel.Get()) return c->OrvanelTrack.Get();
    return nullptr;
}

// The lane's oldest symbol, when it lies inside the marked area.
const zot::MGBeerSausagesSymbol* InTheArea(const Track& t) {
    const zot::MGBeerSausagesSymbol* s = t.currentSymbol.Get();
    if (!s || !t.startOkArea || !t.endOkArea) return nullptr;
    const float y = s->transform()->position().y;
    return y < t.startOkArea->position().y - 0.1f && y > t.endOkArea->position().y + 0.1f ? s : nullptr;
}

class BeerContestStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "BeerContest"; }

    bool Applies(const Situation&) const override { return Running() != nullptr; }

    void Decide(const Situation&, const Seat& seat, Rng& rng, Keys& keys) override {
        keys = {};
        Track* lane = LaneOf(Running(), seat.hero.character);
        if (!lane || lane->status != Track::STATUS::EATING) return;
        const zot::MGBeerSausagesSymbol* s = InTheArea(*lane);
        if (!s || !rng.Chance(0.4f)) return;
        switch (s->input) {
            case Input::Up: keys.z = 1.0f; break;
            case Input::Down: keys.z = -1.0f; break;
            case Input::Right: keys.x = 1.0f; break;
            case Input::Left: keys.x = -1.0f; break;
            case Input::Attack0: keys.attack0 = true; break;
            case Input::Attack1: keys.attack1 = true; break;
            case Input::Block: keys.block = true; break;
            case Input::RANDOM: break;
        }
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<BeerContestStrategy>(); });

}  // namespace
}  // namespace playthrough
