// The wall-ball player's states, entry actions, input, walking and clips.
#include "game/minigames/wallball/MGPelota_Player.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/wallball/MGPelota.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_Presentation.h"
#include "game/save/Options.h"
#include "game/ui/prompts/MGButtonHint.h"
#include "game/ui/touch/MobileMGInput.h"

namespace zot {

using PS = MGPelota_Player::PelotaPlayerState;

MGPelota* MGPelota_Player::Game() const { return MGPelota::instance.Get(); }

// Falls back to the shared ball for a player who has no ball of their own set; within these states
// only the SERVE entry assigns myBall.
MGPelota_Ball* MGPelota_Player::Ball() const { return myBall.Get() ? myBall.Get() : MGPelota_Ball::instance.Get(); }

// Collects the sprite layers that exist, body first. PlayAnim and PlayMovementAnim start the same
// clip on each of them, which keeps shadow, reflection and clothing in step with the body.
std::vector<eng::SpriteAnimator*> MGPelota_Player::Layers() const {
    std::vector<eng::SpriteAnimator*> out;
    for (const auto* a : {&characterSpriteAnimator, &shadowSpriteAnimator, &reflectionSpriteAnimator,
                          &shirtSpriteAnimator, &helmetBeltSpriteAnimator})
        if (a->Get()) out.push_back(a->Get());
    return out;
}

void MGPelota_Player::SetChargingShoot(bool on) {
    _isChargingShoot = on;
    EnablePowerBar(on);
}

// Charge time changes go through here so that OnChargeTimeChanged runs with the new value already
// stored.
void MGPelota_Player::SetChargeTime(float t) {
    _chargeTime = t;
    OnChargeTimeChanged();
}

// ---- initialisation ----

void MGPelota_Player::Start() {
    if (!trajectoryLine.Get()) trajectoryLine = GetComponent<eng::LineRenderer>();
}

void MGPelota_Player::InitPlayer() {
    const Player* slot = GetPlayer();
    isCPU = slot && slot->isCPU();
    if (eng::ToolkitSprite* sight = crossSight.Get()) {
        // The start position is recorded before the sight is hidden and copied, and the copy is
        // placed on it, so both sights begin from the same point under the same parent.
        crossSight_StartPos = sight->transform()->position();
        sight->gameObject()->SetActive(false);
        if (eng::GameObject* copy = eng::Instantiate(sight->gameObject(), sight->transform()->parent())) {
            copy->transform()->SetPosition(crossSight_StartPos);
            invisibleCrossSight = copy->GetComponent<eng::ToolkitSprite>();
            if (invisibleCrossSight.Get()) invisibleCrossSight->SetEnabled(true);
        }
    }
    InitAnimations();
    InitDifficulty();
    // The SERVE entry in SetState shows the hint only to a player who is not a CPU, and isCPU is
    // read from the slot above. A player already in SERVE at this point gets the hint here,
    // because SetState ignores a repeated state.
    if (state == PS::SERVE && !isCPU) {
        if (MGButtonHint* hint = serveHint.Get()) {
            hint->Show();
            Invoke("SyncServeIcon", 0.1f);
        }
    }
}

// Reached by name through Invoke, so the string there and the method name registered at the end
// must stay the same as this one.
void MGPelota_Player::SyncServeIcon() {
    if (MGButtonHint* hint = serveHint.Get()) hint->Sync();
}

void MGPelota_Player::InitAnimations() {
    MGPelota* game = Game();
    if (!game) return;
    // Each mode has its own list of animation sets, indexed by character ID. A missing set leaves
    // the player without animators, in which case CanMove refuses movement and the clip methods do
    // nothing.
    const auto& sets = game->IsPartyGame ? game->party_Quab_Orvanel_QuabAlt_OrvanelAlt_animations
                                         : game->story_Quab_Orvanel_QuabAlt_OrvanelAlt_animations;
    MGPelota_PlayerAnimations* set = RefAt(sets, GetCharacterID());
    if (!set) {
        eng::Log::Warning("MGPelota_Player: no animation set for player " + std::to_string(id), this);
        return;
    }
    myPlayerAnimations = set;
    characterSpriteAnimator = set->characterAnimator;
    shadowSpriteAnimator = set->shadowAnimator;
    reflectionSpriteAnimator = set->reflectionAnimator;
    shirtSpriteAnimator = set->shirtAnimator;
    helmetBeltSpriteAnimator = set->helmetBeltAnimator;
    if (Follow_PerspectiveToOrthographic* f = set->followTarget.Get()) f->follow = transform();
    set->gameObject()->SetActive(true);
    // Subscribes once per body animator, so running this method again with the same set does not
    // handle each event twice. Only the body is listened to, since the other layers play the same
    // clips. The callbacks hold a reference and check it, because the animator may still raise
    // events after the player is gone.
    if (eng::SpriteAnimator* body = characterSpriteAnimator.Get(); body && _subscribedAnimator.Get() != body) {
        eng::Ref<MGPelota_Player> self(this);
        _eventToken = body->onFrameEvent.Add([self](eng::SpriteAnimator* a, const eng::SpriteClip* c, int f) {
            if (self != nullptr) self->HandleAnimationEvent(a, c, f);
        });
        _completedToken = body->onCompleted.Add([self](eng::SpriteAnimator* a, const eng::SpriteClip* c) {
            if (self != nullptr && self->_completionArmed) self->AnimationCompletedDelegate(a, c);
        });
        _subscribedAnimator = body;
    }
    if (game->IsPartyGame) {
        // In a party game the shirt tells the sides apart: untinted for the first team, half grey
        // for the other. The belt carries the player's own colour at two thirds brightness, so a
        // red of 0.9 becomes about 0.6.
        if (eng::SpriteAnimator* shirt = shirtSpriteAnimator.Get())
            if (auto* s = shirt->GetComponent<eng::SpriteRendererBase>())
                s->SetColor(myTeam == game->team1.get() ? eng::Color(1, 1, 1, 1) : eng::Color(0.5f, 0.5f, 0.5f, 1));
        if (eng::SpriteAnimator* belt = helmetBeltSpriteAnimator.Get())
            if (auto* s = belt->GetComponent<eng::SpriteRendererBase>()) {
                const eng::Color c = GetColor();
                s->SetColor(eng::Color(c.r * 0.666f, c.g * 0.666f, c.b * 0.666f, 0.666f));
            }
    } else {
        SetActive(shirtSpriteAnimator.Get(), false);
        SetActive(helmetBeltSpriteAnimator.Get(), false);
    }
}

void MGPelota_Player::OnDestroy() {
    // The tokens belong to the animator that was subscribed, so they are removed from that one and
    // not from whatever characterSpriteAnimator holds now.
    if (eng::SpriteAnimator* body = _subscribedAnimator.Get()) {
        body->onFrameEvent.Remove(_eventToken);
        body->onCompleted.Remove(_completedToken);
    }
}

void MGPelota_Player::InitDifficulty() {
    struct Values {
        float companion, speed, startGrab, endGrab;
    };
    // Rows are indexed by story difficulty. From row 0 to row 2 the player's speed multiplier
    // falls from 1.666 to 1.0, while the CPU grab ranges and the companion distance grow. A party
    // game uses one fixed row whatever the option says.
    static constexpr Values kStory[3] = {
        {0.333f, 1.666f, 2.9666f, 1.9666f}, {0.666f, 1.1666f, 3.666f, 2.666f}, {0.7666f, 1.0f, 4.666f, 3.666f}};
    static constexpr Values kParty{0.666f, 1.2666f, 3.666f, 2.666f};
    const MGPelota* game = Game();
    const Values* v = nullptr;
    if (game && game->IsPartyGame) {
        v = &kParty;
    } else {
        // Without options the middle row applies. An index outside 0 to 2 selects no row, and the
        // four fields then keep the values they had.
        const int d = Options::instance() ? Options::instance()->difficultyIndex() : 1;
        if (d >= 0 && d <= 2) v = &kStory[d];
    }
    if (!v) return;
    companionDistanceMultiplier = v->companion;
    playerSpeedMultiplier = v->speed;
    cpuStartGrabRange = v->startGrab;
    cpuEndGrabRange = v->endGrab;
}

// ---- states ----

void MGPelota_Player::SetState(PelotaPlayerState s) {
    // Entry actions run only on a real change of state, so setting the same state again does not
    // restart a serve or replay the catch sound. The new state is stored at the very end, which
    // means that code called from an entry action still sees the old one.
    if (s == state) return;
    MGPelota* game = Game();
    const float rightX = game && game->rightWall.Get() ? game->rightWall->transform()->position().x : 0.0f;
    const float walkX = game ? game->walkingArenaBounds.size().x : 1.0f;
    // Distance to the right wall as a share of the walking area's width, so a player further back
    // starts with more power. With the wall at x 10, the player at 4 and a width of 12 it is 6 /
    // 12 = 0.5. A width of zero gives 1 instead of a division by zero.
    const float ownPower = walkX != 0.0f ? (rightX - transform()->position().x) / walkX : 1.0f;
    switch (s) {
        case PS::SERVE: {
            aimCurve = 0;
            myBall = MGPelota_Ball::instance;
            if (MGPelota_Ball* ball = myBall.Get()) {
                // The speed is cleared before the ball is deactivated, so the motion of the last
                // rally is not carried into the next serve.
                if (auto* body = ball->GetComponent<eng::RigidBody>()) body->SetVelocity({});
                ball->gameObject()->SetActive(false);
            }
            startChargePower = ownPower;
            AIRandomDraw(1.666f, 0.1666f);
            SetChargeTime(0);
            throwType = ThrowType::CHARGED;
            serveTimer = timeToServe;
            if (game) game->SelectPlayer(this);
            if (!isCPU && serveHint.Get() && !(game && game->isEnded)) {
                serveHint->Show();
                Invoke("SyncServeIcon", 0.1f);
            }
            break;
        }
        case PS::R_TO_CATCH:
            if (game) game->SelectPlayerTeam(this);
            // Both grab flags are reset because a catch clip from an earlier rally may have left
            // them set; the clip's canGrab event opens the window again.
            canGrab = false;
            isCatchAnimationStarted = false;
            break;
        case PS::W_FOR_THROW:
            if (game) game->SelectPlayerTeam(this);
            break;
        case PS::R_TO_THROW:
            aimCurve = 0;
            SetChargeTime(0);
            AIRandomDraw(2.666f, 0.666f);
            // A throw after a catch starts 0.1 above the value for the same spot on a serve, for
            // example 0.6 instead of 0.5.
            startChargePower = ownPower + 0.1f;
            eng::Log::Info("Start Charge Power = " + std::to_string(startChargePower), this);
            AudioManager::PlayOneShot("event:/Minigames/Pelota/BallCatch");
            if (opponentTeam) {
                // The catch moves the opponents to waiting for the throw; the catcher's own team
                // mate is not changed here. The loop uses a copy because each SetState calls into
                // the game while it runs.
                const auto others = opponentTeam->players;
                for (auto& p : others)
                    if (p.Get()) p->SetState(PS::W_FOR_THROW);
            }
            break;
        default: break;
    }
    state = s;
}

void MGPelota_Player::Update() {
    const Minigame* current = Minigame::currentMinigame.Get();
    if (current && current->IsPaused()) return;
    const MGPelota* game = Game();
    if (!game || !game->isStarted || game->isEnded) return;
    // CATCH, THROW and PTS_MADE have no work per frame. Nothing runs before the game starts, after
    // it ends or during a pause, so timers and movement inside these methods stand still then.
    switch (state) {
        case PS::SERVE: isCPU ? Update_CPU_SERVE() : Update_SERVE(); break;
        case PS::W_FOR_SERVE: Update_W_FOR_SERVE(); break;
        case PS::R_TO_CATCH: isCPU ? Update_CPU_R_TO_CATCH() : Update_R_TO_CATCH(); break;
        case PS::W_FOR_THROW: isCPU ? Update_CPU_W_FOR_THROW() : Update_W_FOR_THROW(); break;
        case PS::R_TO_THROW: isCPU ? Update_CPU_R_TO_THROW() : Update_R_TO_THROW(); break;
        case PS::W_FOR_CATCH: Update_W_FOR_CATCH(); break;
        default: break;
    }
}

void MGPelota_Player::Update_W_FOR_SERVE() {
    const MGPelota* game = Game();
    // The first serve starts the match clock, so before it the waiting players hold their places;
    // on later serves they may walk.
    if (!game || !game->isTimerStarted) return;
    if (isCPU) GoToIdlePos(3.666f);
    else UpdateMoveInput(WALK_SPEED);
}

void MGPelota_Player::Update_W_FOR_THROW() { UpdateMoveInput(WALK_SPEED); }

void MGPelota_Player::Update_W_FOR_CATCH() {
    if (isCPU) GoToIdlePos(6.666f);
    else UpdateMoveInput(WALK_SPEED);
}

bool MGPelota_Player::TeamMateHoldsBall() const {
    // True from a team mate's catch until that mate leaves THROW. The player asking is left out,
    // so holding the ball oneself does not count.
    if (!myTeam) return false;
    return std::any_of(myTeam->players.begin(), myTeam->players.end(), [this](const auto& p) {
        return p.Get() && p.Get() != this && (p->state == PS::R_TO_THROW || p->state == PS::THROW);
    });
}

// ---- scoring and reactions ----

void MGPelota_Player::AddPts(int pts) {
    if (!myTeam) return;
    // Points belong to the team; score is this player's copy of the team total, not a personal
    // count. The displays are updated before OnPtsDone, so the game reacts to a total that is
    // already in place.
    myTeam->pts += pts;
    score = myTeam->pts;
    SetText(myScoreText.Get(), std::to_string(score));
    // Up to 9 only the units sprite is written and the tens sprite keeps its picture. A total of
    // 12 sets the tens to 12 / 10 = 1 and the units to 12 % 10 = 2.
    if (score > 9) {
        SetSpriteByName(ptsSpriteRenderer_tens.Get(), ptsSprites, score / 10);
        SetSpriteByName(ptsSpriteRenderer_units.Get(), ptsSprites, score % 10);
    } else {
        SetSpriteByName(ptsSpriteRenderer_units.Get(), ptsSprites, score);
    }
    if (MGPelota* game = Game()) game->OnPtsDone(this);
}

// After a point: the win or lose clip, or once the clock has run out (the end plays those) an idle facing
// the ball.
void MGPelota_Player::PlayPointAnimation(const std::string& clip) {
    if (!characterSpriteAnimator.Get()) return;
    const MGPelota* game = Game();
    const MGPelota_Ball* ball = Ball();
    // The idle is started without waiting for its end, so a movement clip can replace it at once.
    // The win or lose clip blocks movement clips until it has finished.
    if (game && game->isTimerEnded) {
        const bool ballRight = ball && transform()->position().x < ball->position().x;
        PlayAnim(ballRight ? anim_idleR : anim_idleL, false);
    } else {
        PlayAnim(clip, true);
    }
}

void MGPelota_Player::PlayWinAnimation() { PlayPointAnimation(anim_win); }

void MGPelota_Player::PlayLoseAnimation() { PlayPointAnimation(anim_lose); }

void MGPelota_Player::Win() {
    // Plays the clip whatever the clock says, unlike PlayWinAnimation, which turns into an idle
    // once the time is up.
    if (characterSpriteAnimator.Get()) PlayAnim(anim_win, true);
}

void MGPelota_Player::Lose() {
    if (characterSpriteAnimator.Get()) PlayAnim(anim_lose, true);
}

// ---- input ----

// On the touch controls the grab button runs and the other buttons are their actions.
void MGPelota_Player::ReadStick(float& x, float& y) const {
    if (MobileMGInput* touch = Minigame::TouchInput()) {
        const eng::Vec2 stick = touch->Stick();
        x = stick.x;
        y = stick.y;
        return;
    }
    const eng::InputPlayer* input = GetInputPlayer();
    x = input ? input->GetAxis("AxisX") : 0.0f;
    y = input ? GetAxisY("AxisY") : 0.0f;
}

bool MGPelota_Player::RunPressed() const { return ActionPressed("Run"); }

bool MGPelota_Player::RunHeld() const {
    if (MobileMGInput* touch = Minigame::TouchInput()) return touch->state().grab == InputState::ButtonState::PRESSING;
    const eng::InputPlayer* input = GetInputPlayer();
    return input && input->GetButton("Run");
}

bool MGPelota_Player::RunReleased() const {
    if (MobileMGInput* touch = Minigame::TouchInput()) return touch->state().grab == InputState::ButtonState::UP;
    const eng::InputPlayer* input = GetInputPlayer();
    return input && input->GetButtonUp("Run");
}

bool MGPelota_Player::ActionPressed(std::string_view action) const {
    // The touch controls have no Run button, so that action is looked up as Grab; other action
    // names pass through unchanged.
    if (MobileMGInput* touch = Minigame::TouchInput())
        return touch->ActionState(action == "Run" ? "Grab" : action) == InputState::ButtonState::DOWN;
    const eng::InputPlayer* input = GetInputPlayer();
    return input && input->GetButtonDown(action);
}

// ---- walking ----

void MGPelota_Player::UpdateMoveInput(float moveSpeed) {
    // The stick steers only while CanMove allows it. Otherwise the clip may carry the player along
    // positive x, towards the goal wall, with the roll checked before the service; if neither flag
    // is set the player stands still.
    if (CanMove()) {
        ReadStick(tAxisX, tAxisY);
        moveVector = eng::Vec3(tAxisX, 0, tAxisY);
    } else if (moveDuringRoll) {
        moveVector = eng::Vec3(0.8666f, 0, 0);
    } else if (moveDuringService) {
        moveVector = eng::Vec3(0.2666f, 0, 0);
    } else {
        moveVector = eng::Vec3();
    }
    const MGPelota* game = Game();
    const eng::Vec3 step = moveVector * eng::Time::Delta() * moveSpeed;
    const eng::Vec3 p = transform()->position();
    if (game) {
        // A step that would leave the walking area ends at the nearest point inside it, so a
        // player pushing diagonally into an edge slides along it instead of stopping.
        if (game->walkingArenaBounds.Contains(p + step)) transform()->SetPosition(p + step * playerSpeedMultiplier);
        else transform()->SetPosition(game->walkingArenaBounds.ClosestPoint(p + step * playerSpeedMultiplier));
    }
    // The animation gets the speed per second, without the frame time, because the thresholds in
    // UpdateMoveAnimation do not depend on the frame rate.
    UpdateMoveAnimation(moveVector * moveSpeed * playerSpeedMultiplier);
}

void MGPelota_Player::UpdateForcedMoveInput(const eng::Vec3& v, float moveSpeed) {
    // The direction comes from the caller and is flattened to the floor, except during a service,
    // when the clip's drift replaces it. The stick is still read, which keeps tAxisX and tAxisY
    // current although they do not steer here. A step out of the walking area is dropped whole,
    // not clamped as in UpdateMoveInput.
    moveVector = moveDuringService ? eng::Vec3(0.2666f, 0, 0) : eng::Vec3(v.x, 0, v.z);
    ReadStick(tAxisX, tAxisY);
    const MGPelota* game = Game();
    const eng::Vec3 next = transform()->position() + moveVector * eng::Time::Delta() * moveSpeed;
    if (game && game->walkingArenaBounds.Contains(next)) transform()->SetPosition(next);
    UpdateMoveAnimation(moveVector * moveSpeed);
}

void MGPelota_Player::UpdateAIMoveInput(const eng::Vec3& v, float moveSpeed) {
    // A CPU player stays put until the win or lose clip is over; moving on would slide the figure
    // across the court during it.
    if (IsPlaying(anim_win) || IsPlaying(anim_lose)) return;
    moveVector = moveDuringService ? eng::Vec3(0.2666f, 0, 0) : eng::Vec3(v.x, 0, v.z);
    const MGPelota* game = Game();
    const eng::Vec3 next = transform()->position() + moveVector * eng::Time::Delta() * moveSpeed;
    if (game && game->walkingArenaBounds.Contains(next)) transform()->SetPosition(next);
    UpdateMoveAnimation(moveVector * moveSpeed);
}

bool MGPelota_Player::CanMove() const {
    // Refuses movement without a body animator, after a clip's stopMovement event, and during any
    // of the listed clips. Idle, walking and running clips are not in the list, so they leave the
    // stick in control.
    if (!characterSpriteAnimator.Get() || isAnimationStoppingMovement) return false;
    for (const std::string* clip :
         {&anim_service, &anim_shot, &anim_shotFloor, &anim_grabHigh, &anim_grabLow, &anim_win, &anim_lose})
        if (IsPlaying(*clip)) return false;
    return true;
}

void MGPelota_Player::UpdateMoveAnimation(const eng::Vec3& v) {
    if (!characterSpriteAnimator.Get()) return;
    // The length picks idle, walk or run, and x picks the side: (-3, 0, 4) has length 5 and x
    // below -0.333, so it walks left, while (0, 0, 6) runs right. Movement almost straight along z
    // therefore faces right.
    const float s = v.Length();
    const bool left = v.x < -0.333f;
    if (s < 0.0666f) PlayMovementAnim(left ? anim_idleL : anim_idleR);
    else if (s > 5.666f) PlayMovementAnim(left ? anim_runL : anim_runR);
    else PlayMovementAnim(left ? anim_walkL : anim_walkR);
}

// ---- clips ----

bool MGPelota_Player::IsPlaying(std::string_view clip) const {
    const eng::SpriteAnimator* body = characterSpriteAnimator.Get();
    return body && body->IsPlaying(clip);
}

void MGPelota_Player::PlayMovementAnim(std::string_view animName) {
    // Called every frame, so a clip that is already running is left alone; restarting it would
    // hold it on its first frame. A clip started with waitForEnd also keeps its place until
    // AnimationCompletedDelegate releases it.
    if (IsPlaying(animName) || waitForAnimation) return;
    for (eng::SpriteAnimator* a : Layers()) {
        a->Stop();
        a->Play(animName);
    }
}

void MGPelota_Player::PlayAnim(std::string_view animName, bool waitForEnd) {
    if (IsPlaying(animName)) return;
    isAnimationStoppingMovement = false;
    // Disarmed while the layers switch clips, so a completion raised during the switch is not
    // taken for the end of the new clip. It is armed again below only if the caller wants the end
    // handled.
    _completionArmed = false;
    for (eng::SpriteAnimator* a : Layers()) {
        a->Stop();
        a->Play(animName);
    }
    waitForAnimation = waitForEnd;
    _completionArmed = waitForEnd;
}

void MGPelota_Player::HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frameNo) {
    // The frame number indexes the clip's frames directly, so a missing clip or a number out of
    // range is turned away first.
    if (!clip || frameNo < 0 || frameNo >= clip->frameCount()) return;
    const eng::ClipFrame& frame = clip->frames[static_cast<std::size_t>(frameNo)];
    (void)animator;
    eng::Log::Info("MGPelota_Player event " + frame.eventText, this);
    // The ball leaves the hand when the clip reaches its shot frame, not when the button is
    // released, which ties the throw to the picture.
    if (frame.eventText == "shot") {
        OnShotEvent();
    } else if (frame.eventText == "stopMovement") {
        isAnimationStoppingMovement = true;
        moveDuringRoll = false;
    } else if (frame.eventText == "moveService") {
        // One number sets both flags: 1 starts the service drift, 2 the roll drift, and any other
        // value stops both. They are never both set by this event.
        moveDuringService = frame.eventInt == 1;
        moveDuringRoll = frame.eventInt == 2;
    } else if (frame.eventText == "canGrab") {
        canGrab = frame.eventInt == 1;
    }
}

