// The theatre's stage elevator, lowered only while both heroes turn their cranks in rhythm: it moves while
// both cranks are inside their turning windows, pauses when nobody turns, keeps going or standing while
// one hero waits for the other, and a crank turned alone jams. Once down, the cranks, the partner's crank
// script and this component are done for good.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class AIArea;
class CrankItem;
class ElevatorItem;

class LVL08_THEATER_Cranks : public eng::Component {
public:
    eng::Ref<CrankItem> crankL, crankR;
    eng::Ref<ElevatorItem> elevator;  // starts up
    eng::Ref<AIArea> crankAI;         // gives the computer partner the crank script
    std::vector<eng::Ref<eng::SpriteAnimator>> animatedChains;
    bool _initialized = false;  // the first descent was started

    // Pairs the two cranks: each is turned in time with the other.
    void Start() override;
    void Update() override;
    void InitAnimations();
    void SyncAnimations(bool play);
};

}  // namespace zot
