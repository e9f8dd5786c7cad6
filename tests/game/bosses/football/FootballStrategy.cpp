#include "FootballStrategy.h"

#include "game/bosses/football/CharacterState_FOOTBALL.h"
#include "game/characters/Character.h"

namespace test {
namespace {

zot::CharacterState_FOOTBALL* Run(const playthrough::Fighter& f) {
    return f.character ? dynamic_cast<zot::CharacterState_FOOTBALL*>(f.character->currentState()) : nullptr;
}

}  // namespace

bool FootballStrategy::Applies(const playthrough::Situation& s) const {
    for (const playthrough::Seat& seat : s.seats)
        if (Run(seat.hero)) return true;
    return false;
}

void FootballStrategy::Decide(const playthrough::Situation&, const playthrough::Seat& seat, playthrough::Rng& rng,
                              playthrough::Keys& keys) {
    keys = {};
    zot::CharacterState_FOOTBALL* run = Run(seat.hero);
    // A player holds the ball a moment, then kicks: a press every second or so, never held.
    if (run && run->subState() == zot::CharacterState_FOOTBALL::SUB_STATE::WITH_BALL) keys.attack0 = rng.Chance(0.03f);
}

}  // namespace test
