/*
 * Turns beat cues into queued beats that the player must answer while their window is open.
 * PreBeat appends a beat and starts its BeatSequence, which moves the state along the song's
 * clock; Update copies the oldest beat's state into _canPress and hands that beat to the computer
 * or human handler. InputSuccess, InputFail, QueuedInputSuccess and Expired all end a beat through
 * DestroyBeat, which frees it. A beat pointer may therefore be dead after any of them, and Oldest
 * must be asked again.
 */
#include "game/minigames/rhythmmaze/MGChorusPlayerControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Renderer.h"
#include "game/minigames/rhythmmaze/MGChorister.h"
#include "game/minigames/rhythmmaze/MGChorus.h"
#include "game/minigames/rhythmmaze/MGChorusAI.h"
#include "game/minigames/rhythmmaze/MGChorusButton.h"
#include "game/minigames/rhythmmaze/MGChorusPlayer.h"
#include "game/minigames/rhythmmaze/MGChorusUIManager.h"
#include "game/ui/touch/MobileMGInput.h"

namespace zot {

using BEATSTATE = MGChorusPlayerControl::MGBeat::BEATSTATE;

MGChorus* MGChorusPlayerControl::Game() const { return MGChorus::Current(); }

int MGChorusPlayerControl::_IDcontroller() const { return chorusPlayerRef.Get() ? chorusPlayerRef->id : 0; }

bool MGChorusPlayerControl::isAI() const { return chorusPlayerRef.Get() && chorusPlayerRef->isAI(); }

// Without a running game the age is 0, so InputFail, which needs more than 2.1 seconds, ignores
// the press.
double MGChorusPlayerControl::AgeOf(const MGBeat& beat) const {
    const MGChorus* game = Game();
    return game ? game->SongTime() - beat.cueTime : 0.0;
}

// An intonation above 90 makes every beat a move beat, forced or not; otherwise the oldest beat's
// own flag decides, and an empty queue gives false.
bool MGChorusPlayerControl::IsMoveBeat() const {
    const MGBeat* b = Oldest();
    return (chorusPlayerRef.Get() && chorusPlayerRef->Intonation() > 90) || (b && b->ForceMove);
}

void MGChorusPlayerControl::Init(float timePreBeat, float timeCanPress, MGChorusPlayer* player) {
    chorusPlayerRef = player;
    _timePreBeat = timePreBeat;
    _timeCanPress = timeCanPress;
}

void MGChorusPlayerControl::PreBeat(bool forceMove, double cueTime) {
    if (!Active) return;
    beatsQueue.push_back(std::make_unique<MGBeat>());
    MGBeat* beat = beatsQueue.back().get();
    beat->ForceMove = forceMove;
    beat->cueTime = cueTime;
    // cueTime and ForceMove must be filled in before this call: the circle's countdown measures
    // from the one, the bar reacts to the other.
    if (MGChorusUIManager* ui = MGChorusUIManager::instance.Get()) ui->NewBeat(beat, _IDcontroller());
    beat->sequence = StartRoutine(BeatSequence(beat));
    if (isAI()) {
        const float half = 0.5f * _timeCanPress;
        // With the defaults the window runs from 3.8 to 4.2 seconds and the draw from 3.75 to
        // 4.25, so a computer player can miss: 3.77 is too early and fails, while a beat drawn at
        // 4.23 normally expires first.
        beat->tPRESSAI = eng::Random::Float(_timePreBeat - half - AIprecision, _timePreBeat + half + AIprecision);
    }
}

// READY until the window opens, CANPRESS through it, then GONE and expired: both edges on the song's clock.
eng::Routine MGChorusPlayerControl::BeatSequence(MGBeat* beat) {
    // The wait conditions read through beat, which works only because DestroyBeat stops this
    // routine with the beat; self covers the component going away during a wait.
    eng::Ref<MGChorusPlayerControl> self(this);
    const double open = _timePreBeat - 0.5 * _timeCanPress;
    const double close = _timePreBeat + 0.5 * _timeCanPress;
    beat->_state = BEATSTATE::READY;
    auto opened = [self, beat, open] { return self == nullptr || self->AgeOf(*beat) >= open; };
    co_await eng::Until(opened);
    if (self == nullptr) co_return;
    beat->_state = BEATSTATE::CANPRESS;
    auto closed = [self, beat, close] { return self == nullptr || self->AgeOf(*beat) >= close; };
    co_await eng::Until(closed);
    if (self == nullptr) co_return;
    beat->_state = BEATSTATE::GONE;
    beat->sequence = {};  // ending by itself: nothing to stop
    Expired(beat);
}

void MGChorusPlayerControl::Expired(MGBeat* beat) {
    OnBeatExpired.Raise(beat);
    DestroyBeat(beat);
}

// A pointer no longer in the queue is ignored, so ending a beat twice does nothing. Moving the
// beat into owned keeps it alive past the erase, because its circle link is still read below.
void MGChorusPlayerControl::DestroyBeat(MGBeat* beat) {
    auto it = std::find_if(beatsQueue.begin(), beatsQueue.end(), [beat](const auto& b) { return b.get() == beat; });
    if (it == beatsQueue.end()) return;
    const eng::RoutineHandle h = (*it)->sequence;
    std::unique_ptr<MGBeat> owned = std::move(*it);
    beatsQueue.erase(it);
    // A circle outliving its beat (its removal waits for the frame's end) no longer names it.
    if (MGChrousUIPlayerBtn* circle = owned->beatUI.Get()) circle->_beat = nullptr;
    // The sequence may be the caller (an expiry): it ends at its next step, finding nothing to do.
    if (eng::Routines::IsRunning(h)) StopRoutine(h);
}

void MGChorusPlayerControl::Update() {
    const MGChorus* game = Game();
    if ((game && game->IsPaused()) || !Active || _pause || beatsQueue.empty()) return;
    MGBeat* oldest = Oldest();
    for (auto& b : beatsQueue) b->t = static_cast<float>(AgeOf(*b));
    _canPress = oldest->_state == BEATSTATE::CANPRESS;

    // The prompt follows the oldest circle while it shows.
    if (MGChorusUIManager* ui = MGChorusUIManager::instance.Get()) {
        const auto& circles = ui->CirclesOf(_IDcontroller());
        MGChrousUIPlayerBtn* first = circles.empty() ? nullptr : circles.front().Get();
        if (first && first->canShowButton() && first->beat() && first->beat()->_state != BEATSTATE::GONE) {
            // Requests are spaced by at least _showNextBeatUIAfter. While an EH is queued the
            // request is held back but the timer goes on counting, so it can follow as soon as the
            // flag clears.
            if (!isEHqueued && _showNextBeatTimer > _showNextBeatUIAfter) {
                ui->ShowButton(_IDcontroller(), first->beat());
                _showNextBeatTimer = 0.0f;
            } else {
                _showNextBeatTimer += eng::Time::Delta();
            }
        }
    }
    if (isAI() && hasPath && !aipath.m_Nodes.empty()) HandleAI(oldest);
    else HandleHuman(oldest);
}

void MGChorusPlayerControl::HandleAI(MGBeat* oldest) {
    if (!(oldest->t > oldest->tPRESSAI)) return;
    eng::Log::Info("PRESS AI  " + std::to_string(oldest->tPRESSAI));
    if (!_canPress) {
        InputFail(oldest);
        return;
    }
    eng::Vec2 dir{0, 0};
    if (aipath.m_Nodes.size() >= 2 && aipath.m_Nodes[0].Get() && aipath.m_Nodes[1].Get()) {
        const eng::Vec3 a = aipath.m_Nodes[0]->transform()->position();
        const eng::Vec3 b = aipath.m_Nodes[1]->transform()->position();
        // Only the sign of the step to the second node counts: (2, 5) to (3, 4) gives (1, -1).
        // With fewer than two nodes the direction stays (0, 0).
        dir.x = a.x < b.x ? 1.0f : a.x > b.x ? -1.0f : 0.0f;
        dir.y = a.y < b.y ? 1.0f : a.y > b.y ? -1.0f : 0.0f;
    }
    InputSuccess(oldest, dir);
}

void MGChorusPlayerControl::HandleHuman(MGBeat* oldest) {
    MGChorusPlayer* p = chorusPlayerRef.Get();
    const eng::InputPlayer* input = p ? p->GetInputPlayer() : nullptr;
    // On the touch controls the shared touch input stands in for the pad.
    MobileMGInput* touch = p ? Minigame::TouchInput() : nullptr;
    if (!input && !touch) return;
    auto pressed = [&](const char* action) {
        return touch ? touch->ActionState(action) == InputState::ButtonState::DOWN : input->GetButtonDown(action);
    };
    const bool moveBeat = IsMoveBeat();
    if (pressed("Attack0")) {
        if (moveBeat || !_canPress) InputFail(oldest);
        else InputSuccess(oldest, {0, 0});
        // The press may have freed the beat, so the pointer is fetched anew; a press that
        // InputFail ignored leaves the same beat in front.
        if (beatsQueue.empty()) return;
        oldest = Oldest();
    }
    for (const char* wrong : {"Attack1", "Grab", "Block"}) {
        if (!pressed(wrong)) continue;
        InputFail(oldest);
        if (beatsQueue.empty()) return;
        oldest = Oldest();
    }
    eng::Vec2 dir = touch ? touch->Stick() : eng::Vec2{input->GetAxis("AxisX"), p->GetAxisY("AxisY")};
    const float len = dir.Length();
    // Scaling to length 1 leaves only the angle, so a slight tilt counts as much as a full one. A
    // component passes 0.8 only within about 37 degrees of its axis; an exact diagonal gives 0.71
    // on both and is no push.
    dir = len <= 1e-5f ? eng::Vec2{0, 0} : eng::Vec2{dir.x / len, dir.y / len};
    // Only the step out of the band is a push: 0.5 to 0.9 counts, 0.9 to 1 does not, so a held
    // stick does not repeat it.
    auto crosses = [](float before, float now) {
        return before > -0.8f && before < 0.8f && (now > 0.8f || now < -0.8f);
    };
    const bool push = crosses(_lastAxis.x, dir.x) || crosses(_lastAxis.y, dir.y);
    if (!push) {
        if (isMovementQueued && _canPress && moveBeat) QueuedInputSuccess(oldest, false);
        _lastAxis = dir;
        return;
    }
    // On a move beat a push inside the window answers it and one outside is queued for later; on a
    // plain beat a push is a wrong press.
    if (_canPress && moveBeat) InputSuccess(oldest, dir);
    else if (moveBeat) QueueInput(oldest, dir);
    else InputFail(oldest);
    // With (1, 1) neither axis can count as a new push on the next frame, so a stick still turning
    // does not fire twice in a row.
    _lastAxis = {1, 1};
}

void MGChorusPlayerControl::InputSuccess(MGBeat* beat, eng::Vec2 direction) {
    if (!beat) return;
    const int id = _IDcontroller();
    if (MGChorus* game = Game()) game->OnPlayerInputSuccess(id, direction);
    if (MGChorusUIManager* ui = MGChorusUIManager::instance.Get()) ui->PressSuccess(beat, id);
    // This comes last, because PressSuccess finds the circle by its link to the beat and
    // DestroyBeat cuts that link.
    DestroyBeat(beat);
}

void MGChorusPlayerControl::InputFail(MGBeat* beat) {
    // A wrong press at an age of 1.5 seconds costs nothing, and the beat stays queued for a proper
    // answer.
    if (!beat || !(AgeOf(*beat) > IGNORE_WRONG_PRESS)) return;
    const int id = _IDcontroller();
    if (MGChorus* game = Game()) game->OnPlayerInputFail(id);
    if (MGChorusUIManager* ui = MGChorusUIManager::instance.Get()) ui->PressFail(beat, id);
    DestroyBeat(beat);
    if (MGChorusPlayer* p = chorusPlayerRef.Get())
        if (MGChorister* fig = p->playerDrawer.Get()) fig->Error();
}

void MGChorusPlayerControl::QueueInput(MGBeat* beat, eng::Vec2 direction) {
    (void)beat;
    isMovementQueued = true;
    ququedMovement = direction;
    if (MGChorusUIManager* ui = MGChorusUIManager::instance.Get())
        if (MGChorusButton* b = ui->ButtonOf(_IDcontroller())) b->SelectArrow(direction);
}

void MGChorusPlayerControl::QueuedInputSuccess(MGBeat* beat, bool isEH) {
    if (!beat) return;
    MGChorusUIManager* ui = MGChorusUIManager::instance.Get();
    MGChorusButton* button = ui ? ui->ButtonOf(_IDcontroller()) : nullptr;
    // While an EH is queued, the ordinary call only hides the circle and the arrows: beat and
    // movement are kept until a call with isEH set clears the flag and plays the move.
    if (isEHqueued && !isEH) {
        if (MGChrousUIPlayerBtn* circle = beat->beatUI.Get())
            for (auto* r : circle->gameObject()->GetComponentsInChildren<eng::Renderer>(true)) r->SetEnabled(false);
        if (button) button->HideArrows();
        return;
    }
    if (isEHqueued) {
        if (button) button->ShowArrows();
        isEHqueued = false;
    }
    const int id = _IDcontroller();
    const eng::Vec2 move = ququedMovement;
    isMovementQueued = false;
    ququedMovement = {0, 0};
    if (MGChorus* game = Game()) game->OnPlayerInputSuccess(id, move);
    if (ui) ui->PressSuccess(beat, id);
    DestroyBeat(beat);
}

// Squared distances order the nodes as true distances would, without a square root. On a tie the
// earlier node wins; without a planner, graph or node the result is null.
Node* MGChorusPlayerControl::GetAINodeFromPosition(const eng::Vec3& position) {
    MGChorusAI* planner = ai.Get();
    Graph* g = planner ? planner->graph() : nullptr;
    if (!g) return nullptr;
    Node* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (auto& ref : g->nodes()) {
        Node* n = ref.Get();
        if (!n) continue;
        const float d = (n->transform()->position() - position).SqrLength();
        if (d < bestD) {
            bestD = d;
            best = n;
        }
    }
    return best;
}

void MGChorusPlayerControl::UpdateAIStartNodeFromDrawerPosition(const eng::Vec3& position, bool destOnRight) {
    if (!ai.Get()) ai = eng::World::FindFirst<MGChorusAI>();
    MGChorusAI* planner = ai.Get();
    // This reads ai, so the lookup above comes first. The old path is dropped before the search,
    // so a failed one leaves hasPath false and Update does not follow a stale route.
    currentAiNode = GetAINodeFromPosition(position);
    hasPath = false;
    aipath = AIPath();
    if (!planner || !currentAiNode.Get()) return;
    if (auto found = planner->FindPath(currentAiNode.Get(), destOnRight)) {
        aipath = *found;
        hasPath = true;
    }
}

namespace {

const bool kEnums = (eng::RegisterEnum<BEATSTATE>(
                         "MGChorusPlayerControl.MGBeat.BEATSTATE",
                         {{"READY", BEATSTATE::READY}, {"CANPRESS", BEATSTATE::CANPRESS}, {"GONE", BEATSTATE::GONE}}),
                     true);

const auto kRegControl = eng::Register<MGChorusPlayerControl, eng::Component>("MGChorusPlayerControl")
                             .Field("OnNewBeat", &MGChorusPlayerControl::OnNewBeat)
                             .Field("OnBeatExpired", &MGChorusPlayerControl::OnBeatExpired)
                             .Field("AIprecision", &MGChorusPlayerControl::AIprecision);

}  // namespace

}  // namespace zot
