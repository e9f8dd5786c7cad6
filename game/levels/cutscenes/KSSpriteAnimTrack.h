// The sprite animation track: while a clip is current, the frame each animator of the actor shows is
// worked out from the timeline's time, so the animation stays in step with the timeline when it is
// skipped or scrubbed. A finished clip holds its last frame; when the timeline is torn down the
// animators play on by themselves again.
#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteAnimator.h"
#include "game/levels/cutscenes/CutsceneTrack.h"

namespace zot {

class KSSpriteAnimPlayableBehavior : public CutsceneClipBehaviour {
public:
    std::string nameAnim;
    bool turnLeft = false;
    bool playLastAnimOnDestroy = true;
    std::vector<eng::Ref<eng::SpriteAnimator>> childAnimators;
    bool childAnimatorsCollected = false;

    void OnClipPlay(const eng::TimelineInput&) override { PlayEvent(); }
    void OnClipDestroyed() override;
    void PlayEvent();
    void UpdateBehaviour(float time) override;
    void PlayLastFrame();
    bool IsCurrentClip(float time) const { return Inside(time); }

private:
    void Collect();
    void Prepare(bool face);
    std::vector<const eng::SpriteClip*> clips_;  // per animator: the clip of our name, none when it lacks one
    bool _isPlayheadInside = false;
    bool _hasPlayed = false;
};

class KSSpriteAnimPlayable : public CutsceneClipAsset<KSSpriteAnimPlayableBehavior> {
public:
    float eventLength = 0.0f;
    std::string nameAnim;
    bool turnLeft = false;
    bool playLastAnimOnDestroy = true;

    void Read(const eng::JsonView& data) override {
        eventLength = data.Float("eventLength", 0.0f);
        nameAnim = data.String("nameAnim");
        turnLeft = data.Bool("turnLeft", false);
        playLastAnimOnDestroy = data.Bool("playLastAnimOnDestroy", true);
    }

protected:
    void Fill(KSSpriteAnimPlayableBehavior& b, eng::TimelineGraph&, eng::GameObject*) override {
        b.nameAnim = nameAnim;
        b.turnLeft = turnLeft;
        b.playLastAnimOnDestroy = playLastAnimOnDestroy;
    }
};

// Among the clips that have started, only the one that ends last drives the actor.
class CSSubtitleMixerBehaviour : public eng::TimelineMixer {
public:
    void MixFrame(double rootTime) override;
};

class KSSpriteAnimTrack : public CutsceneTrack<CSSubtitleMixerBehaviour> {};

}  // namespace zot
