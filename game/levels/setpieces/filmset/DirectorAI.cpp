/*
 * Cycles the director through a list of clips and moves him between sitting and standing on cue.
 * Looping poses are changed by a timer in Update and finished clips by hCompleted, both through
 * NextPose. StopAI sets `_stop`, which holds back both paths; StartAI only plays the sit-down
 * clip, and the cycle resumes when that clip completes.
 */
#include "game/levels/setpieces/filmset/DirectorAI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

void DirectorAI::Start() {
    if (eng::SpriteAnimator* a = animator.Get()) {
        completedToken_ = a->onCompleted.Add(this, &DirectorAI::hCompleted);
        frameToken_ = a->onFrameEvent.Add(this, &DirectorAI::hFrameEvent);
        if (!animations.empty()) a->Play(animations[0]);
    }
}

void DirectorAI::OnDestroy() {
    if (eng::SpriteAnimator* a = animator.Get()) {
        a->onCompleted.Remove(completedToken_);
        a->onFrameEvent.Remove(frameToken_);
    }
}

void DirectorAI::NextPose() {
    if (animations.empty()) return;
    // Wraps at the end of the list: with three poses, index 2 is followed by 0.
    _currentAnimation = (_currentAnimation + 1) % static_cast<int>(animations.size());
    if (eng::SpriteAnimator* a = animator.Get()) a->Play(animations[std::size_t(_currentAnimation)]);
}

void DirectorAI::Update() {
    if (Game::isPaused() || _stop) return;
    const eng::SpriteAnimator* a = animator.Get();
    const eng::SpriteClip* clip = a ? a->currentClip() : nullptr;
    // Clips of these two modes are left to hCompleted; the timer could cut them short.
    if (!clip || clip->wrapMode == eng::ClipWrapMode::Once || clip->wrapMode == eng::ClipWrapMode::Single) return;
    _t += eng::Time::Delta();
    if (_t > _timeLoop) {
        _t = 0.0f;
        NextPose();
    }
}

void DirectorAI::hCompleted(eng::SpriteAnimator* a, const eng::SpriteClip* clip) {
    const std::string name = clip ? clip->name : "";
    // The offset is added only after the clip has ended, while StartAI takes it off before
    // "sitdown" begins. Both clips therefore play from the seated position.
    if (name == "standup") {
        transform()->SetPosition(transform()->position() + standUpOffset);
        if (a) a->Play("idle");
    } else if (name == "sitdown") {
        _stop = false;
        _currentAnimation = 0;
        if (a && !animations.empty()) a->Play(animations[0]);
    } else if (!_stop) {
        NextPose();
    }
}

void DirectorAI::hFrameEvent(eng::SpriteAnimator* a, const eng::SpriteClip* clip, int frame) {
    // The frame number indexes the clip's frames below, so it is checked against their count
    // first.
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    (void)a;
    const std::string& text = clip->frames[std::size_t(frame)].eventText;
    if (text == "hideMegafono") SetActive(megafono, false);
    if (text == "showMegafono") SetActive(megafono, true);
}

void DirectorAI::StopAI() {
    _stop = true;
    if (eng::SpriteAnimator* a = animator.Get()) a->Play("standup");
}

// Call it only after the "standup" clip has finished, for that is when the offset taken off here
// was added. `_stop` stays set until "sitdown" completes, which keeps the timer from interrupting
// it.
void DirectorAI::StartAI() {
    transform()->SetPosition(transform()->position() - standUpOffset);
    if (eng::SpriteAnimator* a = animator.Get()) a->Play("sitdown");
}

static const auto kRegDirector = eng::Register<DirectorAI, eng::Component>("DirectorAI")
                                     .Field("animator", &DirectorAI::animator)
                                     .Field("megafono", &DirectorAI::megafono)
                                     .Field("animations", &DirectorAI::animations)
                                     .Field("standUpOffset", &DirectorAI::standUpOffset)
                                     .Method("StopAI", &DirectorAI::StopAI)
                                     .Method("StartAI", &DirectorAI::StartAI);

}  // namespace zot
