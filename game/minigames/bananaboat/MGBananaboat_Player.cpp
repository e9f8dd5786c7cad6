/*
 * Turns a person's input or a simple computer strategy into walking and repairing for one
 * character. Each frame of a running game, Update picks one of four drivers, which sets an axis
 * value and moves the character in two halves: MoveSteps12 works out the clamped target, and
 * MoveStep3 applies it and chooses the animation. When a person steers, repairs run between the
 * halves, because a character busy repairing must stay put. The states REPAIR and SCARE together
 * with obstacleToRepair are what hold it there. The computer drivers steer by tBalance, a smoothed
 * reading of the boat's lean.
 */
#include "game/minigames/bananaboat/MGBananaboat_Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/BananaboatObstacle.h"
#include "game/minigames/bananaboat/BananaboatWeight.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/ui/prompts/MGButtonHint.h"
#include "game/ui/touch/MobileMGInput.h"

namespace zot {

namespace {
using PS = MGBananaboat_Player::BananaboatPlayerState;
using OT = BananaboatObstacle::BananaboatObstacleType;

// An obstacle can still exist but be switched off; for the characters that counts as gone.
bool Live(const BananaboatObstacle* o) { return o && o->gameObject()->activeInHierarchy() && o->enabled(); }

// The boat's pile lean when it is the stronger, else its weight balance.
float BalanceToFix(const Bananaboat* b) {
    // Sizes are compared without sign but the signed value is returned: a pile lean of -0.4
    // against a balance of 0.3 gives -0.4. On a tie the weight balance is used.
    return std::fabs(b->_bananasBalance) > std::fabs(b->balance) ? b->_bananasBalance : b->balance;
}
}  // namespace

// The enum value is the index into the name list, so both lists must keep the order of
// BananaboatPlayerState. The state changes even when there is no animator.
void MGBananaboat_Player::Play(PS s) {
    state = s;
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) a->Play(animList()[static_cast<std::size_t>(s)]);
}

void MGBananaboat_Player::Win() { Play(PS::WIN); }
void MGBananaboat_Player::Lose() { Play(PS::LOOSE); }
void MGBananaboat_Player::PlayForcedAnimation(PS s) { Play(s); }

// Touch input takes precedence, and then slot and axis are ignored. With no input available the
// character stands still.
float MGBananaboat_Player::AxisOf(int slot, const char* axis) const {
    if (MobileMGInput* touch = Minigame::TouchInput()) return touch->state().moveVector.x;
    const eng::InputPlayer* p = eng::Input::IsReady() ? eng::Input::Player(slot) : nullptr;
    return p ? p->GetAxis(axis) : 0.0f;
}

// The second stick of a person steering two characters. On touch, attack1 pushes left and block
// pushes right, and holding both cancels to 0.
float MGBananaboat_Player::GetDualCharacterControlOfOtherPlayer(int slot) const {
    if (MobileMGInput* touch = Minigame::TouchInput()) {
        // Held is any state but off and released: the press of this frame holds too.
        auto held = [](InputState::ButtonState b) {
            return b == InputState::ButtonState::DOWN || b == InputState::ButtonState::PRESSING;
        };
        float v = 0.0f;
        if (held(touch->state().attack1)) v -= 1.0f;
        if (held(touch->state().block)) v += 1.0f;
        return v;
    }
    const eng::InputPlayer* p = eng::Input::IsReady() ? eng::Input::Player(slot) : nullptr;
    return p ? p->GetAxis("AimX") : 0.0f;
}

// Seats pair up as 0 with 1 and 2 with 3. UpdateAIMoveInput uses this to find the slot of the
// person who steers for it.
int MGBananaboat_Player::GetCompanionID() const {
    switch (id) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 3;
        case 3: return 2;
        default: return 0;
    }
}

// Sets the pause between automatic presses, which makes about three to four and a half presses a
// second.
void MGBananaboat_Player::ResetRepairTimer() { repairTimer = eng::Random::Float(0.222f, 0.333f); }

