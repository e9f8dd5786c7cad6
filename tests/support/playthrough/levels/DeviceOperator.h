// Who works a test level's devices: the heavy hero when a player has him, else whichever hero a player has.
#pragma once

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

inline const Fighter* DeviceOperator(const Situation& s) {
    for (const Seat& seat : s.seats)
        if (seat.hero.character && seat.hero.character->gameObject()->name() == "Quab") return &seat.hero;
    return s.seats.empty() ? nullptr : &s.seats.front().hero;
}

}  // namespace playthrough
