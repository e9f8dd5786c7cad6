/*
 * Runs a race from the building of its lanes to its end. MyStart builds one template course and
 * copies it to the lanes, and IntroCutscene_CR counts down and then releases the racers. From
 * there MyUpdate first checks for the end and otherwise refreshes the leader, the camera and the
 * live scores, in that order, because the camera aims at the leader just found. Racers report
 * their state through playerState, earlyLoss and playersWinOrder, which this code only reads.
 */
#include "game/minigames/training/MGTraining.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/minigames/training/MGTraining_Player.h"
#include "game/minigames/training/MGTraining_Sequence.h"
#include "game/minigames/training/MGTraining_TrainingModule.h"
#include "game/ui/touch/MobileMGInput.h"

namespace zot {

using PS = MGTraining_Player::MGTraining_PlayerState;

void MGTraining::MyAwake() {
    Minigame::MyAwake();
    instance = this;
}

void MGTraining::MyOnDestroy() {
    _musicEventInstance.Stop(eng::AudioStopMode::Immediate);
    _musicEventInstance.Release();
    // The shared pointer is cleared only if it still names this object, so a newer instance that
    // has already replaced it is kept.
    if (instance.Get() == this) instance = nullptr;
}

void MGTraining::Enter() {
    Minigame::Enter();
    if (!musicEvent.empty()) _musicEventInstance = AudioManager::PlayEvent(musicEvent, transform()->position(), 1.0f);
}

void MGTraining::MyStart() {
    Minigame::MyStart();
    MGTraining_Sequence* tpl = templateTrainingSequences.Get();
    if (!tpl) return;
    // The template must be complete before the copying starts, since the lanes take their course
    // from it. Without a template the lanes are left as they are.
    tpl->BuildTrainingPathTemplate(moduleQuantity);
    for (auto& lane : playersTrainingSequences)
        if (MGTraining_Sequence* s = lane.Get()) s->CopyTrainingPath(tpl);
}

void MGTraining::SetTimerText(const char* text) {
    if (eng::TextMesh* t = timerText.Get()) t->SetText(text);
    if (eng::TextMesh* t = timerText_shadow.Get()) t->SetText(text);
}

eng::Routine MGTraining::IntroCutscene_CR() {
    eng::Ref<MGTraining> self(this);
    co_await eng::Seconds(STEP);
    // The minigame can be destroyed during a wait, so self is tested after each co_await before a
    // member is touched.
    if (self == nullptr) co_return;
    struct Count {
        const char* text;
        float punch;
    };
    for (const Count c : {Count{"3", 3.0f}, Count{"2", 2.666f}, Count{"1", 2.0f}}) {
        SetTimerText(c.text);
        if (eng::TextMesh* t = timerText.Get()) {
            t->gameObject()->SetActive(true);
            eng::Tweens::PunchScale(t->transform(), eng::Vec3(c.punch, c.punch, c.punch), 0.666f, 1, 0.666f);
        }
        AudioManager::PlayOneShot("event:/Minigames/Training/NumberCounter");
        co_await eng::Seconds(1.0f);
        if (self == nullptr) co_return;
    }
    if (eng::TextMesh* t = timerText.Get()) {
        eng::Tweens::PunchScale(t->transform(), eng::Vec3(1, 1, 1), 0.666f, 1, 0.666f);
        t->SetColor(eng::Color(0, 1, 0, 1));
        t->SetBottomColor(eng::Color(0, 0.9666f, 0, 1));
        t->SetUseGradient(true);
    }
    SetTimerText("GO!");
    AudioManager::PlayOneShot("event:/Minigames/Training/GameStart");
    co_await eng::Seconds(STEP);
    if (self == nullptr) co_return;
    // Both ends of the "GO!" gradient fade, or its green bottom half would stay on screen.
    for (eng::TextMesh* t : {timerText.Get(), timerText_shadow.Get()}) {
        if (!t) continue;
        // The tween outlives this loop, so it holds a reference it can test and not a raw pointer.
        // Each end fades from its own alpha: one starting at 0.5 is at 0.25 halfway through.
        eng::Ref<eng::TextMesh> text(t);
        const eng::Color top = t->color(), bottom = t->bottomColor();
        eng::Tweens::Virtual(1.0f, 0.0f, 0.666f, [text, top, bottom](float a) {
            if (eng::TextMesh* m = text.Get()) {
                m->SetColor(top.WithAlpha(top.a * a));
                m->SetBottomColor(bottom.WithAlpha(bottom.a * a));
            }
        });
    }
    // The fade is not awaited, so the racers start while "GO!" is still disappearing.
    for (auto& racer : playerList)
        if (MGTraining_Player* p = racer.Get()) p->OnMinigameStart();
}

// The race keeps the base's end: a pause, then the results with every racer.
eng::Routine MGTraining::OnMinigameEnd_ZephrunFixEverything_CR() {
    return Minigame::OnMinigameEnd_ZephrunFixEverything_CR();
}

eng::Routine MGTraining::OnMinigameEnd_ShowResults() { return Minigame::OnMinigameEnd_ShowResults(); }

void MGTraining::MyUpdate() {
    if (!IsRunning()) return;
    if (CheckEndCondition()) {
        EndMinigame();
        return;
    }
    UpdateFirstPlayer();
    UpdateCamera();
    UpdatePlayersScore();
}

// The race ends early when each human is FINISHED through an early loss, even if CPU racers are
// still running. Otherwise it lasts until the whole list is FINISHED. With two humans, one out and
// one still running, the count is 1 against 2 and the race goes on.
bool MGTraining::CheckEndCondition() const {
    int humansOut = 0;
    bool allFinished = true;
    for (const auto& racer : playerList) {
        const MGTraining_Player* p = racer.Get();
        if (!p) continue;
        if (!p->IsCpu() && p->earlyLoss && p->playerState == PS::FINISHED) ++humansOut;
        if (p->playerState != PS::FINISHED) allFinished = false;
    }
    if (humansOut == GetPlayerCount_HUMAN()) return true;
    return allFinished;
}

void MGTraining::UpdateFirstPlayer() {
    for (auto& lane : playersTrainingSequences) {
        MGTraining_Sequence* s = lane.Get();
        MGTraining_Player* p = s ? s->myPlayer.Get() : nullptr;
        if (!p) continue;
        const float x = p->transform()->position().x;
        // The leader is kept from frame to frame and compared at its present position. Only a
        // strictly greater x replaces it, so racers level with each other do not make the lead
        // flicker.
        if (!firstPlayer.Get() || x > firstPlayer->transform()->position().x) firstPlayer = p;
        if (!p->IsCpu() && (!firstHumanPlayer.Get() || x > firstHumanPlayer->transform()->position().x))
            firstHumanPlayer = p;
    }
}

float MGTraining::CameraTargetX(float leaderX, float courseStartX, float courseEndX) {
    const float lo = courseStartX + CAMERA_START_MARGIN;
    const float hi = courseEndX - CAMERA_END_MARGIN;
    // On a course from 0 to 100 the camera stays between 25.66 and 76.34. On one from 0 to 40 the
    // upper limit is 16.34, below the lower one, and the outer max returns 25.66. std::clamp would
    // not allow bounds in that order.
    return std::max(lo, std::min(leaderX, hi));
}

void MGTraining::UpdateCamera() {
    eng::GameObject* rig = cameraHandler.Get();
    const MGTraining_Player* leader = firstPlayer.Get();
    const MGTraining_Sequence* lane =
        playersTrainingSequences.empty() ? nullptr : playersTrainingSequences.front().Get();
    // The first lane stands for them all, as the lanes copy the same template. An empty course has
    // no ends to measure and leaves the camera where it is.
    if (!rig || !leader || !lane || lane->traningSequence.empty()) return;
    const MGTraining_TrainingModule* first = lane->traningSequence.front().Get();
    const MGTraining_TrainingModule* last = lane->traningSequence.back().Get();
    if (!first || !last) return;
    const eng::Vec3 here = rig->transform()->position();
    _cameraPos = here;
    _cameraPos.x = CameraTargetX(leader->transform()->position().x, first->startPoint.x, last->endingPoint.x);
    // The rig covers a share of the remaining gap each frame, about 1.1 percent at 60 frames per
    // second, so it eases towards the target. The clamp stops a very long frame from carrying it
    // past.
    const float k = std::clamp(eng::Time::Delta() * 0.666f, 0.0f, 1.0f);
    rig->transform()->SetPosition(here + (_cameraPos - here) * k);
}

// With nobody home, places 0 to 3 give 4, 3, 2 and 1. With one finisher the same places give 3, 2,
// 1 and 1, the last held up by the floor.
int MGTraining::LiveScore(int place, int finishers) { return std::max(1, 4 - finishers - place); }

void MGTraining::UpdatePlayersScore() {
    _updatePlayerScoreTimer += eng::Time::Delta();
    if (_updatePlayerScoreTimer <= 0.1f) return;
    _updatePlayerScoreTimer = 0.0f;
    // The order is filled once and then re-sorted from its last state. With the stable sort,
    // racers at the same x therefore keep their previous order and do not swap scores back and
    // forth.
    if (playersPositionOrder.empty()) playersPositionOrder = playerList;
    std::stable_sort(playersPositionOrder.begin(), playersPositionOrder.end(), [](const auto& a, const auto& b) {
        // A racer that no longer exists sorts to the far end, so the comparison never follows a
        // null reference.
        const float ax = a.Get() ? a->transform()->position().x : -1e9f;
        const float bx = b.Get() ? b->transform()->position().x : -1e9f;
        return ax > bx;
    });
    const int finishers = static_cast<int>(playersWinOrder.size());
    int place = 0;
    for (auto& racer : playersPositionOrder) {
        MGTraining_Player* p = racer.Get();
        // A finished racer keeps the score it has and takes up no place, so places count only
        // those still running.
        if (!p || p->playerState == PS::FINISHED) continue;
        p->score = LiveScore(place++, finishers);
    }
}

static const auto kReg = eng::Register<MGTraining, Minigame>("MGTraining")
                             .Field("templateTrainingSequences", &MGTraining::templateTrainingSequences)
                             .Field("playersTrainingSequences", &MGTraining::playersTrainingSequences)
                             .Field("moduleQuantity", &MGTraining::moduleQuantity)
                             .Field("cameraHandler", &MGTraining::cameraHandler)
                             .Field("playerList", &MGTraining::playerList)
                             .Field("runTemplateModule", &MGTraining::runTemplateModule)
                             .Field("wallTemplateModule", &MGTraining::wallTemplateModule)
                             .Field("obstacleTemplateModule", &MGTraining::obstacleTemplateModule)
                             .Field("shootTemplateModule", &MGTraining::shootTemplateModule)
                             .Field("timerText", &MGTraining::timerText)
                             .Field("timerText_shadow", &MGTraining::timerText_shadow);

}  // namespace zot