void MGBananaboat_Player::HandleAnimationEvent(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    if (!clip || frame < 0 || frame >= static_cast<int>(clip->frames.size())) return;
    const std::string& text = clip->frames[static_cast<std::size_t>(frame)].eventText;
    if (text == "RepairBoat") {
        AudioManager::PlayOneShot("event:/Minigames/BananaBoat/RepairBoat");
    } else if (text == "BirdScare") {
        AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdScaring");
        AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdAngry");
    }
}

void MGBananaboat_Player::Start() { Init(); }

void MGBananaboat_Player::Init() {
    const Player* record = GetPlayer();
    // A seat without a player record is driven like a computer's.
    isAI = !record || record->isCPU();
    if (const MGBananaboat* m = MGBananaboat::instance.Get()) speedMultiplier = m->playerSpeedMultiplier;
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) {
        // The callback holds a reference and tests it, so an event that arrives after this
        // character is destroyed does nothing. The token lets OnDestroy unhook it.
        eng::Ref<MGBananaboat_Player> self(this);
        _eventToken = a->onFrameEvent.Add([self](eng::SpriteAnimator* an, const eng::SpriteClip* c, int f) {
            if (self != nullptr) self->HandleAnimationEvent(an, c, f);
        });
    }
    if (const Game* g = Game::existing(); g && g->controllerConnected) StartRoutine(Init_CR());
}

eng::Routine MGBananaboat_Player::Init_CR() {
    eng::Ref<MGBananaboat_Player> self(this);
    // Polls ten times a second until the game has started, and stops if the character is destroyed
    // in the meantime.
    for (;;) {
        const MGBananaboat* m = MGBananaboat::instance.Get();
        const bool started = m && m->isStarted;
        if (started) break;
        co_await eng::Seconds(0.1f);
        if (self == nullptr) co_return;
    }
    const MGBananaboat* m = MGBananaboat::instance.Get();
    // Only the character the person owns goes on, and it shows both hints, so its computer-seated
    // companion does not show them a second time.
    if (isAI || !m || !m->dualCharacterControl) co_return;
    MGButtonHint* q = m->quabJoypadButton.Get();
    MGButtonHint* o = m->orvanelJoypadButton.Get();
    if (q) q->Show();
    if (o) o->Show();
    co_await eng::Seconds(0.01f);
    // The hints are fetched afresh because the pointers taken before the wait may no longer be
    // valid.
    if (self == nullptr || MGBananaboat::instance == nullptr) co_return;
    if (MGButtonHint* h = MGBananaboat::instance->quabJoypadButton.Get()) h->Sync();
    if (MGButtonHint* h = MGBananaboat::instance->orvanelJoypadButton.Get()) h->Sync();
}

void MGBananaboat_Player::OnDestroy() {
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) a->onFrameEvent.Remove(_eventToken);
}

void MGBananaboat_Player::Update() {
    if (MGBananaboat::PauseTest()) return;
    const MGBananaboat* m = MGBananaboat::instance.Get();
    if (!m || !m->isStarted || m->isEnded || myBoat == nullptr) return;
    // The order matters: under dual control the companion also has isAI set, and it must follow
    // the person's input before the computer roles are considered.
    if (!isAI) UpdateMoveInput();
    else if (m->dualCharacterControl) UpdateAIMoveInput();
    else if (imNuffel) UpdateNuffelAI();
    else UpdateTeskanAI();
}

// ---- moving ----

void MGBananaboat_Player::MoveSteps12() {
    // Computes the target without moving anything and keeps the starting point for MoveStep3. With
    // axis 1, speed 6.666 and a 0.1 s frame the step is 0.6666, cut short at the deck's end.
    // Update has already made sure that myBoat is set.
    const eng::Vec3 local = transform()->localPosition();
    tClampedPos = local + moveVector * (eng::Time::Delta() * speedMultiplier);
    tClampedPos.x = myBoat->ClampLocalXInsideBoat(tClampedPos.x);
    _oldLocal = local;
}

