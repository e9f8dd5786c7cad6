// The wall-ball player's hands: the person's serve with its countdown, the three catches, holding the
// ball while drawn to the court's middle, charging and aiming with the live preview, the power bar, and
// the impulse of each kind of throw, given to the ball on the throw clip's "shot" event.
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/minigames/wallball/MGPelota.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_Player.h"
#include "game/ui/prompts/MGButtonHint.h"

namespace zot {

using PS = MGPelota_Player::PelotaPlayerState;
using TT = MGPelota_Player::ThrowType;

namespace {
// Shared by the preview, the quick throws and the release, so the ball leaves from the very spot
// where it was last shown.
constexpr eng::Vec3 kHandOffset{0, 0, 1};  // where the ball sits while held

// The marker is looked up by name on each call. With no object of that name, the sight stays where
// it was.
void PlaceOnFirstImpact(eng::ToolkitSprite* sight) {
    if (!sight) return;
    if (eng::GameObject* marker = eng::World::FindByName("BouncePoint3"))
        sight->transform()->SetPosition(marker->transform()->position());
}
}  // namespace

// The direction runs from the player to the hidden aim sprite, and charge scales only that part;
// `up` is added afterwards, so it does not grow with charge. With startChargePower 10, chargeTime
// 2 and the aim point straight along +x, the result is (12, up, 0). When the sprite is missing or
// sits on the player, the direction is zero and only the lift remains, which avoids normalizing a
// zero vector.
eng::Vec3 MGPelota_Player::ChargedImpulse(float up) const {
    const eng::ToolkitSprite* aim = invisibleCrossSight.Get();
    const eng::Vec3 to = aim ? aim->transform()->position() - transform()->position() : eng::Vec3();
    const eng::Vec3 d = to.Length() < 1e-5f ? eng::Vec3() : to.Normalized();
    return d * (startChargePower + chargeTime()) + eng::Vec3(0, up, 0);
}

// Runs as three cases: waiting with the countdown, released after charging, and still charging.
// The first two can end in a serve at once; the third does so when the charge passes its limit.
void MGPelota_Player::Update_SERVE() {
    MGPelota_Ball* ball = myBall.Get();
    if (!ball) return;
    MGPelota* game = Game();
    const float dt = eng::Time::Delta();
    bool serve = false;
    if (!isChargingShoot()) {
        // The ball stays in myBall until the clip's event, so this method still gets past the ball
        // check while the serve clip plays. Without this return, an expired countdown would start
        // the serve again on the next frame.
        if (IsPlaying(anim_service)) return;
        if (eng::TextMesh* label = serveTimerText.Get()) label->SetEnabled(true);
        serveTimer = eng::Mathf::Clamp(serveTimer - dt, 0.0f, timeToServe);
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(serveTimer));
        SetText(serveTimerText.Get(), text);
        if (serveTimer <= 0) {
            SetChargeTime(0);  // the serve made for a player who waited gets no charge
            serve = true;
        } else if (RunPressed()) {
            SetChargingShoot(true);
            PlayAnim(anim_idleL, true);
        } else {
            // Waiting players may walk only once isTimerStarted is set, which OnServe_Done and
            // OnShotEvent do.
            if (game && game->isTimerStarted) UpdateMoveInput(WALK_SPEED);
            return;
        }
        if (MGButtonHint* hint = serveHint.Get()) hint->gameObject()->SetActive(false);
    } else if (RunReleased() && !IsPlaying(anim_service)) {
        serve = true;
    } else if (RunHeld()) {
        // Serve charge grows at 1.666 per second, against 1 per second for a caught ball, so a
        // maxChargeTime of 3 is reached in about 1.8 seconds.
        SetChargeTime(chargeTime() + 1.666f * dt);
        UpdateServeAimInput();
        // The aim point climbs while the button is held, so a longer charge also means a steeper
        // throw.
        if (eng::ToolkitSprite* aim = invisibleCrossSight.Get())
            aim->transform()->SetPosition(aim->transform()->position() + eng::Vec3(0, 3.333f * dt, 0));
        // Must stay the same expression as the CHARGED case of OnShotEvent, or the drawn path and
        // the real flight part ways.
        PreviewCharge(ChargedImpulse(aimCurve + 0.5f));
        serve = chargeTime() > maxChargeTime;
    }
    if (!serve) return;
    // Cleared before the clip starts, so the next frame takes the waiting branch and stops at its
    // check for the serve clip.
    SetChargingShoot(false);
    PlayShotAnim(anim_service, true);
    OnServe_Done();
}

