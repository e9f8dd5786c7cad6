// What the tests of the strategies that play from the player's view share: a strategy made by its name, and
// the situation it is asked about with one player seated.
#pragma once

#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace fromtheview {

// A new strategy of that name, as the driver would make it; null when none is registered.
inline std::unique_ptr<playthrough::PlaythroughStrategy> MadeStrategy(const std::string& name) {
    for (const playthrough::StrategyMaker& make : playthrough::RegisteredStrategies())
        if (auto made = make(); made && made->name() == name) return made;
    return nullptr;
}

// The view at `frame`, player 0 seated.
inline playthrough::Situation OneSeat(const zot::PlayerView& view, long frame) {
    playthrough::Situation s;
    s.frame = frame;
    s.scene = view.scene;
    s.gameState = view.gameState;
    s.seats = {playthrough::Seat{0, {}}};
    s.view = &view;
    return s;
}

}  // namespace fromtheview
