// The pause screen's tape recorder.
#include "game/camera/H725.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFields.h"
#include "game/camera/CameraManager.h"

namespace zot {

// Call this before any tape frame is shown, because whatever texture the quad carries now is
// remembered as its own picture. A null quad clears both the reference and the picture.
void H725::SetScreenQuadRenderer(eng::Renderer* quad) {
    screenQuadRenderer_ = quad;
    eng::Material* m = quad ? quad->material() : nullptr;
    defaultScreenQuadTexture_ = m ? m->mainTexture() : nullptr;
}

// Without autoRecord the object switches itself off and waits for whoever wants the effect.
void H725::Start() {
    if (autoRecord) StartRoutine(Rec());
    else gameObject()->SetActive(false);
}

void H725::Show(const eng::TexturePtr& texture) {
    eng::Renderer* quad = screenQuadRenderer_.Get();
    if (eng::Material* m = quad ? quad->material() : nullptr) m->SetMainTexture(texture);
}

// An index outside the ring leaves the current picture on the quad.
void H725::ShowFrame(int index) {
    if (index >= 0 && index < int(frames.size())) Show(frames[std::size_t(index)]);
}

// Waits a second, then forces REC whatever state was set before. After that each Step names its
// own wait, so a change to state, ms or frameInc made elsewhere is picked up at the next step.
eng::Routine H725::Rec() {
    co_await eng::Seconds(1.0f);
    state = PLAY_STATE::REC;
    for (;;) co_await eng::Seconds(Step());
}

float H725::Step() {
    // A quantity of zero or less counts as one entry. The ring wraps at this number and not at
    // frames.size(), which is why each access to frames checks its index separately.
    const int qty = framesQty > 0 ? framesQty : 1;
    // Checked before the state, so the delayed frame is shown even if the state was changed during
    // the short wait.
    if (turnShowPending_) {
        // Second half of turning round at the oldest frame.
        turnShowPending_ = false;
        ShowFrame(playBackFrame);
        return ms;
    }
    switch (state) {
        case PLAY_STATE::REC: {
            checkState = CHECKSTATE::NONE;
            if (!targetTexture) {
                CameraManager* cm = CameraManager::existing();
                eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
                if (cam) targetTexture = cam->targetTexture();
            }
            // An empty slot or a missing source skips the copy, but the position still advances
            // and the timing stays the same.
            if (targetTexture && currentFrame >= 0 && currentFrame < int(frames.size()) &&
                frames[std::size_t(currentFrame)])
                eng::Blit(targetTexture.get(), frames[std::size_t(currentFrame)].get());
            currentFrame = currentFrame + 1 >= qty ? 0 : currentFrame + 1;
            // Playback starts from the write position, so the first rewind step lands on the
            // newest frame: with 4 entries and currentFrame 0, 0 - 1 wraps to 3.
            playBackFrame = currentFrame;
            return ms;
        }
        // The recorder keeps ticking while stopped but leaves the frames, the quad and checkState
        // alone.
        case PLAY_STATE::STOP: return ms;
        case PLAY_STATE::PLAYBACK:
            checkState = CHECKSTATE::NONE;
            playBackFrame -= frameInc;
            if (playBackFrame < 0) playBackFrame = qty - 1;
            // Arriving back at the write position means the whole ring was rewound. With 4
            // entries, currentFrame 2 and steps of one, it visits 1, 0, 3 and then turns at 2.
            if (playBackFrame == currentFrame) {
                // The oldest frame: turn round, and show it a frame later.
                state = PLAY_STATE::PLAYFWD;
                turnShowPending_ = true;
                return 1.0f / 60.0f;
            }
            ShowFrame(playBackFrame);
            return ms;
        case PLAY_STATE::PLAYFWD:
            playBackFrame += frameInc;
            if (playBackFrame >= qty) {
                // This marks the wrap at the end of the ring, not the present. The mark stays
                // through later forward steps until it becomes CURRENT_REACHED or a REC or
                // PLAYBACK step clears it.
                checkState = CHECKSTATE::END_REACHED;
                playBackFrame = 0;
            }
            ShowFrame(playBackFrame);
            // Steps of two or more are the fast run forward: it reports through checkState and
            // goes on until state is changed from outside. Single steps loop back by themselves.
            if (frameInc >= 2) {
                if (checkState == CHECKSTATE::END_REACHED) {
                    eng::Log::Info("FWD " + std::to_string(playBackFrame));
                    if (playBackFrame >= currentFrame) eng::Log::Info("REACHED END");
                }
                // The test is >= because a large step can jump over the write position: from 2 in
                // steps of 3 with currentFrame 4, the next entry is 5.
                if (playBackFrame >= currentFrame) checkState = CHECKSTATE::CURRENT_REACHED;
            } else if (playBackFrame == currentFrame - 2) {
                // At normal speed the tape turns two entries before the write position. With
                // currentFrame 5, entry 3 is replaced at once by the quad's own picture and the
                // next step rewinds to 2.
                eng::Log::Info("SWAP");
                Show(defaultScreenQuadTexture_);
                state = PLAY_STATE::PLAYBACK;
            }
            return ms;
    }
    // Reached only if state holds a value outside the four enumerators; the recorder then just
    // keeps waiting.
    return ms;
}

namespace {

// The comma expression runs both registrations while this constant is initialised. Constants in
// one source file are initialised in order, so the enum names are registered before the component
// below that has a PLAY_STATE field.
const bool kEnums =
    (eng::RegisterEnum<H725::PLAY_STATE>("PLAY_STATE", {{"REC", H725::PLAY_STATE::REC},
                                                        {"STOP", H725::PLAY_STATE::STOP},
                                                        {"PLAYBACK", H725::PLAY_STATE::PLAYBACK},
                                                        {"PLAYFWD", H725::PLAY_STATE::PLAYFWD}}),
     eng::RegisterEnum<H725::CHECKSTATE>("CHECKSTATE", {{"NONE", H725::CHECKSTATE::NONE},
                                                        {"END_REACHED", H725::CHECKSTATE::END_REACHED},
                                                        {"CURRENT_REACHED", H725::CHECKSTATE::CURRENT_REACHED}}),
     true);

const auto kReg = eng::Register<H725, eng::Component>("H725")
                      .Field("frames", &H725::frames)
                      .Field("framesQty", &H725::framesQty)
                      .Field("ms", &H725::ms)
                      .Field("frameInc", &H725::frameInc)
                      .Field("state", &H725::state)
                      .Field("targetTexture", &H725::targetTexture)
                      .Field("autoRecord", &H725::autoRecord)
                      .Method("Rec", &H725::Rec);

}  // namespace

}  // namespace zot
