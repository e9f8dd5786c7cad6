// Skipping a cutscene forward step by step. The timeline's "TL Skip Track" marks the steps with its
// clips; a request fast-forwards the timeline (20 times normal speed) or jumps it to the next step.
// Steps can be locked, always or on the first play-through only, so a first viewing must be watched
// through a given point. A small prompt shows while a player touches the controls and fades after 2 s.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/levels/cutscenes/CutsceneTrack.h"

namespace zot {

class UIShow;

struct SkipStep {
    double time = 0.0;
    bool skippable = true;
};

// A stand-in for a video player: only its time follows the timeline during a skip.
class VideoPlayer : public eng::Component {
public:
    double time = 0.0;
};

class TLSkipPlayableBehaviour : public CutsceneClipBehaviour {
public:
    bool NotSkippable = false;
    bool NotSkippableFirstTime = false;
    bool InPlayable = false;

    void OnClipPlay(const eng::TimelineInput&) override { InPlayable = true; }
    void UpdateBehaviour(float time) override {
        if (!Inside(time)) InPlayable = false;
    }
};

class TLSkipPlayable : public CutsceneClipAsset<TLSkipPlayableBehaviour> {
public:
    bool NotSkippable = false;
    bool NotSkippableFirstTime = false;
    float eventLength = 1.0f;

    void Read(const eng::JsonView& data) override {
        NotSkippable = data.Bool("NotSkippable", false);
        NotSkippableFirstTime = data.Bool("NotSkippableFirstTime", false);
    }

protected:
    void Fill(TLSkipPlayableBehaviour& b, eng::TimelineGraph&, eng::GameObject*) override {
        b.NotSkippable = NotSkippable;
        b.NotSkippableFirstTime = NotSkippableFirstTime;
    }
};

class TLSkipCameraMixerBehaviour : public CutsceneMixer {};
class TLSkipTrack : public CutsceneTrack<TLSkipCameraMixerBehaviour> {};

class CutsceneSkipper : public eng::Component {
public:
    static constexpr const char* SKIP_TRACK_NAME = "TL Skip Track";

    eng::Ref<eng::TimelineDirector> timelineDirector;  // none: the director beside us
    float SkipSpeed = 20.0f;
    std::vector<SkipStep> skipSteps;
    bool Skippable = true;
    bool ImmediateSkip = false;
    eng::Ref<UIShow> UISkip;
    eng::Ref<VideoPlayer> video;
    eng::SceneEvent<> OnSkipping;  // every frame in which a skip moves the timeline
    float HideAfterSeconds = 2.0f;
    float dontSkillTheFirstSeconds = 2.0f;
    bool InitOnStart = false;
    bool stopEverySkipStep = false;
    bool timelinePaused = false;

    bool IsSkipping() const { return _isSkipping; }
    int step() const { return _step; }
    bool forward() const { return _forward; }
    bool canSkip() const { return _canSkip; }
    bool canShowSkipButton() const { return _canShowSkipButton; }
    bool hidden() const { return _hidden; }

    void Skip();
    void SkipBack();
    void OnStartCutscene();
    void OnEndCutscene();
    void timelineDirector_played(eng::TimelineDirector& director);
    bool GetShowSkipButtonsDown() const;
    bool GetSkipButtonsDown() const;
    // Reads the steps from the director's timeline; done once at start.
    void BuildSteps();

    void Start() override;
    void Update() override;

private:
    void RestartAutoHide();
    void StopAutoHide();
    eng::Routine AutoHide();
    eng::Routine HidePrompt(float delay);
    void SetVideoTime(double t);

    bool _isSkipping = false;
    int _step = -1;
    bool _forward = true;
    bool _canSkip = false;
    bool _canShowSkipButton = true;
    bool _hidden = false;
    bool _built = false;
    eng::RoutineHandle autoHideRoutine;
};

}  // namespace zot