// Called as the serve clip starts, so the match timer runs before the ball has left the hand.
// OnShotEvent repeats both steps for throws that do not come through here.
void MGPelota_Player::OnServe_Done() {
    if (MGPelota* game = Game()) game->isTimerStarted = true;
    if (eng::TextMesh* label = serveTimerText.Get()) label->SetEnabled(false);
}

void MGPelota_Player::MoveAimPoint(float x, float y) {
    aimVector = eng::Vec3(0, aimVector.y >= 0 ? y / 4 : y, x * -3.333f);
    aimCurve = 0;
    if (eng::ToolkitSprite* aim = invisibleCrossSight.Get())
        aim->transform()->SetPosition(aim->transform()->position() + aimVector * 6.666f * eng::Time::Delta());
    ClampCrossSightPosition();
}

void MGPelota_Player::UpdateServeAimInput() {
    float x = 0, y = 0;
    ReadStick(x, y);
    MoveAimPoint(x, y);
}

// A CPU player steers with AI_randDir in place of the stick; after that both go through the same
// movement and clamping.
void MGPelota_Player::UpdateAimInput() {
    float x = 0, y = 0;
    if (isCPU) {
        x = AI_randDir.x;
        y = AI_randDir.y;
    } else {
        ReadStick(x, y);
    }
    MoveAimPoint(x, y);
}

// The trajectory is drawn before the sight is placed, so the sight reads the marker after that
// call has run.
void MGPelota_Player::PreviewCharge(const eng::Vec3& impulse) {
    if (MGPelota_Ball* ball = myBall.Get()) ball->transform()->SetPosition(transform()->position() + kHandOffset);
    DrawTrajectory(impulse, 3);
    PlaceOnFirstImpact(crossSight.Get());
}

void MGPelota_Player::ClampCrossSightPosition() {
    eng::ToolkitSprite* aim = invisibleCrossSight.Get();
    const MGPelota* game = Game();
    if (!aim || !game) return;
    eng::Vec3 p = aim->transform()->position();
    // Only z is limited, to one unit inside each side: bounds from -5 to 5 allow -4 to 4. Height
    // and x stay free.
    p.z = eng::Mathf::Clamp(p.z, game->arenaBounds.min().z + 1, game->arenaBounds.max().z - 1);
    aim->transform()->SetPosition(p);
}

// Returns the first takeable ball in the order the overlap reports, not the nearest one.
MGPelota_Ball* MGPelota_Player::FindCatchableBall(float radius) {
    handSpherecastHits.clear();
    eng::Physics::OverlapSphere(handSpherecastHits, transform()->position(), radius);
    for (eng::Collider* c : handSpherecastHits) {
        // A collider may sit on a child object, so the ball component is sought on the object that
        // owns the rigid body.
        eng::GameObject* owner = c->attachedBody() ? c->attachedBody()->gameObject() : c->gameObject();
        MGPelota_Ball* ball = owner->GetComponent<MGPelota_Ball>();
        if (ball && ball->canBeTaken) return ball;
    }
    return nullptr;
}

// Expects a non-null ball. It is stopped and switched off here, and OnShotEvent switches it on
// again at the hand. The charging flag has to be set, because the CHARGED case of
// Update_R_TO_THROW ignores the button without it.
void MGPelota_Player::CatchBall(MGPelota_Ball* ball, ThrowType kind) {
    if (auto* body = ball->GetComponent<eng::RigidBody>()) body->SetVelocity({});
    ball->gameObject()->SetActive(false);
    myBall = ball;
    SetChargingShoot(true);
    SetChargeTime(0);
    SetActive(crossSight.Get(), true);
    throwType = kind;
    SetState(PS::R_TO_THROW);
}

