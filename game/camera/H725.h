// The video-tape effect of the pause screen. While the game plays it copies the game camera's picture
// into a ring of render textures; while paused it shows those frames on the pause screen's television
// quad, rewinding and playing forward like a tape; on resume it runs them forward fast to the present.
// The pause state drives `state`, `ms` and `frameInc`; this component only records, plays and reports.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace zot {

class H725 : public eng::Component {
public:
    enum class PLAY_STATE { REC = 0, STOP = 1, PLAYBACK = 2, PLAYFWD = 3 };
    enum class CHECKSTATE { NONE = 0, END_REACHED = 1, CURRENT_REACHED = 2 };

    std::vector<std::shared_ptr<eng::RenderTexture>> frames;  // the ring
    int framesQty = 1;                                        // entries of the ring in use
    int currentFrame = 0;     // where the next recorded frame goes: the oldest once the ring is full
    int playBackFrame = 0;    // the entry shown on the quad
    float ms = 1.0f / 60.0f;  // wait between two steps
    int frameInc = 1;         // entries one playback step moves
    PLAY_STATE state = PLAY_STATE::STOP;
    std::shared_ptr<eng::RenderTexture> targetTexture;  // none: the game camera's render target
    CHECKSTATE checkState = CHECKSTATE::NONE;
    bool autoRecord = false;  // start recording when the scene starts instead of switching off

    // Assigning the quad also remembers its own picture, shown again when a playback loop turns round.
    void SetScreenQuadRenderer(eng::Renderer* quad);
    eng::Renderer* screenQuadRenderer() const { return screenQuadRenderer_.Get(); }
    const eng::TexturePtr& defaultScreenQuadTexture() const { return defaultScreenQuadTexture_; }

    // The recorder; runs until its object is deactivated or destroyed.
    eng::Routine Rec();
    // One step of the recorder in its current state; the seconds to wait before the next one. Turning
    // round at the oldest frame takes two steps (a short wait, then the frame is shown).
    float Step();

    void Start() override;

private:
    void Show(const eng::TexturePtr& texture);
    void ShowFrame(int index);

    eng::Ref<eng::Renderer> screenQuadRenderer_;
    eng::TexturePtr defaultScreenQuadTexture_;
    bool turnShowPending_ = false;
};

}  // namespace zot
