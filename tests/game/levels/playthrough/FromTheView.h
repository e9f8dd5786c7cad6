// What the tests of the strategies that play from the player's view share: a strategy made by its name, and
// the situation it is asked about with one player seated.
#pragma once

#include <cstdint>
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

// A figure in view at (x, z): the hero player 0's (id 1), an enemy an id of its own from where it stands.
inline zot::PlayerView::Figure Seen(const char* name, zot::PlayerView::Kind kind, float x, float z) {
    zot::PlayerView::Figure f;
    const bool hero = kind == zot::PlayerView::Kind::HERO;
    f.id = hero ? 1 : 2 + static_cast<std::uint64_t>(x);
    f.name = name;
    f.kind = kind;
    f.player = hero ? 0 : -1;
    f.playerHero = hero;
    f.position = {x, 0.0f, z};
    f.inView = true;
    return f;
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