// Walking goes on in any case, but a team mate holding the ball blocks catching. Once the grab
// clip has started, only a charged catch is possible, and only while canGrab is set; the quick
// catches are skipped.
void MGPelota_Player::Update_R_TO_CATCH() {
    UpdateMoveInput(WALK_SPEED);
    friendCatch = TeamMateHoldsBall();
    if (friendCatch) return;
    if (isCatchAnimationStarted) {
        if (canGrab)
            if (MGPelota_Ball* ball = FindCatchableBall(CATCH_RADIUS)) CatchBall(ball, TT::CHARGED);
        return;
    }
    if (RunPressed()) {
        throwType = TT::CHARGED;
        canGrab = false;
        isCatchAnimationStarted = true;
        const MGPelota_Ball* ball = Ball();
        PlayAnim(ball && ball->position().y > HIGH_BALL_Y ? anim_grabHigh : anim_grabLow, true);
    }
    bool caught = false;
    if (ActionPressed("Attack0"))
        if (MGPelota_Ball* ball = FindCatchableBall(CATCH_RADIUS)) {
            CatchBall(ball, TT::QUICK_LINEAR);
            caught = true;
        }
    // A linear catch wins when both buttons are pressed in one frame, and `caught` keeps its throw
    // kind from being overwritten. If Attack0 found no ball, this attempt still runs.
    if (!caught && (ActionPressed("Attack1") || ActionPressed("Block")))
        if (MGPelota_Ball* ball = FindCatchableBall(CATCH_RADIUS)) CatchBall(ball, TT::QUICK_CURVED);
}

// Grab and shot clips are left to finish. Only when none of the six clips plays does loading
// begin, and from then on the moving or static variant follows moveVector: a length of 0.1 picks
// the static one.
void MGPelota_Player::UpdateLoadClip() {
    bool busy = false;
    for (const std::string* clip :
         {&anim_grabLow, &anim_grabHigh, &anim_load, &anim_loadStatic, &anim_shot, &anim_shotFloor})
        busy = busy || IsPlaying(*clip);
    if (!busy) PlayAnim(anim_load, true);
    else if (IsPlaying(anim_load) || IsPlaying(anim_loadStatic))
        PlayAnim(moveVector.Length() > 0.2f ? anim_load : anim_loadStatic, true);
}

void MGPelota_Player::Update_R_TO_THROW() {
    const MGPelota* game = Game();
    if (game) {
        const eng::Vec3 p = transform()->position();
        // The target takes the player's own height, so the pull towards the middle stays
        // horizontal.
        const eng::Vec3 centre(game->arenaBounds.center.x, p.y, game->arenaBounds.center.z);
        UpdateForcedMoveInput((centre - p).Normalized(), 2.666f);
    }
    UpdateLoadClip();
    MGPelota_Ball* ball = myBall.Get();
    if (!ball) return;
    const float dt = eng::Time::Delta();
    switch (throwType) {
        case TT::CHARGED:
            // The flag makes the release count once: after it is cleared, neither branch runs
            // again while the shot clip plays.
            if (RunReleased() && isChargingShoot()) {
                SetChargingShoot(false);
                PlayShotAnim(anim_shot, true);
            } else if (RunHeld() && isChargingShoot()) {
                SetChargeTime(chargeTime() + dt);
                UpdateAimInput();
                if (eng::ToolkitSprite* aim = invisibleCrossSight.Get())
                    aim->transform()->SetPosition(aim->transform()->position() + eng::Vec3(0, 3.333f * dt, 0));
                PreviewCharge(ChargedImpulse(aimCurve + 0.5f));
                // Checked after the preview, because without an animator PlayShotAnim throws at
                // once and hides the trajectory line, which a later preview would draw again.
                if (chargeTime() > maxChargeTime) {
                    SetChargingShoot(false);
                    PlayShotAnim(anim_shot, true);
                }
            }
            break;
        case TT::QUICK_LINEAR:
        case TT::QUICK_CURVED:
            // Quick throws get a fixed charge, set before PlayShotAnim because the throw may
            // happen inside that call. With maxChargeTime 4.666, the linear throw gets 1 and the
            // curved one about 0.7.
            SetChargeTime(maxChargeTime / (throwType == TT::QUICK_LINEAR ? 4.666f : 6.666f));
            ball->transform()->SetPosition(transform()->position() + kHandOffset);
            SetChargingShoot(false);
            PlayShotAnim(anim_shotFloor, true);
            break;
        default: break;
    }
}

// With no animator there is no clip to raise the event, so the ball is thrown immediately. Callers
// must therefore have charge and aim ready beforehand.
void MGPelota_Player::PlayShotAnim(std::string_view animName, bool waitForEnd) {
    if (!characterSpriteAnimator.Get()) OnShotEvent();
    else PlayAnim(animName, waitForEnd);
}

