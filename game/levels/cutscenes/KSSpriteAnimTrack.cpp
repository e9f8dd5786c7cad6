#include "game/levels/cutscenes/KSSpriteAnimTrack.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/characters/Character.h"

namespace zot {

void CSSubtitleMixerBehaviour::MixFrame(double rootTime) {
    if (inputCount() == 0) return;
    const float t = static_cast<float>(rootTime);
    const eng::TimelineInput* choice = &input(0);
    for (const eng::TimelineInput& in : inputs()) {
        if (!in.clip || !choice->clip) continue;
        if (static_cast<double>(t) >= in.clip->start && choice->clip->end() < in.clip->end()) choice = &in;
    }
    if (auto* b = dynamic_cast<KSSpriteAnimPlayableBehavior*>(choice->behaviour)) b->UpdateBehaviour(t);
}

void KSSpriteAnimPlayableBehavior::Collect() {
    if (childAnimatorsCollected) return;
    childAnimatorsCollected = true;
    childAnimators.clear();
    if (eng::GameObject* actor = targetObject())
        for (eng::SpriteAnimator* a : actor->GetComponentsInChildren<eng::SpriteAnimator>(true))
            childAnimators.emplace_back(a);
}

void KSSpriteAnimPlayableBehavior::Prepare(bool face) {
    Collect();
    clips_.assign(childAnimators.size(), nullptr);
    for (std::size_t i = 0; i < childAnimators.size(); ++i) {
        eng::SpriteAnimator* a = childAnimators[i].Get();
        if (!a) continue;
        a->Stop();
        a->playAutomatically = false;
        clips_[i] = a->GetClipByName(nameAnim);
        if (clips_[i]) {
            a->PlayAtFrame(nameAnim, 0);
            a->Stop();
        }
    }
    if (!face) return;
    for (const auto& a : childAnimators) {
        if (a == nullptr) continue;
        if (auto* s = a->gameObject()->GetComponent<eng::SpriteRendererBase>()) s->SetFlipX(turnLeft);
    }
    eng::GameObject* actor = targetObject();
    if (Character* c = actor ? actor->GetComponent<Character>() : nullptr)
        c->SetDirection(turnLeft ? eng::Vec3{-1, 0, 0} : eng::Vec3{1, 0, 0});
}

void KSSpriteAnimPlayableBehavior::PlayEvent() {
    if (!targetObject()) return;
    Prepare(true);
}

void KSSpriteAnimPlayableBehavior::UpdateBehaviour(float time) {
    if (Inside(time)) {
        _isPlayheadInside = true;
        if (!childAnimatorsCollected) return;
        for (std::size_t i = 0; i < childAnimators.size() && i < clips_.size(); ++i) {
            eng::SpriteAnimator* a = childAnimators[i].Get();
            const eng::SpriteClip* clip = clips_[i];
            if (!a || !clip || clip->frameCount() == 0) continue;
            if (a->currentClip() != clip) a->PlayAtFrame(nameAnim, 0), a->Stop();
            const double local = static_cast<double>(time) - clipStart();
            a->SetFrame(static_cast<int>(std::floor(local * clip->fps)));
        }
        return;
    }
    if (time > static_cast<float>(clipEnd()) && (_isPlayheadInside || !_hasPlayed)) {
        _isPlayheadInside = false;
        _hasPlayed = true;
        PlayLastFrame();
    }
}

void KSSpriteAnimPlayableBehavior::PlayLastFrame() {
    if (!childAnimatorsCollected) Prepare(false);
    for (std::size_t i = 0; i < childAnimators.size() && i < clips_.size(); ++i) {
        eng::SpriteAnimator* a = childAnimators[i].Get();
        const eng::SpriteClip* clip = clips_[i];
        if (!a || !clip || clip->frameCount() == 0) continue;
        if (a->currentClip() != clip) a->PlayAtFrame(nameAnim, 0), a->Stop();
        a->SetFrame(clip->frameCount() - 1);
    }
}

void KSSpriteAnimPlayableBehavior::OnClipDestroyed() {
    if (!playLastAnimOnDestroy || !childAnimatorsCollected) return;
    for (const auto& a : childAnimators)
        if (a != nullptr && a->currentClip()) a->Play();
}

static const auto kRegTrack = eng::Register<KSSpriteAnimTrack, eng::TimelineTrack>("KSSpriteAnimTrack");
static const auto kRegClip = eng::Register<KSSpriteAnimPlayable, eng::TimelineClipAsset>("KSSpriteAnimPlayable");

}  // namespace zot
