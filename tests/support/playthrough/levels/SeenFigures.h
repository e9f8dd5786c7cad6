// What a strategy that plays from the player's view looks up in it: a seat's own hero, a thing by its name.
#pragma once

#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

// The seat's hero: the one its player drives, or the one standing where the seat's hero stands.
inline const zot::PlayerView::Figure* SeatedHero(const zot::PlayerView& v, const Seat& seat) {
    const zot::PlayerView::Figure* there = nullptr;
    for (const zot::PlayerView::Figure& f : v.figures) {
        if (f.kind != zot::PlayerView::Kind::HERO || f.tied) continue;
        if (f.player == seat.playerId) return &f;
        const eng::Vec3 d = f.position - seat.hero.position;
        if (d.x * d.x + d.z * d.z < 1e-4f) there = &f;
    }
    return there;
}

// The first in the list (figures, movables, lifts ...) with this name; null for none.
template <class T>
const T* SeenNamed(const std::vector<T>& list, const std::string& name) {
    for (const T& t : list)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace playthrough
