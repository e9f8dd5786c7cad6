// The computer's wall-ball player: charged throws only, aimed with a random drift drawn when it serves or
// catches and let go after a charge that grows with the distance to the predicted impact; waiting, the
// pair spreads over the two halves of the court; receiving, it runs to the predicted bounce that falls in
// its own half and grabs the ball within its reach.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "game/minigames/wallball/MGPelota.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_BouncePos.h"
#include "game/minigames/wallball/MGPelota_Player.h"

namespace zot {

using PS = MGPelota_Player::PelotaPlayerState;
using TT = MGPelota_Player::ThrowType;

namespace {
// Returns a zero vector when the points are closer than 1e-5, so a walker already on its target
// gets no direction instead of a division by a near-zero length.
eng::Vec3 Towards(const eng::Vec3& from, const eng::Vec3& to) {
    const eng::Vec3 d = to - from;
    return d.Length() < 1e-5f ? eng::Vec3() : d.Normalized();
}
}  // namespace

// The drawn power divides the drift, so a stronger draw aims tighter: with a spread of 0.6 and a
// draw of 2, x stays within 0.3 either way and y between -0.1 and 0.5. The same power later scales
// the charge at which the serve or throw is let go.
void MGPelota_Player::AIRandomDraw(float maxPower, float spread) {
    const float r = eng::Random::Float(0.999f, maxPower);
    AI_randPower = r;
    AI_randDir.x = eng::Random::Float(-spread / r, spread / r);
    AI_randDir.y = eng::Random::Float(-0.1f, 1 / r);
}

// True when the team's first player is a person, whichever member asks; an unset or empty team
// gives false.
bool MGPelota_Player::isCompanionCPU() const {
    const MGPelota_Player* first = myTeam && !myTeam->players.empty() ? myTeam->players.front().Get() : nullptr;
    return first && !first->isCPU;
}

// Starts from the player's own position, so y and z are kept and just x is chosen. Beside a person
// it takes the opposite side of x = 0: in a court 40 wide, w is 20 and a person at x = 5 sends it
// to about -15.3. In a pair of computer players the first goes to about -5.5 and the other to 5.5.
eng::Vec3 MGPelota_Player::myCpuIdlePos() const {
    eng::Vec3 spot = transform()->position();
    const MGPelota* game = Game();
    if (!game || !myTeam || myTeam->players.empty()) return spot;
    const float w = game->arenaBounds.size().x / 2;
    const MGPelota_Player* first = myTeam->players.front().Get();
    if (isCompanionCPU())
        spot.x = first && first->transform()->position().x > 0 ? -w * companionDistanceMultiplier
                                                               : w * companionDistanceMultiplier;
    else spot.x = first == this ? -w / 3.666f : w / 3.666f;
    return spot;
}

void MGPelota_Player::GoToIdlePos(float speed) {
    const eng::Vec3 spot = myCpuIdlePos(), p = transform()->position();
    // The 2.666 margin lets the player come to rest; aiming for the exact spot would make it
    // overshoot and turn back repeatedly.
    if ((spot - p).Length() > 2.666f) UpdateAIMoveInput(Towards(p, spot), speed);
    else UpdateAIMoveInput({}, 1);
}

void MGPelota_Player::Update_CPU_W_FOR_THROW() { GoToIdlePos(3.666f); }

void MGPelota_Player::Update_CPU_SERVE() {
    MGPelota_Ball* ball = myBall.Get();
    MGPelota* game = Game();
    if (!ball || !game) return;
    const eng::Vec3 p = transform()->position();
    if (!isChargingShoot())
        UpdateAIMoveInput(Towards(p, {game->arenaBounds.center.x, p.y, game->arenaBounds.center.z}), 6.333f);
    const float ct = chargeTime() + 1.666f * eng::Time::Delta();
    SetChargeTime(ct);
    UpdateAimInput();
    // The lift shrinks as the charge grows: 1 / 1.333 = 0.75 at no charge, about 0.55 at a charge
    // of 1.
    PreviewCharge(ChargedImpulse(0) + eng::Vec3(0, 1, 0) / (0.5f * ct + 1.333f));
    // A drawn power of 1.5 puts the limit at 0.999, reached after about 0.6 s because the serve
    // charges at 1.666 per second.
    if (ct > 0.666f * AI_randPower) {
        SetChargingShoot(false);
        PlayShotAnim(anim_service, true);
        OnServe_Done();
    }
}

void MGPelota_Player::Update_CPU_R_TO_THROW() {
    MGPelota_Ball* ball = myBall.Get();
    MGPelota* game = Game();
    if (!ball || !game || !isChargingShoot()) return;
    const eng::Vec3 p = transform()->position();
    UpdateAIMoveInput(Towards(p, {game->arenaBounds.center.x, p.y, game->arenaBounds.center.z}), 3.666f);
    UpdateLoadClip();
    SetChargeTime(chargeTime() + eng::Time::Delta());
    UpdateAimInput();
    PreviewCharge(ChargedImpulse(0) + eng::Vec3(0, 1, 0) / (0.5f * chargeTime() + 1.333f));
    const eng::ToolkitSprite* sight = crossSight.Get();
    // Measured after the preview, which handles the sight. At distance 30 and power 1.5 the throw
    // goes at (0.3 + 0.333) * 1.5, about 0.95 s; with no sight the distance counts as zero.
    const float D = sight ? (sight->transform()->position() - transform()->position()).Length() : 0.0f;
    if (chargeTime() > (D / 100 + 0.333f) * AI_randPower) {
        SetChargingShoot(false);
        PlayShotAnim(anim_shot, true);
    }
}

void MGPelota_Player::Update_CPU_R_TO_CATCH() {
    friendCatch = TeamMateHoldsBall();
    if (friendCatch) {
        GoToIdlePos(4.666f);
        return;
    }
    MGPelota_Ball* ball = Ball();
    if (!ball || !ball->gameObject()->activeInHierarchy()) return;
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 idle = myCpuIdlePos();
    // The sign of the idle spot's x decides which half is its own; a point exactly at x = 0 does
    // not count as the other half.
    const auto otherHalf = [&idle](float x) { return (idle.x < 0 && x > 0) || (idle.x > 0 && x < 0); };
    bool move = true;
    eng::Vec3 target = p;  // no bounce predicted for it yet: it waits where it is
    const eng::Transform* second = bouncePosToFollow.Get();
    const MGPelota_BouncePos* firstBounce = ball->firstBounceOnGround.Get();
    if (ball->bounceCounter > 1) {
        target = ball->position();
    } else if (isCompanionCPU() || !firstBounce || (second && !otherHalf(second->position().x))) {
        // Beside a person it follows the second bounce into either half; in a computer pair the
        // halves divide the work.
        if (second) target = second->position();
    } else if (otherHalf(firstBounce->transform()->position().x)) {
        target = idle;
        if ((idle - p).Length() < 0.666f) {
            UpdateAIMoveInput({}, 1);
            // Skips the walk below, which would otherwise override the stop with a full-speed
            // step.
            move = false;
        }
    } else {
        target = firstBounce->transform()->position();
    }
    if (move) UpdateAIMoveInput(Towards(p, target), 8.333f);

    const float distance = (ball->position() - transform()->position()).Length();
    if (!isCatchAnimationStarted) {
        if (ball->canBeTaken && distance < cpuStartGrabRange && throwType == TT::CHARGED) {
            // Cleared as the grab clip starts, so the catch below has to wait until the flag is
            // raised again, and the ball must then be within the shorter end range.
            canGrab = false;
            isCatchAnimationStarted = true;
            PlayAnim(ball->position().y > HIGH_BALL_Y ? anim_grabHigh : anim_grabLow, true);
        }
    } else if (canGrab && ball->canBeTaken && distance < cpuEndGrabRange) {
        handSpherecastHits.clear();
        eng::Physics::OverlapSphere(handSpherecastHits, transform()->position(), cpuEndGrabRange);
        if (!handSpherecastHits.empty()) CatchBall(ball, throwType);
    }
}

}  // namespace zot
