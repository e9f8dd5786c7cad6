// Decoration animation players.
#include "game/fx/animation/RandomAnimationsPlayer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

// An animator waiting for a delayed or triggered clip must not start on its own; one that already did
// (it started before us) is stopped so the wait means something.
void HoldAutomaticPlay(eng::SpriteAnimator* a) {
    // Callers pass the result of Ref::Get() unchecked, so null has to be accepted here.
    if (!a) return;
    // Clearing the flag covers an animator that has yet to start, and the stop below covers one
    // that is already running. Both are needed because either component may start first.
    a->playAutomatically = false;
    if (a->isPlaying()) a->Stop();
}

}  // namespace

// ---- RandomAnimationsPlayer ----

void RandomAnimationsPlayer::Start() {
    // The first clip starts right away; the timer loop only adds further picks after its first
    // wait.
    PlayRandom();
    if (useTimers) StartRoutine(TimerLoop(eng::Ref<RandomAnimationsPlayer>(this)));
}

void RandomAnimationsPlayer::Update() {
    // front() on an empty vector is undefined, so this check must come first.
    if (animators.empty()) return;
    eng::SpriteAnimator* first = animators.front().Get();
    // The first animator speaks for the whole group: when it stops, all of them get a new pick,
    // even those still in the middle of a clip. If its reference is empty, Update starts nothing.
    if (first && !first->isPlaying()) PlayRandom();
}

// One name is picked for the whole group, so the animators show the same clip together. An
// animator without that clip keeps doing what it was doing.
void RandomAnimationsPlayer::PlayRandom() {
    if (animationsNames.empty()) return;
    // The upper bound must be exclusive for the index to stay valid: three names need 0, 1 or 2.
    const std::string& name = animationsNames[std::size_t(eng::Random::Int(0, int(animationsNames.size())))];
    // Anything not above 0, such as the default -1, becomes 0, the value the other players in this
    // file pass when they set no rate.
    const float fps = overrideFPS > 0.0f ? overrideFPS : 0.0f;
    for (const auto& ref : animators) {
        eng::SpriteAnimator* a = ref.Get();
        if (!a || !a->GetClipByName(name)) continue;
        // The animator would carry on with a clip it is already playing; a pick always starts over.
        if (a->IsPlaying(name)) a->Stop();
        a->Play(name, 0.0f, fps);
    }
}

// Static, with the reference passed by value, because the routine sleeps between picks and the
// component may be destroyed meanwhile. The copy lives in the coroutine's frame, where a bare this
// could dangle.
eng::Routine RandomAnimationsPlayer::TimerLoop(eng::Ref<RandomAnimationsPlayer> self) {
    while (RandomAnimationsPlayer* p = self.Get()) {
        // The range is read again each round, so a change takes effect from the next wait.
        const float wait = eng::Random::Float(p->timersRange.x, p->timersRange.y);
        // A zero range would call every frame at most, never in a tight loop.
        if (wait > 0.0f) co_await eng::Seconds(wait);
        else co_await eng::NextFrame;
        // The component is looked up again after the wait; p may no longer be valid. If it is
        // gone, the loop condition ends the routine.
        if (RandomAnimationsPlayer* q = self.Get()) q->PlayRandom();
    }
}

// ---- RandomDelayAnimator ----

void RandomDelayAnimator::Start() {
    if (!animator) animator = GetComponent<eng::SpriteAnimator>();
    // Automatic play must be held back before the delay begins, or the clip would already be
    // running during the wait.
    HoldAutomaticPlay(animator.Get());
    // The delay is drawn once, here, so changing DelayMinMax later has no effect on this object.
    StartRoutine(Delayed(eng::Ref<RandomDelayAnimator>(this), eng::Random::Float(DelayMinMax.x, DelayMinMax.y)));
}

// Takes a Ref for the same reason as TimerLoop: the component can disappear during the wait, and
// then nothing is played.
eng::Routine RandomDelayAnimator::Delayed(eng::Ref<RandomDelayAnimator> self, float seconds) {
    co_await eng::Seconds(seconds);
    if (RandomDelayAnimator* d = self.Get()) d->PlayAnimation();
}

// Also registered as a method, so it can be called early; that does not cancel the delayed start
// still pending. Without an animator or a default clip it does nothing.
void RandomDelayAnimator::PlayAnimation() {
    eng::SpriteAnimator* a = animator.Get();
    if (!a) return;
    if (const eng::SpriteClip* clip = a->defaultClip()) a->Play(clip->name, 0.0f, 0.0f);
}

// ---- AnimateOnDistance ----

void AnimateOnDistance::Start() {
    animator_ = GetComponent<eng::SpriteAnimator>();
    if (eng::SpriteAnimator* a = animator_.Get())
        completedToken_ = a->onCompleted.Add(this, &AnimateOnDistance::OnAnimationCompleted);
}

