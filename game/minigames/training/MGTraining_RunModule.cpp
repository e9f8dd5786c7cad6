/*
 * Turns button taps, or a computer's timed inputs, into movement along a running stretch. Both
 * kinds of racer change the same two counters, combo and speed, whose sum sets the real speed that
 * Advance applies to the racer's position. Humans must alternate the buttons and lose pace over
 * time, while the computer only waits out its input interval. Once isEnding is set, updates and
 * animation changes stop, so the racer belongs to whatever comes next.
 */
#include "game/minigames/training/MGTraining_RunModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "game/minigames/training/MGTraining_Player.h"
#include "game/ui/prompts/MGButtonHint.h"

namespace zot {

void MGTraining_RunModule::SetComboCounter(int v) { _comboCounter = std::clamp(v, 0, maxComboCounter); }

// An exact 0 means standing and is kept; other values are forced into minsSpeed..maxSpeed. With
// the defaults the first right tap asks for 1 and gets 6, so there is no slow start below the
// minimum.
void MGTraining_RunModule::SetCurrentSpeed(int v) { _currentSpeed = v == 0 ? 0 : std::clamp(v, minsSpeed, maxSpeed); }

// The faster the racer, the sooner the next tap is due. With the default frequencyNeeded it is
// 1.666 s at a standstill, but at speed 20 and combo 20 it is 1.666 / (3 + 3 + 1), about 0.24 s.
float MGTraining_RunModule::DecayInterval() const {
    return frequencyNeeded /
           (static_cast<float>(_currentSpeed) / 6.666f + static_cast<float>(_comboCounter) / 6.666f + 1.0f);
}

MGTraining_TrainingModule* MGTraining_RunModule::BuildModule(const eng::Vec3& startPos, MGTraining_Player* player,
                                                             TrainingModulePosition position, float overrideLenght) {
    // A positive override fixes the length, which is how copied lanes get the template's stretch;
    // 0 draws one. It is stored before the base class builds the module.
    moduleLenght =
        overrideLenght > 0.0f ? overrideLenght : static_cast<float>(eng::Random::Int(MIN_LENGTH, MAX_LENGTH + 1));
    return MGTraining_TrainingModule::BuildModule(startPos, player, position, 0.0f);
}

void MGTraining_RunModule::LogRunning() const {
    const MGTraining_Player* p = myPlayer.Get();
    const Player* slot = p ? p->GetPlayer() : nullptr;
    const std::string hero = slot ? Player::CharacterName(slot->character) : "NONE";
    eng::Log::Info(hero + " is playing Run animation", this);
}

// Only a human gets button hints, the delayed idle clip and the hint routine; a computer racer
// goes idle at once.
void MGTraining_RunModule::EnterModule() {
    MGTraining_Player* p = myPlayer.Get();
    if (!p) return;
    const bool human = !p->IsCpu();
    for (std::size_t i = 0; i < mgButtons.size() && i < 2; ++i)
        if (MGButtonHint* h = mgButtons[i].Get()) h->gameObject()->SetActive(human);
    if (!human) {
        if (p->spriteAnimator.Get()) {
            LogRunning();
            p->PlayAnimation("AllModules_Idle");
        }
        return;
    }
    Invoke("EnterModuleDelayed", 0.333f);
    alternateButtonsRoutine = StartRoutine(AlternateButtonsAnimation_CR());
}

void MGTraining_RunModule::EnterModuleDelayed() {
    MGTraining_Player* p = myPlayer.Get();
    if (!p || !p->spriteAnimator.Get()) return;
    LogRunning();
    p->PlayAnimation("AllModules_Idle");
}

eng::Routine MGTraining_RunModule::AlternateButtonsAnimation_CR() {
    // The module can be destroyed while the routine is suspended, so this reference is tested
    // again after each wait before any member is touched.
    eng::Ref<MGTraining_RunModule> self(this);
    while (self != nullptr) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (self == nullptr) co_return;
            if (i < mgButtons.size())
                if (MGButtonHint* h = mgButtons[i].Get()) h->PlayOnce();
            co_await eng::Seconds(0.222f);
        }
    }
}

void MGTraining_RunModule::Running_RightInput() {
    SetComboCounter(_comboCounter + 1);
    SetCurrentSpeed(_currentSpeed + 1);
    consecutiveErrors = 0;
}

// With the defaults the speed loss is 44 / 10 = 4 in whole numbers. From speed 20 and combo 10 a
// wrong tap leaves 16 and 9, where a right one gives 21 and 11.
void MGTraining_RunModule::Running_WrongInput() {
    SetComboCounter(_comboCounter - 1);
    SetCurrentSpeed(_currentSpeed - maxSpeed / 10);
    consecutiveErrors += 1;
}

// Speed 0 stands still even if some combo is left.
void MGTraining_RunModule::Advance() {
    if (_currentSpeed <= 0) return;
    if (MGTraining_Player* p = myPlayer.Get())
        p->transform()->SetPosition(p->transform()->position() + eng::Vec3(RealSpeed() * eng::Time::Delta(), 0, 0));
}

