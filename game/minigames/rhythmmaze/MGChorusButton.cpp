/*
 * Shows one player's current prompt and plays the reaction to the answer. Init binds the player
 * and hides the symbols, SetInput then picks the glyph or the four-direction symbol, and
 * SelectArrow marks a direction by putting the player on that arrow's list. Success and Failed
 * punch the sprites at once and leave the clean-up to a timed routine, which reports through a
 * callback once the prompt is clear.
 */
#include "game/minigames/rhythmmaze/MGChorusButton.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/rhythmmaze/MGChorusPlayer.h"

namespace zot {

namespace {

// Active in the hierarchy is what counts, so a prompt under a hidden parent is off too, and IsOff
// then returns true.
bool On(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy() && c->enabled(); }

// Tweens still running on the transform are finished first, so a quick second punch does not build
// on a half-scaled sprite.
void Punch(eng::Component* c, const eng::Vec3& amount, float seconds) {
    if (!c) return;
    eng::Tweens::FinishFor(c->transform());
    eng::Tweens::PunchScale(c->transform(), amount, seconds, 10, 1.0f);
}

}  // namespace

void MGChorusButton::Init(MGChorusPlayer* player) {
    _player = player;
    if (eng::TextMesh* t = button.Get()) {
        t->SetText(Localization::GetParsedSentence("[Attack0]", player ? player->id : -1, false));
        t->SetSortingOrder(15);
    }
    SetActive(allDirs, false);
    SetActive(allDirsON, false);
    SetActive(button, false);
    // The shift is relative to the present position, so it belongs to a single set-up: a second
    // Init would lower the glyph by another 0.15.
    if (Game::TouchPlay() && button.Get())
        button->transform()->SetLocalPosition(button->transform()->localPosition() - eng::Vec3(0, 0.15f, 0));
}

void MGChorusButton::SetInput(const std::string& actionName, float delay) {
    SetActive(allDirsON, true);
    if (actionName == "AllDirs") {
        SetActive(allDirs, true);
        SetActive(button, false);
        // With a delay of zero or less the symbol keeps its present colour. Otherwise a fade still
        // waiting is stopped first, so its ending cannot force full alpha in the middle of the new
        // one.
        if (delay > 0) {
            if (eng::Routines::IsRunning(_fade)) StopRoutine(_fade);
            _fade = StartRoutine(FadeDirCR(delay));
        }
        ClearDirectionArrow();
    } else {
        SetActive(allDirs, false);
        SetActive(button, true);
    }
}

// The tween raises alpha from 0.5 to 1 while the routine waits the same time and then sets full
// white, whichever step the tween ended on. Both hold Refs, as the button or the symbol may be
// destroyed during the wait.
eng::Routine MGChorusButton::FadeDirCR(float delay) {
    eng::Ref<MGChorusButton> self(this);
    eng::Ref<eng::ToolkitSprite> dirs = allDirs;
    if (dirs.Get()) {
        dirs->SetColor(eng::Color(1, 1, 1, 0.5f));
        eng::Tweens::Virtual(0.5f, 1.0f, delay, [dirs](float a) {
            if (dirs != nullptr) dirs->SetColor(eng::Color(1, 1, 1, a));
        }).SetOwner(dirs);
    }
    co_await eng::Seconds(delay);
    if (self == nullptr) co_return;
    if (dirs.Get()) dirs->SetColor(eng::Color(1, 1, 1, 1));
    SetActive(allDirsON, true);
}

void MGChorusButton::ClearDirectionArrow() {
    for (auto* a : {upDir.Get(), downDir.Get(), rightDir.Get(), leftDir.Get()})
        if (a) a->selectedByPlayers.clear();
}

// The longer axis decides and must pass 0.5: (0.3, -0.8) picks down, (0.4, 0.3) picks nothing. A
// tie such as (0.6, 0.6) goes to the horizontal side. Clearing comes first, so a neutral stick
// leaves no arrow selected.
void MGChorusButton::SelectArrow(eng::Vec2 direction) {
    ClearDirectionArrow();
    if (direction.SqrLength() < 1e-10f) return;
    MG_Multiplayer_Arrow* chosen = nullptr;
    if (std::fabs(direction.y) > std::fabs(direction.x)) {
        if (direction.y > 0.5f) chosen = upDir.Get();
        else if (direction.y < -0.5f) chosen = downDir.Get();
    } else {
        if (direction.x > 0.5f) chosen = rightDir.Get();
        else if (direction.x < -0.5f) chosen = leftDir.Get();
    }
    if (chosen && _player.Get()) chosen->selectedByPlayers.emplace_back(_player.Get());
}

void MGChorusButton::HideArrows() {
    for (auto* a : {upDir.Get(), downDir.Get(), rightDir.Get(), leftDir.Get()}) SetActive(a, false);
}

void MGChorusButton::ShowArrows() {
    for (auto* a : {upDir.Get(), downDir.Get(), rightDir.Get(), leftDir.Get()}) SetActive(a, true);
}

void MGChorusButton::ButtonSuccess() {
    // Destroy hides the prompt after the same half, so at 0.25 the prompt's punch lasts 0.125
    // seconds and ends as it disappears. The mark's 0.1999 seconds fit inside the full 0.25 that
    // it stays visible.
    const float t = timePreDestroy * 0.5f;
    if (On(button.Get())) Punch(button.Get(), {-0.222f, -0.222f, 0}, t);
    if (On(allDirs.Get())) Punch(allDirs.Get(), {-0.222f, -0.222f, 0}, t);
    SetActive(successSprite, true);
    Punch(successSprite.Get(), {0.222f, 0.222f, 0}, 0.1999f);
}

void MGChorusButton::ButtonFailed() {
    const float t = timePreDestroy * 0.5f;
    SetActive(failSprite, true);
    if (On(button.Get())) Punch(button.Get(), {0.222f, 0.222f, 0}, t);
    if (On(allDirs.Get())) Punch(allDirs.Get(), {0.222f, 0.222f, 0}, t);
    Punch(failSprite.Get(), {-0.222f, -0.222f, 0}, 0.1999f);
}

void MGChorusButton::ButtonOff() {
    SetActive(allDirs, false);
    SetActive(button, false);
}

bool MGChorusButton::IsOff() const { return !On(allDirs.Get()) && !On(button.Get()); }

void MGChorusButton::Success(int obj, std::function<void(int)> done) {
    ButtonSuccess();
    StartRoutine(Destroy(obj, std::move(done)));
}

void MGChorusButton::Failed(int obj, std::function<void(int)> done) {
    ButtonFailed();
    StartRoutine(Destroy(obj, std::move(done)));
}

// Destroys nothing: the prompt goes off at half time, the marks at the end, and only then does
// done receive obj unchanged. If the button itself is destroyed during either wait, done is not
// called.
eng::Routine MGChorusButton::Destroy(int obj, std::function<void(int)> done) {
    eng::Ref<MGChorusButton> self(this);
    co_await eng::Seconds(timePreDestroy * 0.5f);
    if (self == nullptr) co_return;
    ButtonOff();
    co_await eng::Seconds(timePreDestroy * 0.5f);
    if (self == nullptr) co_return;
    SetActive(successSprite, false);
    SetActive(failSprite, false);
    if (done) done(obj);
}

namespace {
// _player and _fade are left out because Init and SetInput fill them at run time.
const auto kReg = eng::Register<MGChorusButton, eng::Component>("MGChorusButton")
                      .Field("allDirs", &MGChorusButton::allDirs)
                      .Field("allDirsON", &MGChorusButton::allDirsON)
                      .Field("upDir", &MGChorusButton::upDir)
                      .Field("downDir", &MGChorusButton::downDir)
                      .Field("rightDir", &MGChorusButton::rightDir)
                      .Field("leftDir", &MGChorusButton::leftDir)
                      .Field("button", &MGChorusButton::button)
                      .Field("timePreDestroy", &MGChorusButton::timePreDestroy)
                      .Field("successSprite", &MGChorusButton::successSprite)
                      .Field("failSprite", &MGChorusButton::failSprite);
}  // namespace

}  // namespace zot
