// The horn car's engine sound: the race buggy's, without the gear clicks.
#pragma once

#include "game/vehicles/race/CarAudio.h"

namespace zot {

class HornsCarAudio : public CarAudio {
protected:
    bool ClicksGears() const override { return false; }
};

}  // namespace zot
