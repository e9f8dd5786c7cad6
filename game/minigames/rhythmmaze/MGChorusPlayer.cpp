/*
 * Keeps one player's meter and end state and shows its feedback. Init must run before the rest, as
 * it attaches the control that Win and Lose switch off and that UpdateAIStartNode hands the
 * figure's position to. The meter changes through SetIntonation, which tells listeners, except
 * when Lose empties it.
 */
#include "game/minigames/rhythmmaze/MGChorusPlayer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/minigames/rhythmmaze/MGChorister.h"
#include "game/minigames/rhythmmaze/MGChorus.h"
#include "game/minigames/rhythmmaze/MGChorusPlayerControl.h"

namespace zot {

// A control already on the object is reused, so a repeated Init does not add a second one.
void MGChorusPlayer::Init(float timePreBeat, float timeCanPress, int chorusRow, int chorusColumn, float aiPrecision) {
    MGChorusPlayerControl* control = gameObject()->GetComponent<MGChorusPlayerControl>();
    if (!control) control = gameObject()->AddComponent<MGChorusPlayerControl>();
    playerController = control;
    control->Init(timePreBeat, timeCanPress, this);
    control->AIprecision = aiPrecision;
    _currentRow = chorusRow;
    currentColumn = chorusColumn;
}

void MGChorusPlayer::SetIntonation(int value) {
    const int clamped = std::clamp(value, 0, 100);
    // Raised before the value is stored: listeners must use the argument, as Intonation() still
    // returns the old one. A value of 120 is reported as 100, and repeating it raises nothing.
    if (clamped != _intonation) OnIntonationChanged.Raise(clamped);
    _intonation = clamped;
}

int MGChorusPlayer::BeatCount() const {
    const MGChorus* game = MGChorus::Current();
    if (!game || game->intonationOnSuccess == 0) return 0;
    // Whole successes only: an intonation of 45 at 20 per success gives 2. The check above keeps a
    // zero setting from dividing.
    return _intonation / game->intonationOnSuccess;
}

void MGChorusPlayer::Win() {
    _win = true;
    if (MGChorusPlayerControl* c = playerController.Get()) c->Active = false;
    eng::Log::Info("Player " + gameObject()->name() + " WIN!");
}

void MGChorusPlayer::Lose() {
    _lose = true;
    _intonation = 0;  // quietly: the interface is not told
    if (MGChorusPlayerControl* c = playerController.Get()) c->Active = false;
    eng::Log::Info("Player " + gameObject()->name() + " LOSE!");
}

void MGChorusPlayer::HideArrows() {
    for (auto* a : {right.Get(), left.Get(), up.Get(), down.Get()}) SetActive(a, false);
}

// The arrows go for every player, but only humans flash. Both tweens ignore their progress value
// and serve as timers: red is set for 0.1 seconds, then white.
void MGChorusPlayer::FeedbackError() {
    HideArrows();
    if (_isAI) return;
    eng::ToolkitSprite* s = playerAnimator.Get();
    if (!s) return;
    eng::Ref<eng::ToolkitSprite> sprite(s);
    eng::Tweens::Virtual(0, 1, 0.1f,
                         [sprite](float) {
                             if (sprite != nullptr) sprite->SetColor(eng::Color(1, 0, 0, 1));
                         })
        .SetOwner(sprite)
        .OnComplete([sprite] {
            if (sprite == nullptr) return;
            eng::Tweens::Virtual(0, 1, 0.2f, [sprite](float) {
                if (sprite != nullptr) sprite->SetColor(eng::Color(1, 1, 1, 1));
            }).SetOwner(sprite);
        });
}

// Each side is tested on its own, so (0.7, 0.7) shows both right and up, and a zero vector leaves
// them all hidden.
void MGChorusPlayer::ShowDirection(eng::Vec2 dir) {
    HideArrows();
    SetActive(right.Get(), dir.x > 0.5f);
    SetActive(left.Get(), dir.x < -0.5f);
    SetActive(up.Get(), dir.y > 0.5f);
    SetActive(down.Get(), dir.y < -0.5f);
    StopAllRoutines();
}

void MGChorusPlayer::UpdateAIStartNode() {
    if (!_isAI) return;
    MGChorusPlayerControl* c = playerController.Get();
    MGChorister* fig = playerDrawer.Get();
    // The flag is true when the goal is column 15, the last of the 16.
    if (c && fig) c->UpdateAIStartNodeFromDrawerPosition(fig->transform()->position(), winColumn == 15);
}

namespace {
// playerController is not registered because Init finds or adds it.
const auto kReg = eng::Register<MGChorusPlayer, MGPlayer>("MGChorusPlayer")
                      .Field("playerDrawer", &MGChorusPlayer::playerDrawer)
                      .Field("playerAnimator", &MGChorusPlayer::playerAnimator)
                      .Field("right", &MGChorusPlayer::right)
                      .Field("left", &MGChorusPlayer::left)
                      .Field("up", &MGChorusPlayer::up)
                      .Field("down", &MGChorusPlayer::down);
}  // namespace

}  // namespace zot
