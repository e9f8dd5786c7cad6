/*
 * Runs a state machine over status: Update watches for the current clip to end or for a D_ flag to
 * be raised, plays the next clip and moves status on. Eating goes through Mangia, which either
 * fetches a sausage or bites again into the current one. Drinking is timed by two routines, which
 * set status themselves when their waits are over. The contest ends the cycle by writing SUCCESS
 * or FAIL into status. Frame events in the clips run back through HideShowBeerEvent, which keeps
 * the mug on the table in step with the figure.
 */
#include "game/minigames/level/beer/MGBeerAnimDirector.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/minigames/level/beer/MGBeerBoccale.h"

namespace zot {

// A zero tagliereStartPosition means that none was given; the start is then taken as 10 units
// below where the board stands, so the 10 unit rise in Initialize ends exactly at that place.
void MGBeerAnimDirector::Awake() {
    if (tagliereStartPosition == eng::Vec3{} && tagliere)
        tagliereStartPosition = tagliere->position() - eng::Vec3{0, 10, 0};
    SetActive(dialogueText, false);
}

// Restarting a clip is up to the callers: Update tests Playing first and changes status together
// with the clip, so a clip is not started again every frame.
void MGBeerAnimDirector::Play(const char* prefix) {
    if (animator) animator->Play(Clip(prefix));
}

bool MGBeerAnimDirector::Playing(const char* prefix) const { return animator && animator->IsPlaying(Clip(prefix)); }

// Prepares a new contest: counters back to zero, a full board rising into view over two seconds,
// empty skewers hidden. The board is first put at its start position, so calling this again does
// not lift it 10 units higher each time.
void MGBeerAnimDirector::Initialize() {
    numSausages = numSpadini = currentBite = 0;
    lastBite = false;
    Play("idle_");
    status = MGAnimation::IDLE;
    ResetTagliere();
    if (eng::Transform* board = tagliere.Get()) {
        board->SetPosition(tagliereStartPosition);
        eng::Tweens::MoveY(board, tagliereStartPosition.y + 10.0f, 2.0f);
    }
    for (auto& s : spadini) SetActive(s, false);
    SetActive(dialogueText, false);
    // Subscribes once per animator. Without the _subscribed test a second Initialize would add a
    // second handler, and each show_beer event would be handled twice.
    if (animator && _subscribed != animator) {
        // The handler holds a Ref and tests it, because the animator can still raise events after
        // the director is gone.
        eng::Ref<MGBeerAnimDirector> self(this);
        _eventToken = animator->onFrameEvent.Add([self](eng::SpriteAnimator* a, const eng::SpriteClip* c, int f) {
            if (self) self->HideShowBeerEvent(a, c, f);
        });
        _subscribed = animator;
    }
}

// Makes the board full again. numSpadini is left alone, since the empty skewers count sausages
// over the whole contest and not per board.
void MGBeerAnimDirector::ResetTagliere() {
    numSausages = 0;
    for (auto& s : spadiniSalsicce) SetActive(s, true);
    for (auto& s : salsicce) SetActive(s, true);
}

// Advances the figure by at most a step or two per frame. While the game is paused nothing is read
// or cleared, so requests raised before the pause are still there afterwards.
void MGBeerAnimDirector::Update() {
    if (Game::isPaused()) return;
    switch (status) {
        case MGAnimation::IDLE:
            // Drinking goes before eating: ClearRequests also drops D_eatOk, so when both are
            // raised in one frame the test below fails and the bite is lost.
            if (D_drink) {
                ClearRequests();
                StartOnGame(this, InitDrinkRoutine());
            }
            if (D_eatOk) {
                ClearRequests();
                Mangia();
            }
            break;
        // The sausage leaves the board only when the taking clip has ended, so that it vanishes
        // from the table once the figure has it. The arm layer is needed for that clip alone and
        // goes away here.
        case MGAnimation::TAKE_SAUSAGE:
            if (!Playing("prendeCorpo_")) {
                SetActive(animatorArm, false);
                Play("mordeInit_");
                EatSausage();
                status = MGAnimation::FIRST_BITE;
            }
            break;
        case MGAnimation::FIRST_BITE:
        case MGAnimation::BITE:
            if (!Playing(status == MGAnimation::FIRST_BITE ? "mordeInit_" : "mordeMid_")) {
                Play("masticaS_");
                status = MGAnimation::CHEW;
            }
            break;
        case MGAnimation::CHEW:
        case MGAnimation::LAST_CHEW: {
            // Read before anything below changes status; it selects the tired clip and tells the
            // drink routines which idle clip to use.
            const bool last = status == MGAnimation::LAST_CHEW;
            if (D_fatigue) UpdateFatigue(last);
            if (D_drink) {
                ClearRequests();
                lastBite = last;
                StartOnGame(this, InitDrinkRoutine());
            }
            if (D_eatOk) {
                // After a sausage's last chew only the eat request is used up; in the middle of a
                // sausage all three flags are cleared.
                if (last) D_eatOk = false;
                else ClearRequests();
                Mangia();
            }
            break;
        }
        case MGAnimation::LAST_BITE:
            if (!Playing("mordeFinal_")) {
                Play("mastica_");
                status = MGAnimation::LAST_CHEW;
            }
            break;
        // A stop request raised while the figure was still reaching for the mug has stayed
        // pending, so it takes effect on the first frame here.
        case MGAnimation::DRINK_BEER:
            if (D_stopDrink) {
                ClearRequests();
                FineBevuta();
            }
            break;
        // The contest writes these two values from outside. Moving on to EXIT at once makes the
        // final routine start a single time; the result is passed as an argument because status no
        // longer holds it when the routine wakes.
        case MGAnimation::SUCCESS:
        case MGAnimation::FAIL:
            StartOnGame(this, FinalAnimationRoutine(status == MGAnimation::SUCCESS));
            status = MGAnimation::EXIT;
            break;
        default: break;  // requests stay pending
    }
    // Tiredness holds for one frame. Raised in a state other than the two chews it is dropped here
    // and not remembered for the next chew.
    D_fatigue = false;
}

// One accepted eat request. With numSausageBites at 4, a sausage starts with the bite that follows
// taking it, then currentBite 1, 2 and 3 play the middle bite and 4 plays the final one and
// returns the count to 0. After a drink in mid-sausage currentBite is still above 0, so eating
// resumes with the same sausage.
void MGBeerAnimDirector::Mangia() {
    if ((status == MGAnimation::IDLE && currentBite == 0) || status == MGAnimation::LAST_CHEW) {
        TakeSausage();
        return;
    }
    ++currentBite;
    if (currentBite < numSausageBites) {
        Play("mordeMid_");
        status = MGAnimation::BITE;
    } else {
        Play("mordeFinal_");
        status = MGAnimation::LAST_BITE;
        currentBite = 0;
    }
}

void MGBeerAnimDirector::TakeSausage() {
    Play("prendeCorpo_");
    SetActive(animatorArm, true);
    if (animatorArm) animatorArm->Play(Clip("prendeBraccio_"));
    status = MGAnimation::TAKE_SAUSAGE;
}

// Hides the sausage at index numSausages before counting it, so the first one taken is index 0.
// The empty skewers lag one behind: the first sausage shows none, the second shows skewer 0, as
// the skewer is free only when its sausage is finished.
void MGBeerAnimDirector::EatSausage() {
    if (!soundCounter.empty()) AudioManager::PlayOneShot(soundCounter);
    SetActive(RefAt(spadiniSalsicce, numSausages), false);
    SetActive(RefAt(salsicce, numSausages), false);
    if (numSpadini > 0 && numSpadini < static_cast<int>(spadini.size()))
        SetActive(RefAt(spadini, numSpadini - 1), true);
    ++numSausages;
    ++numSpadini;
    if (numSausages > static_cast<int>(salsicce.size())) StartOnGame(this, ChangeTagliereRoutine());
}

// Lowers the board 10 units in a second, refills it while it is down and raises it by the same
// amount. The refill must wait for the descent, or the sausages would reappear in plain sight.
eng::Routine MGBeerAnimDirector::ChangeTagliereRoutine() {
    eng::Ref<MGBeerAnimDirector> self(this);
    if (eng::Transform* board = tagliere.Get()) eng::Tweens::MoveY(board, board->position().y - 10.0f, 1.0f);
    co_await eng::Seconds(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    ResetTagliere();
    if (eng::Transform* board = tagliere.Get()) eng::Tweens::MoveY(board, board->position().y + 10.0f, 1.0f);
}

void MGBeerAnimDirector::UpdateFatigue(bool ultima) { Play(ultima ? "masticaFatica_" : "masticaFaticaS_"); }

// Takes about 1.333 s from request to drinking: 0.5 s of idle, then 0.833 s of reaching. Status is
// TAKE_BEER meanwhile, in which Update serves no request. Each wait is followed by a test of self,
// since the director may be destroyed in between.
eng::Routine MGBeerAnimDirector::InitDrinkRoutine() {
    eng::Ref<MGBeerAnimDirector> self(this);
    status = MGAnimation::TAKE_BEER;
    Play(lastBite ? "idle_" : "idleS_");
    co_await eng::Seconds(0.5f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    Play("birraPrende_");
    co_await eng::Seconds(0.833f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    Play("birraBeve_");
    status = MGAnimation::DRINK_BEER;
}

void MGBeerAnimDirector::FineBevuta() { StartOnGame(this, EndDrinkRoutine()); }

// Status becomes IDLE only after the 1.333 s of putting the mug down, and from then on eating and
// drinking are accepted again. lastBite still holds what was recorded when the drink began.
eng::Routine MGBeerAnimDirector::EndDrinkRoutine() {
    eng::Ref<MGBeerAnimDirector> self(this);
    Play("birraPosa_");
    co_await eng::Seconds(1.333f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    Play(lastBite ? "idle_" : "idleS_");
    status = MGAnimation::IDLE;
}

// Lets a caller cut a drink short without raising D_stopDrink; in other states it does nothing.
void MGBeerAnimDirector::EndAnimation() {
    if (status == MGAnimation::DRINK_BEER) FineBevuta();
}

// Waits 1.5 s so that the result is not shown at once, then removes the arm layer, which would
// otherwise stay over the body if the contest ended while a sausage was being taken.
eng::Routine MGBeerAnimDirector::FinalAnimationRoutine(bool success) {
    eng::Ref<MGBeerAnimDirector> self(this);
    co_await eng::Seconds(1.5f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    SetActive(animatorArm, false);
    Play(success ? "win_" : "lose_");
}

// Reacts to the event text stored in a clip's frame. The range test comes first because the frame
// number is used as an index.
void MGBeerAnimDirector::HideShowBeerEvent(eng::SpriteAnimator* a, const eng::SpriteClip* clip, int frame) {
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    (void)a;
    const std::string& text = clip->frames[static_cast<std::size_t>(frame)].eventText;
    if (text == "hide_beer") {
        SetActive(boccaleStatic, false);
    } else if (text == "show_beer") {
        // The sip is requested as the mug returns to the table, so its level drops then and by one
        // sip per event, however long the drink lasted.
        if (MGBeerBoccale* mug = boccaleStatic.Get()) {
            mug->D_bevuta = true;
            SetActive(mug, true);
        }
    } else if (text == "win_sentence") {
        StartOnGame(this, ShowWinSencenteRoutine());
    }
}

// Pops the sentence up in 0.15 s and shrinks it 4.5 s after the pop began. Only the text is used
// after the wait, so only the text is tested again.
eng::Routine MGBeerAnimDirector::ShowWinSencenteRoutine() {
    eng::Ref<MGBeerAnimDirector> self(this);
    eng::Ref<eng::TextMesh> text = dialogueText;
    if (!text || sentenceWinID.empty()) co_return;
    text->SetText(Localization::GetSentence(sentenceWinID));
    text->transform()->SetLocalScale({0, 0, 0});
    SetActive(text, true);
    eng::Tweens::Scale(text->transform(), 1.0f, 0.15f).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(4.5f);
    co_await Game::StopOnPause{};
    if (text) eng::Tweens::Scale(text->transform(), 0.0f, 0.15f).SetEase(eng::Ease::Linear);
}

// Registers the fields under their names. Run-time state such as the counters, status and the D_
// flags is not among them.
static const auto kReg = eng::Register<MGBeerAnimDirector, eng::Component>("MGBeerAnimDirector")
                             .Field("animator", &MGBeerAnimDirector::animator)
                             .Field("animatorArm", &MGBeerAnimDirector::animatorArm)
                             .Field("player", &MGBeerAnimDirector::player)
                             .Field("numSausageBites", &MGBeerAnimDirector::numSausageBites)
                             .Field("spadiniSalsicce", &MGBeerAnimDirector::spadiniSalsicce)
                             .Field("spadini", &MGBeerAnimDirector::spadini)
                             .Field("salsicce", &MGBeerAnimDirector::salsicce)
                             .Field("tagliere", &MGBeerAnimDirector::tagliere)
                             .Field("boccaleStatic", &MGBeerAnimDirector::boccaleStatic)
                             .Field("dialogueText", &MGBeerAnimDirector::dialogueText)
                             .Field("sentenceWinID", &MGBeerAnimDirector::sentenceWinID)
                             .Field("soundCounter", &MGBeerAnimDirector::soundCounter)
                             .Field("tagliereStartPosition", &MGBeerAnimDirector::tagliereStartPosition);

}  // namespace zot
