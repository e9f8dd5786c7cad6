/*
 * Lets the player jump through a timeline from one skip step to the next and controls the prompt
 * that offers it. BuildSteps gathers the steps once into a list sorted by time, which Skip and
 * SkipBack search for a target. They only choose the step and direction; Update then moves the
 * director's time there, at once or at SkipSpeed. Update also reads the input and shows the
 * prompt, while the AutoHide routine takes it away again. The fields _hidden and
 * _canShowSkipButton link the two halves.
 */
#include "game/levels/cutscenes/CutsceneSkipper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/GameConfig.h"
#include "game/ui/menu/UIShow.h"

namespace zot {

void CutsceneSkipper::Start() { BuildSteps(); }

// Runs once. Steps set in the data stay in the list, and those from the skip track and the end of
// the timeline are added to them.
void CutsceneSkipper::BuildSteps() {
    if (!Skippable || _built) return;
    _built = true;
    if (timelineDirector == nullptr) timelineDirector = GetComponent<eng::TimelineDirector>();
    eng::TimelineDirector* d = timelineDirector.Get();
    if (d) {
        const GameConfig* config = GameConfig::instance();
        // Without a config the run counts as a first play, so clips locked for the first time stay
        // locked.
        const bool firstPlay = config ? config->firstPlay : true;
        for (const eng::TimelineTrackInfo& track : d->Outputs()) {
            if (track.name != SKIP_TRACK_NAME) continue;
            for (const eng::TimelineClip& clip : track.clips) {
                // Any clip on the skip track makes a step at its start; only a TLSkipPlayable clip
                // can lock it.
                SkipStep s{clip.start, true};
                if (clip.assetClass == "TLSkipPlayable") {
                    const eng::JsonView data(&clip.data);
                    const bool locked = data.Bool("NotSkippable", false);
                    const bool lockedFirst = data.Bool("NotSkippableFirstTime", false);
                    if (locked || (lockedFirst && firstPlay)) s.skippable = false;
                }
                skipSteps.push_back(s);
            }
        }
        // The end is a step too, so a skip after the last clip has somewhere to go. Clips at 4 and
        // 9 in a 20 s timeline give 4, 9, 20, and with the added start 0, 4, 9, 20.
        skipSteps.push_back({d->duration(), true});
        // The first listed step decides, before sorting, whether the start needs a step of its own.
        if (skipSteps.front().time != 0.0) skipSteps.insert(skipSteps.begin(), SkipStep{0.0, true});
        // A director that plays on enable may have raised its played event before this listener is
        // added, so skipping is allowed from the start in that case. Otherwise the event allows
        // it.
        _canSkip = d->playOnEnable();
        d->played.Add(this, &CutsceneSkipper::timelineDirector_played);
        std::stable_sort(skipSteps.begin(), skipSteps.end(),
                         [](const SkipStep& a, const SkipStep& b) { return a.time < b.time; });
    }
    if (InitOnStart) {
        OnStartCutscene();
        InitOnStart = false;
    }
}

void CutsceneSkipper::timelineDirector_played(eng::TimelineDirector&) { _canSkip = Skippable; }

// Picks the first step strictly after the current time, which relies on the sorted list. The lock
// belongs to the step being jumped to: with steps 0, 4, 9 (locked) and 20, a skip at 5 finds 9 and
// is refused, and the prompt is hidden. Past the last step nothing happens.
void CutsceneSkipper::Skip() {
    eng::TimelineDirector* d = timelineDirector.Get();
    if (!Skippable || _isSkipping || !d || skipSteps.empty() || !_canSkip) return;
    const double t = d->time();
    _step = -1;
    for (std::size_t i = 0; i < skipSteps.size(); ++i)
        if (skipSteps[i].time > t) {
            _step = static_cast<int>(i);
            break;
        }
    _canShowSkipButton = false;
    if (_step < 0) return;
    if (skipSteps[static_cast<std::size_t>(_step)].skippable) {
        _canShowSkipButton = true;
        _isSkipping = true;
        _forward = true;
    } else {
        _hidden = true;
        if (UISkip != nullptr) UISkip->Hide();
    }
}

// Picks the last step strictly before the current time: with steps 0, 4 and 9, time 5 goes back to
// 4, but time 4 goes back to 0. Locks are not looked at in this direction.
void CutsceneSkipper::SkipBack() {
    eng::TimelineDirector* d = timelineDirector.Get();
    if (!Skippable || _isSkipping || !d || skipSteps.empty()) return;
    const double t = d->time();
    _step = 0;
    for (std::size_t i = 0; i < skipSteps.size(); ++i)
        if (skipSteps[i].time < t) _step = static_cast<int>(i);
    _isSkipping = true;
    _forward = false;
}

// The prompt object is made active but counts as hidden until the player touches a control; Update
// then shows it.
void CutsceneSkipper::OnStartCutscene() {
    if (!Skippable || UISkip == nullptr) return;
    UISkip->gameObject()->SetActive(true);
    _hidden = true;
}

// The pending auto-hide is stopped first so that it does not interfere with the final hide, which
// switches the prompt object off after its DurationHide.
void CutsceneSkipper::OnEndCutscene() {
    StopAutoHide();
    _hidden = false;
    if (Skippable && UISkip != nullptr) StartRoutine(HidePrompt(UISkip->DurationHide));
}

// Asks for held controls, not fresh presses: with a controller, the first player's buttons or any
// sideways movement, otherwise any touch on the screen.
bool CutsceneSkipper::GetShowSkipButtonsDown() const {
    Game* game = Game::existing();
    if (game && game->controllerConnected) {
        eng::InputPlayer* p = eng::Input::Player(0);
        if (!p) return false;
        for (const char* action : {"Attack0", "Attack1", "Block", "Grab"})
            if (p->GetButton(action)) return true;
        return std::abs(p->GetAxis("AxisX")) > 0.0f;
    }
    return eng::Touch::Count() > 0;
}

// Here a fresh press is needed, so holding the button does not skip step after step. With a
// controller any player may skip; by touch the Skip button counts only while at least one hero is
// driven by player input.
bool CutsceneSkipper::GetSkipButtonsDown() const {
    Game* game = Game::existing();
    if (game && game->controllerConnected) {
        bool any = false;
        for (eng::InputPlayer* p : eng::Input::Players())
            if (p && p->GetButtonDown("Grab")) any = true;
        return any;
    }
    if (!LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    for (Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) {
        CharacterCommander* cmd = hero ? hero->commander.Get() : nullptr;
        if (cmd && dynamic_cast<Input_PLAYER*>(cmd->input())) return eng::Touch::GetButton("Skip");
    }
    return false;
}

void CutsceneSkipper::SetVideoTime(double t) {
    if (video != nullptr) video->time = t;
}

void CutsceneSkipper::Update() {
    eng::TimelineDirector* d = timelineDirector.Get();
    if (!Skippable || !d || d->state() != eng::DirectorState::Playing) return;
    const double t = d->time();
    // The opening seconds ignore the player's input only. Skip called from elsewhere still works,
    // and a skip already under way goes on below.
    if (t > dontSkillTheFirstSeconds) {
        if (GetShowSkipButtonsDown() && !_hidden && timelinePaused) {
            timelinePaused = false;
            d->Resume();
            return;
        }
        if (GetSkipButtonsDown()) Skip();
    }
    if (_isSkipping && _step >= 0 && _step < static_cast<int>(skipSteps.size())) {
        const double target = skipSteps[static_cast<std::size_t>(_step)].time;
        // Timeline seconds covered in this frame: at a SkipSpeed of 10 and a frame of 0.02 s, the
        // time moves by 0.2 s.
        const double dt = static_cast<double>(eng::Time::Delta()) * SkipSpeed;
        if (ImmediateSkip) {
            _isSkipping = false;
            d->SetTime(target);
            SetVideoTime(target);
        } else if (_forward) {
            const double next = d->time() + dt;
            // A move past the end is not made. At 19.9 of 20 s with a 0.2 s move, the time stays
            // at 19.9, the skip ends and the timeline plays out the rest normally.
            if (next > d->duration()) {
                RestartAutoHide();
                _isSkipping = false;
                return;
            }
            // Lands exactly on the step instead of overshooting: from 8.9 towards 9 with a 0.2 s
            // move, the time is set to 9, not 9.1.
            if (next >= target) {
                _isSkipping = false;
                if (stopEverySkipStep) {
                    d->Pause();
                    timelinePaused = true;
                }
                d->SetTime(target);
            } else {
                d->SetTime(next);
            }
            SetVideoTime(d->time());
        } else {
            const double next = d->time() - dt;
            if (next < 0.0) {
                _isSkipping = false;
                return;
            }
            if (next < target) {
                _isSkipping = false;
                d->SetTime(target);
            } else {
                d->SetTime(next);
            }
        }
        OnSkipping.Invoke();
    }
    // Entered only while the prompt is hidden and the last skip was not refused; a
    // HideAfterSeconds of zero or less turns this off. Once the prompt is shown the block is
    // passed over until AutoHide marks it hidden again, so holding a control does not prolong the
    // countdown.
    if (HideAfterSeconds > 0.0f && _hidden && _canShowSkipButton) {
        const bool held = GetShowSkipButtonsDown();
        if (held) {
            StopAutoHide();
            _hidden = false;
            if (UISkip != nullptr) UISkip->Show();
        }
        if (!_hidden && _canShowSkipButton && held) RestartAutoHide();
    }
}

// The old countdown is stopped before a new one starts, so an earlier one cannot hide the prompt
// too soon.
void CutsceneSkipper::RestartAutoHide() {
    StopAutoHide();
    autoHideRoutine = StartRoutine(AutoHide());
}

void CutsceneSkipper::StopAutoHide() {
    if (autoHideRoutine) StopRoutine(autoHideRoutine);
    autoHideRoutine = {};
}

eng::Routine CutsceneSkipper::AutoHide() {
    co_await eng::Seconds(HideAfterSeconds);
    _hidden = true;
    if (UISkip != nullptr) UISkip->Hide();
}

// Hides the prompt at once but keeps its object active for the delay, so that the hiding can play
// out. The prompt is tested again after the wait because it may be gone by then.
eng::Routine CutsceneSkipper::HidePrompt(float delay) {
    if (UISkip != nullptr) UISkip->Hide();
    co_await eng::Seconds(delay);
    if (UISkip != nullptr) UISkip->gameObject()->SetActive(false);
}

// Registered as a record so that skipSteps can be filled from data.
static const auto kRegStep =
    eng::RegisterRecord<SkipStep>("SkipStep").Field("time", &SkipStep::time).Field("skippable", &SkipStep::skippable);
static const auto kRegVideo =
    eng::Register<VideoPlayer, eng::Component>("VideoPlayer").Field("time", &VideoPlayer::time);
static const auto kRegSkipper = eng::Register<CutsceneSkipper, eng::Component>("CutsceneSkipper")
                                    .Field("timelineDirector", &CutsceneSkipper::timelineDirector)
                                    .Field("SkipSpeed", &CutsceneSkipper::SkipSpeed)
                                    .Field("skipSteps", &CutsceneSkipper::skipSteps)
                                    .Field("Skippable", &CutsceneSkipper::Skippable)
                                    .Field("ImmediateSkip", &CutsceneSkipper::ImmediateSkip)
                                    .Field("UISkip", &CutsceneSkipper::UISkip)
                                    .Field("video", &CutsceneSkipper::video)
                                    .Field("OnSkipping", &CutsceneSkipper::OnSkipping)
                                    .Field("HideAfterSeconds", &CutsceneSkipper::HideAfterSeconds)
                                    .Field("dontSkillTheFirstSeconds", &CutsceneSkipper::dontSkillTheFirstSeconds)
                                    .Field("InitOnStart", &CutsceneSkipper::InitOnStart)
                                    .Field("stopEverySkipStep", &CutsceneSkipper::stopEverySkipStep)
                                    .Method("Skip", &CutsceneSkipper::Skip)
                                    .Method("SkipBack", &CutsceneSkipper::SkipBack)
                                    .Method("OnStartCutscene", &CutsceneSkipper::OnStartCutscene)
                                    .Method("OnEndCutscene", &CutsceneSkipper::OnEndCutscene);
static const auto kRegTrack = eng::Register<TLSkipTrack, eng::TimelineTrack>("TLSkipTrack");
// BuildSteps compares a clip's asset class with this same name, so the two strings must change
// together or the locks are no longer read.
static const auto kRegClip = eng::Register<TLSkipPlayable, eng::TimelineClipAsset>("TLSkipPlayable");

}  // namespace zot
