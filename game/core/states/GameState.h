// Base of the game controller's five states. Each state is a component on its own child object of
// "_GAME"; activating and deactivating that object is what turns the state on and off.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class GameState : public eng::Component {
public:
    // Seconds counted while the state's object is active; never reset by the state itself.
    float time = 0.0f;

    virtual void Begin();
    virtual void End();
    void Update() override;
};

}  // namespace zot
