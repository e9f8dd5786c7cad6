// The CRT pause-screen recorder: keeps recent game frames and plays them back behind the pause menu.
// Only the controls the pause state drives are here; recording itself comes with the effect.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace zot {

class H725 : public eng::Component {
public:
    enum class PlayState { REC, STOP, PLAYBACK, PLAYFWD };

    eng::Ref<eng::Renderer> screenQuad;
    float frameInterval = 0.016666668f;  // seconds between recorded frames
    int frameIncrement = 1;              // frames stepped per interval during playback

    PlayState state() const { return state_; }
    void SetState(PlayState s) { state_ = s; }

private:
    PlayState state_ = PlayState::REC;
};

}  // namespace zot