void MGPelota_Player::AnimationCompletedDelegate(eng::SpriteAnimator*, const eng::SpriteClip* clip) {
    const std::string name = clip ? clip->name : std::string();
    eng::Log::Info("Animation ended: " + name, this);
    if (name == anim_grabHigh || name == anim_grabLow) {
        isCatchAnimationStarted = false;
        canGrab = false;
        // If the state has moved on from R_TO_CATCH by the end of a grab clip, the player goes to
        // the loading pose. A player still in R_TO_CATCH falls through to the idle and can run and
        // try again.
        if (state != PS::R_TO_CATCH) {
            PlayAnim(anim_load, false);
            return;
        }
    }
    // Cleared here as well as in PlayAnim, because PlayAnim returns early when the idle is already
    // playing and would then leave movement clips blocked.
    waitForAnimation = false;
    PlayAnim(anim_idleR, false);
    isAnimationStoppingMovement = false;
}

// The comma expression lets a static initialiser make the registration call and then yield true. A
// new state needs an entry here to be known by name.
static const bool kEnums =
    (eng::RegisterEnum<PS>("MGPelota_Player.PelotaPlayerState", {{"SERVE", PS::SERVE},
                                                                 {"W_FOR_SERVE", PS::W_FOR_SERVE},
                                                                 {"R_TO_CATCH", PS::R_TO_CATCH},
                                                                 {"CATCH", PS::CATCH},
                                                                 {"W_FOR_THROW", PS::W_FOR_THROW},
                                                                 {"R_TO_THROW", PS::R_TO_THROW},
                                                                 {"THROW", PS::THROW},
                                                                 {"W_FOR_CATCH", PS::W_FOR_CATCH},
                                                                 {"PTS_MADE", PS::PTS_MADE}}),
     true);