void MGBananaboat_Player::MoveStep3() {
    transform()->SetLocalPosition(tClampedPos);
    const float dt = eng::Time::Delta();
    // The speed comes from the step really taken, as a share of full speed, so a character pushing
    // against the deck's end shows IDLE. A zero frame time would divide by zero and is skipped.
    if (dt > 0.0f) UpdateMoveAnimation((tClampedPos - _oldLocal) / dt / speedMultiplier);
}

void MGBananaboat_Player::UpdateMoveAnimation(const eng::Vec3& v) {
    const float speed = v.Length();
    // A half-pushed stick, 0.5, walks; anything above 0.6 runs. When the speed has no x part, the
    // sprite keeps the way it was facing.
    const PS s = speed < 0.1f ? PS::IDLE : speed <= 0.6f ? PS::WALK : PS::RUN;
    state = s;
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) {
        a->Play(animList()[static_cast<std::size_t>(s)]);
        if (auto* sprite = a->gameObject()->GetComponent<eng::SpriteRendererBase>()) {
            if (v.x < 0.0f && !sprite->flipX()) sprite->SetFlipX(true);
            else if (v.x > 0.0f && sprite->flipX()) sprite->SetFlipX(false);
        }
    }
}

void MGBananaboat_Player::AfterRepairSteps() {
    BananaboatObstacle* o = obstacleToRepair.Get();
    // If the target is gone, whoever removed it, the repair pose is dropped first, so the
    // character can move again in this same frame.
    if (obstacleToRepair != nullptr && !Live(o)) {
        if (state == PS::REPAIR || state == PS::SCARE) Play(PS::IDLE);
        obstacleToRepair = nullptr;
    }
    // Returning before MoveStep3 discards the computed step, so the character stays in place until
    // its obstacle is dealt with.
    if ((state == PS::REPAIR || state == PS::SCARE) && obstacleToRepair != nullptr) return;
    MoveStep3();
}

void MGBananaboat_Player::UpdateMoveInput() {
    const MGBananaboat* m = MGBananaboat::instance.Get();
    const bool dual = m->dualCharacterControl;
    // Under dual control both characters read the same person's slot: the Nuffel role takes the
    // normal axis, the other role the second control.
    tAxisX = (!dual || imNuffel) ? AxisOf(id, "AxisX") : GetDualCharacterControlOfOtherPlayer(id);
    moveVector = eng::Vec3(tAxisX, 0, 0);
    // The first push for a role hides that role's hint.
    if (dual && tAxisX != 0.0f) {
        MGButtonHint* h = imNuffel ? m->quabJoypadButton.Get() : m->orvanelJoypadButton.Get();
        if (h) h->gameObject()->SetActive(false);
    }
    MoveSteps12();
    if (dual) UpdateAutoRepair();
    else CheckRepair();
    AfterRepairSteps();
}

// Drives the companion seat from the person's slot: with the person in seat 0, the character in
// seat 1 reads slot 0. It has no button of its own, so its repairs are automatic.
void MGBananaboat_Player::UpdateAIMoveInput() {
    const MGBananaboat* m = MGBananaboat::instance.Get();
    const int c = GetCompanionID();
    tAxisX = imNuffel ? AxisOf(c, "AxisX") : GetDualCharacterControlOfOtherPlayer(c);
    moveVector = eng::Vec3(tAxisX, 0, 0);
    if (tAxisX != 0.0f) {
        MGButtonHint* h = imNuffel ? m->quabJoypadButton.Get() : m->orvanelJoypadButton.Get();
        if (h) h->gameObject()->SetActive(false);
    }
    MoveSteps12();
    UpdateAutoRepair();
    AfterRepairSteps();
}