// The handler points at this component, so it must be removed before the component goes. The
// animator may have been destroyed first, hence the check. A token of 0 means not subscribed,
// which makes a second call harmless.
void AnimateOnDistance::OnDestroy() {
    if (eng::SpriteAnimator* a = animator_.Get(); a && completedToken_) a->onCompleted.Remove(completedToken_);
    completedToken_ = 0;
}

// A null clip clears the name, and then neither side is held back in Update.
void AnimateOnDistance::OnAnimationCompleted(eng::SpriteAnimator*, const eng::SpriteClip* clip) {
    lastAnimation = clip ? clip->name : std::string();
}

// Listed characters are tested first, so a match among them never touches the level manager. The
// comparison is strict: with a switchDistance of 5, a character at exactly 5 counts as far.
bool AnimateOnDistance::IsNear() const {
    const eng::Vec3 here = transform()->position();
    auto near = [&](const Character* c) {
        // Inactive characters do not count, however close they stand.
        return c && c->gameObject()->activeInHierarchy() &&
               eng::Vec3::Distance(here, c->transform()->position()) < switchDistance;
    };
    for (const auto& c : extraCharacters)
        if (near(c.Get())) return true;
    // Asking for the heroes must not make a level manager appear in a scene that has none.
    if (!LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    return lm && (near(lm->quab.Get()) || near(lm->orvanel.Get()));
}

void AnimateOnDistance::Update() {
    eng::SpriteAnimator* a = animator_.Get();
    if (!a) return;
    const bool isNear = IsNear();
    const std::string& clip = isNear ? animNear : animFar;
    const std::string& sound = isNear ? soundOn : soundOff;
    // A side with no clip (or a clip the library lacks) leaves the animator alone instead of failing
    // every frame.
    if (clip.empty() || !a->GetClipByName(clip)) return;
    // Suppose the near clip completes: it becomes lastAnimation and is not repeated while the hero
    // stays. When he leaves, the far clip plays, and only its completion lets the near clip run
    // again. If he returns before that, the far clip is left to finish.
    if (a->IsPlaying(clip) || clip == lastAnimation) return;
    a->Play(clip, 0.0f, 0.0f);
    // Reached only when a clip has really been started, so the sound is heard once per switch and
    // not every frame.
    if (!sound.empty()) AudioManager::PlayOneShot(sound);
}

// ---- PlayAnimationOnTrigger ----

void PlayAnimationOnTrigger::Start() {
    if (!animator) animator = GetComponent<eng::SpriteAnimator>();
    HoldAutomaticPlay(animator.Get());
}

// Objects without a Character do not set it off. Each entry asks for the clip again, with no
// memory of earlier ones.
void PlayAnimationOnTrigger::OnTriggerEnter(eng::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<Character>()) return;
    // A missing animator or an unknown clip name is passed over silently.
    if (eng::SpriteAnimator* a = animator.Get(); a && a->GetClipByName(animName)) a->Play(animName, 0.0f, 0.0f);
}

static const auto kRegRandomPlayer = eng::Register<RandomAnimationsPlayer, eng::Component>("RandomAnimationsPlayer")
                                         .Field("animators", &RandomAnimationsPlayer::animators)
                                         .Field("animationsNames", &RandomAnimationsPlayer::animationsNames)
                                         .Field("useTimers", &RandomAnimationsPlayer::useTimers)
                                         .Field("timersRange", &RandomAnimationsPlayer::timersRange)
                                         .Field("overrideFPS", &RandomAnimationsPlayer::overrideFPS)
                                         .Method("PlayRandom", &RandomAnimationsPlayer::PlayRandom);

static const auto kRegDelay = eng::Register<RandomDelayAnimator, eng::Component>("RandomDelayAnimator")
                                  .Field("animator", &RandomDelayAnimator::animator)
                                  .Field("DelayMinMax", &RandomDelayAnimator::DelayMinMax)
                                  .Method("PlayAnimation", &RandomDelayAnimator::PlayAnimation);

// lastAnimation is registered as well: if it is preset to one side's clip, that side stays quiet
// until another clip has completed.
static const auto kRegDistance = eng::Register<AnimateOnDistance, eng::Component>("AnimateOnDistance")
                                     .Field("animNear", &AnimateOnDistance::animNear)
                                     .Field("animFar", &AnimateOnDistance::animFar)
                                     .Field("switchDistance", &AnimateOnDistance::switchDistance)
                                     .Field("extraCharacters", &AnimateOnDistance::extraCharacters)
                                     .Field("soundOn", &AnimateOnDistance::soundOn)
                                     .Field("soundOff", &AnimateOnDistance::soundOff)
                                     .Field("lastAnimation", &AnimateOnDistance::lastAnimation);

static const auto kRegTrigger = eng::Register<PlayAnimationOnTrigger, eng::Component>("PlayAnimationOnTrigger")
                                    .Field("animator", &PlayAnimationOnTrigger::animator)
                                    .Field("animName", &PlayAnimationOnTrigger::animName);

}  // namespace zot