void MGTraining_RunModule::UpdateModule(MGTraining_Player* player, bool isCPU) {
    if (isEnding) return;
    if (!isCPU && player) {
        // lastStepIsRight starts false, so the first tap must be Attack0 unless easyMode is on.
        // Attack0 is handled before Attack1, so pressing both in one frame after an Attack1 step
        // counts as two right taps.
        if (PressedThisFrame("Attack0", &InputState::attack0)) {
            if (!player->easyMode && lastStepIsRight) {
                Running_WrongInput();
            } else {
                Running_RightInput();
                lastStepIsRight = true;
                lastInputPressedRightTimer = 0.0f;
            }
        }
        if (PressedThisFrame("Attack1", &InputState::attack1)) {
            if (player->easyMode || lastStepIsRight) {
                Running_RightInput();
                lastStepIsRight = false;
                lastInputPressedRightTimer = 0.0f;
            } else {
                Running_WrongInput();
            }
        }
        lastInputPressedRightTimer += eng::Time::Delta();
        // Wrong taps do not restart the timer, so hammering one button does not hold off this
        // loss. After a loss the timer starts over, against the interval for the new speed and
        // combo.
        if (lastInputPressedRightTimer > DecayInterval()) {
            SetCurrentSpeed(_currentSpeed - maxSpeed / 10);
            lastInputPressedRightTimer = 0.0f;
            SetComboCounter(_comboCounter - 1);
            consecutiveErrors += 1;
        }
        Advance();
    }
    MGTraining_TrainingModule::UpdateModule(player, isCPU);
    // If the base update ended the stretch, the isEnding test inside keeps a walk or run clip from
    // replacing what was started since.
    UpdateMovementAnimation();
}

// Gives at most one right input per frame, once the racer's interval has passed: 6.8 inputs per
// second with a factor of 1.332 means one about every 0.11 s. The human's timed loss does not
// apply here.
void MGTraining_RunModule::UpdateModule_CPU() {
    if (isEnding) {
        _currentSpeed = 0;
        return;
    }
    const MGTraining_Player* p = myPlayer.Get();
    if (!p) return;
    ai_timer += eng::Time::Delta();
    if (ai_timer > p->AI_Frequency()) {
        OnCorrectInput_CPU();
        ai_timer = 0.0f;
    }
    Advance();
}

void MGTraining_RunModule::OnCorrectInput_CPU() { Running_RightInput(); }

// Harsher than a human's wrong tap: the whole combo is lost, not one step.
void MGTraining_RunModule::OnWrongInput_CPU() {
    Running_WrongInput();
    _comboCounter = 0;
}

// The clip is chosen by real speed, combo included, but its frame rate follows _currentSpeed
// alone: speed 20 runs at 20 / 3.333, about 6. The small tolerance lets a product rounded just
// under 4.666 still count as running.
void MGTraining_RunModule::UpdateMovementAnimation() {
    MGTraining_Player* p = myPlayer.Get();
    if (isEnding || !p || !p->spriteAnimator.Get()) return;
    const float speed = std::fabs(RealSpeed());
    if (speed < 0.1f || _currentSpeed == 0) {
        if (!BodyClipIs("AllModules_Idle")) p->PlayAnimation("AllModules_Idle");
    } else if (speed >= 4.666f - 1e-4f) {
        if (!BodyClipIs("RunModule_Run")) p->PlayAnimation("RunModule_Run");
        p->PlayAnimation("RunModule_Run", static_cast<float>(_currentSpeed) / 3.333f);
    } else if (!BodyClipIs("RunModule_Walk")) {
        p->PlayAnimation("RunModule_Walk");
    } else {
        p->PlayAnimation("RunModule_Walk", static_cast<float>(_currentSpeed) / 1.666f);
    }
}

void MGTraining_RunModule::EndModule() {
    if (isEnding) return;
    // Set before anything else, so a repeated call returns at the top and the completion step runs
    // once.
    isEnding = true;
    SetHintsActive(false);
    // Idle is set before the completion call, so it cannot overwrite a clip which that call
    // starts.
    if (MGTraining_Player* p = myPlayer.Get(); p && p->spriteAnimator.Get()) p->PlayAnimation("AllModules_Idle");
    OnEndModuleAnimationComplete();
    StopRoutine(alternateButtonsRoutine);
}

void MGTraining_RunModule::OnEndModuleAnimationComplete() { MGTraining_TrainingModule::OnEndModuleAnimationComplete(); }

// EnterModuleDelayed is registered under the same string that EnterModule passes to Invoke; keep
// the two equal.
static const auto kReg = eng::Register<MGTraining_RunModule, MGTraining_TrainingModule>("MGTraining_RunModule")
                             .Field("frequencyNeeded", &MGTraining_RunModule::frequencyNeeded)
                             .Field("maxComboCounter", &MGTraining_RunModule::maxComboCounter)
                             .Field("maxSpeed", &MGTraining_RunModule::maxSpeed)
                             .Field("minsSpeed", &MGTraining_RunModule::minsSpeed)
                             .Method("EnterModuleDelayed", &MGTraining_RunModule::EnterModuleDelayed);

}  // namespace zot