void MGBananaboat_Player::CheckRepair() {
    const eng::InputPlayer* input = GetInputPlayer();
    const auto obstacles = myBoat->Obstacles;  // a press may take one out of the list
    for (auto& r : obstacles) {
        BananaboatObstacle* o = r.Get();
        if (!o || !o->CanBeRepaired() || !o->CanPressButton(this)) continue;
        // Being in reach only marks the target; the press is what starts the REPAIR state and so
        // holds the character. When OnFixInput returns true the obstacle is done and the character
        // is released at once.
        obstacleToRepair = o;
        if (input && input->GetButtonDown(o->actionButtonToRepair)) {
            Play(PS::REPAIR);
            if (o->OnFixInput()) {
                state = PS::IDLE;
                obstacleToRepair = nullptr;
                break;
            }
        }
    }
}

void MGBananaboat_Player::UpdateAutoRepair() {
    const auto obstacles = myBoat->Obstacles;
    for (auto& r : obstacles) {
        BananaboatObstacle* o = r.Get();
        if (!o || !o->CanBeRepaired() || !o->CanPressButton(this)) continue;
        obstacleToRepair = o;
        // Only these two kinds have a pose that holds the character. For any other kind it can
        // keep walking while the repair goes on.
        if (o->obstacleType == OT::ANGEL_OF_DEATH) Play(PS::SCARE);
        else if (o->obstacleType == OT::KLEE_BOMB) Play(PS::REPAIR);
        repairTimer -= eng::Time::Delta();
        // The timer stands in for a person's presses: each time it falls below zero, one press is
        // made and a new random pause is drawn.
        if (repairTimer < 0.0f) {
            const bool removed = o->OnFixInputAI();
            ResetRepairTimer();
            if (removed) {
                obstacleToRepair = nullptr;
                break;
            }
        }
    }
}

// Adds up the weights that do not press yet, so a driver can start leaning against them early.
// Those already pressing are left out because they show in the boat's balance.
float MGBananaboat_Player::PredictedUnbalance() const {
    float sum = 0.0f;
    for (auto& r : myBoat->Weights)
        if (BananaboatWeight* w = r.Get(); w && w->LerpedWeight() == 0.0f) sum += w->GetUnlerpedWeight();
    return sum;
}

void MGBananaboat_Player::UpdateNuffelAI() {
    const Bananaboat* b = myBoat.Get();
    tAxisX = 0.0f;
    balanceToFix = BalanceToFix(b);
    predictedUnbalance = PredictedUnbalance();
    // Moves tBalance towards its target by about two thirds of the gap per second; the clamp stops
    // a long frame from overshooting. From 0 with a target of 0.9, a 0.1 s frame gives 0.06, still
    // inside the dead zone of 0.0666, and the next gives about 0.116, so the character sets off.
    const float k = std::clamp(eng::Time::Delta() * 0.666f, 0.0f, 1.0f);
    tBalance += (balanceToFix + predictedUnbalance - tBalance) * k;
    if (tBalance > 0.0666f) tAxisX = 1.222f;
    else if (tBalance < -0.0666f) tAxisX = -1.222f;
    // The resulting axis is 1.222 * 0.666, about 0.81 of full speed.
    moveVector = eng::Vec3(tAxisX * 0.666f, 0, 0);
    MoveSteps12();
    MoveStep3();
}