static const auto kReg = eng::Register<MGPelota_Player, MGPlayer>("MGPelota_Player")
                             .Field("state", &MGPelota_Player::state)
                             .Field("myBall", &MGPelota_Player::myBall)
                             .Field("selector", &MGPelota_Player::selector)
                             .Field("timeToServe", &MGPelota_Player::timeToServe)
                             .Field("serveTimerText", &MGPelota_Player::serveTimerText)
                             .Field("crossSight", &MGPelota_Player::crossSight)
                             .Field("myScoreText", &MGPelota_Player::myScoreText)
                             .Field("serveHint", &MGPelota_Player::serveHint)
                             .Field("PowerBarContainer", &MGPelota_Player::PowerBarContainer)
                             .Field("powerBarScaler", &MGPelota_Player::powerBarScaler)
                             .Field("powerBarSprite", &MGPelota_Player::powerBarSprite)
                             .Field("ptsSprites", &MGPelota_Player::ptsSprites)
                             .Field("trajectoryLine", &MGPelota_Player::trajectoryLine)
                             .Field("trajectoryVerts", &MGPelota_Player::trajectoryVerts)
                             .Field("drawLineEveryStep", &MGPelota_Player::drawLineEveryStep)
                             .Method("SyncServeIcon", &MGPelota_Player::SyncServeIcon);

}  // namespace zot