// A second event for the same throw does nothing, since myBall is emptied after the first. The
// impulse is worked out before charge and aim point are reset, because it reads both.
void MGPelota_Player::OnShotEvent() {
    MGPelota_Ball* ball = myBall.Get();
    if (!ball) return;
    SetChargingShoot(false);
    ball->transform()->SetPosition(transform()->position() + kHandOffset);
    ball->gameObject()->SetActive(true);
    eng::Vec3 impulse;
    switch (throwType) {
        case TT::QUICK_LINEAR: {
            // A charge of 1 gives a forward push between 6.666 and 7.666.
            const float k = chargeTime() * eng::Random::Float(5.666f, 6.666f) + 1;
            impulse = eng::Vec3(k, 0.4666f, 0);
            break;
        }
        case TT::QUICK_CURVED: impulse = CalculateQuickCurvedDirection(); break;
        case TT::CHARGED: impulse = ChargedImpulse(aimCurve + 0.5f); break;
        case TT::WALL_JUMP: break;
    }
    ball->Throw(this, impulse, true);
    myBall = nullptr;
    SetChargeTime(0);
    SetActive(crossSight.Get(), false);
    if (eng::ToolkitSprite* sight = crossSight.Get()) sight->transform()->SetPosition(crossSight_StartPos);
    if (eng::ToolkitSprite* aim = invisibleCrossSight.Get()) aim->transform()->SetPosition(crossSight_StartPos);
    if (eng::LineRenderer* line = trajectoryLine.Get()) line->SetEnabled(false);
    if (MGPelota* game = Game()) game->isTimerStarted = true;
    if (eng::TextMesh* label = serveTimerText.Get()) label->SetEnabled(false);
    AudioManager::PlayOneShot("event:/Minigames/Pelota/BallRelease");
}

// Picks the opponent with the lowest x, the later one in the list on a tie, and bends the ball in
// z away from that player's half. If the thrower already stands in the other half, the drift is
// zero. With target and thrower both above the centre and the thrower at x = 3, the drift is
// -0.666. A missing opponent counts as one in the low half.
eng::Vec3 MGPelota_Player::CalculateQuickCurvedDirection() const {
    const MGPelota_Player* target = nullptr;
    if (opponentTeam)
        for (auto& ref : opponentTeam->players)
            if (const MGPelota_Player* p = ref.Get())
                if (!target || p->transform()->position().x <= target->transform()->position().x) target = p;
    const MGPelota* game = Game();
    const float c = game ? game->walkingArenaBounds.center.z : 0.0f;
    const eng::Vec3 p = transform()->position();
    float s = 0;
    if (target && target->transform()->position().z > c) {
        if (p.z > c) s = p.x > 0 ? -0.666f : -0.333f;
    } else {
        if (p.z < c) s = p.z > 0 ? 0.666f : 0.333f;
    }
    return eng::Vec3(chargeTime() + 1.999f, 0.76666f, s);
}

// Scale and colour return to the low-charge look whether the bar is being shown or hidden.
void MGPelota_Player::EnablePowerBar(bool e) {
    if (eng::GameObject* scaler = powerBarScaler.Get()) scaler->transform()->SetLocalScale({1, 0.1f, 1});
    if (eng::ToolkitSprite* bar = powerBarSprite.Get()) bar->SetColor({0, 1, 0, 1});
    SetActive(PowerBarContainer.Get(), e);
}

// Works out to charge divided by maximum, so 1 of 4 gives 0.25. A maximum of zero or less yields 0
// and avoids the division.
float MGPelota_Player::ChargeMultiplier() const {
    return maxChargeTime > 0 ? eng::Mathf::Clamp01(1 - (maxChargeTime - chargeTime()) / maxChargeTime) : 0.0f;
}

// The bar grows and shifts from green to red together: a fraction of 0.25 gives height 0.25 and
// colour (0.25, 0.75, 0).
void MGPelota_Player::OnChargeTimeChanged() {
    const float f = ChargeMultiplier();
    if (eng::GameObject* scaler = powerBarScaler.Get()) scaler->transform()->SetLocalScale({1, f, 1});
    if (eng::ToolkitSprite* bar = powerBarSprite.Get()) bar->SetColor({f, 1 - f, 0, 1});
}

}  // namespace zot