// Repairs when it can afford to and otherwise helps to balance. A target is kept from frame to
// frame until it is fixed or gone.
void MGBananaboat_Player::UpdateTeskanAI() {
    const Bananaboat* b = myBoat.Get();
    const float dt = eng::Time::Delta();
    const float k = std::clamp(dt * 0.666f, 0.0f, 1.0f);
    tAxisX = 0.0f;
    waitingForBalance += dt;
    balanceToFix = BalanceToFix(b);
    tBalance += (balanceToFix - tBalance) * k;
    if (obstacleToRepair != nullptr && !Live(obstacleToRepair.Get())) obstacleToRepair = nullptr;
    // Takes the first suitable obstacle in list order, not the nearest.
    if (obstacleToRepair == nullptr)
        for (auto& r : b->Obstacles)
            if (BananaboatObstacle* o = r.Get(); o && o->CanBeRepaired() && o->canBeRepairedByOrvanel) {
                obstacleToRepair = o;
                break;
            }
    BananaboatObstacle* o = obstacleToRepair.Get();
    bool go = false;
    if (o) {
        const float lean = std::fabs(b->_bananasBalance);
        // It goes if the obstacle is in reach, if it has waited longer than maxWaitForBalance, or
        // if the piles lean little enough. A lean of 0.7 still allows a growing obstacle, with its
        // limit of 0.85, but any other must wait until the lean drops below 0.5 or the time runs
        // out.
        go =
            o->CanPressButton(this) || waitingForBalance > maxWaitForBalance || lean < (o->growOverTime ? 0.85f : 0.5f);
    }
    if (go) {
        // The axis equals the distance up to 0.8, so the character slows as it gets close: 0.3
        // away gives 0.3.
        tAxisX = std::clamp(o->transform()->localPosition().x - transform()->localPosition().x, -0.8f, 0.8f);
        if (o->CanPressButton(this)) {
            if (o->obstacleType == OT::ANGEL_OF_DEATH) Play(PS::SCARE);
            else if (o->obstacleType == OT::KLEE_BOMB) Play(PS::REPAIR);
            repairTimer -= dt;
            if (repairTimer < 0.0f) {
                if (o->OnFixInputAI()) obstacleToRepair = nullptr;
                ResetRepairTimer();
            }
        }
        // Holds still while a posed repair goes on. Once the last press has cleared
        // obstacleToRepair, this no longer applies and the character moves again.
        if ((state == PS::REPAIR || state == PS::SCARE) && obstacleToRepair != nullptr) return;
        moveVector = eng::Vec3(tAxisX, 0, 0);
        MoveSteps12();
        MoveStep3();
        return;
    }
    // The wait restarts only when there is no target, so time spent balancing with an obstacle
    // pending counts towards maxWaitForBalance.
    if (!o) waitingForBalance = 0.0f;
    tAxisX = 0.0f;
    balanceToFix = BalanceToFix(b);
    // Coming weights count half as much here as for the Nuffel role.
    predictedUnbalance = PredictedUnbalance() * 0.5f;
    tBalance += (balanceToFix + predictedUnbalance - tBalance) * k;
    if (tBalance > 0.0666f) tAxisX = 1.0f;
    else if (tBalance < -0.0666f) tAxisX = -1.0f;
    moveVector = eng::Vec3(tAxisX, 0, 0);
    MoveSteps12();
    MoveStep3();
}

using BPS = MGBananaboat_Player::BananaboatPlayerState;
// The comma expression throws away the call's result and yields true, which gives the static
// something to hold so that the registration runs at static initialisation.
static const bool kEnum = (eng::RegisterEnum<BPS>("MGBananaboat_Player.BananaboatPlayerState", {{"IDLE", BPS::IDLE},
                                                                                                {"WALK", BPS::WALK},
                                                                                                {"RUN", BPS::RUN},
                                                                                                {"REPAIR", BPS::REPAIR},
                                                                                                {"SCARE", BPS::SCARE},
                                                                                                {"WIN", BPS::WIN},
                                                                                                {"LOOSE", BPS::LOOSE}}),
                           true);
static const auto kReg = eng::Register<MGBananaboat_Player, MGPlayer>("MGBananaboat_Player")
                             .Field("imNuffel", &MGBananaboat_Player::imNuffel)
                             .Field("myBoat", &MGBananaboat_Player::myBoat)
                             .Field("spriteAnimator", &MGBananaboat_Player::spriteAnimator)
                             .Field("maxWaitForBalance", &MGBananaboat_Player::maxWaitForBalance);

}  // namespace zot
