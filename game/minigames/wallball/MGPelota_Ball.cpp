/*
 * Runs a rally from the ball's physics contacts and reports points through the players' AddPts.
 * Throw clears the rally state, moves the players to their next states and applies the impulse;
 * from then on contacts drive everything. OnContact judges the first contact against the goal
 * wall's band and then counts ground contacts, while leaving a contact starts a new flight
 * prediction whose ground markers steer the receivers and the arrow. validFirstBounce, canBeTaken
 * and bounceCounter together hold the stage of the rally.
 */
#include "game/minigames/wallball/MGPelota_Ball.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/wallball/MGPelota.h"
#include "game/minigames/wallball/MGPelota_BouncePos.h"
#include "game/minigames/wallball/MGPelota_Player.h"
#include "game/minigames/wallball/MGPelota_Presentation.h"

namespace zot {

using PS = MGPelota_Player::PelotaPlayerState;

namespace {
bool MinigamePaused() {
    const Minigame* m = Minigame::currentMinigame.Get();
    return m && m->IsPaused();
}
}  // namespace

void MGPelota_Ball::Awake() { instance = this; }

void MGPelota_Ball::Start() {
    myRigidbody = GetComponent<eng::RigidBody>();
    eng::Shader::SetGlobalFloat("_Pelota_Wave", 0.0f);
}

void MGPelota_Ball::OnDisable() {
    // The wave is a global shader value rather than part of this object, so it is put back to rest
    // here in case WallFrontCR has not reached its own reset.
    eng::Shader::SetGlobalFloat("_Pelota_Wave", 0.0f);
    if (MGPelota_BounceArrow* arrow = bounceArrow.Get()) arrow->Show(false);
}

void MGPelota_Ball::OnDestroy() {
    // Clears the shared pointer only while it still names this ball, so a newer ball that took it
    // over in Awake stays registered.
    if (instance.Get() == this) instance = nullptr;
}

eng::Vec3 MGPelota_Ball::position() const { return transform()->position(); }

float MGPelota_Ball::Mass() const {
    const eng::RigidBody* body = myRigidbody.Get() ? myRigidbody.Get() : GetComponent<eng::RigidBody>();
    return body ? body->mass() : 1.0f;
}

void MGPelota_Ball::Update() {
    if (MinigamePaused()) return;
    const eng::Vec3 p = position();
    eng::Shader::SetGlobalVector("_Pelota_MyBubblePos", eng::Vec4(p.x, p.y, p.z, 0.0f));
    const auto cpu = [this](std::size_t i) {
        return i < receivers.size() && receivers[i].Get() && receivers[i]->isCPU;
    };
    // The arrow shows between the valid wall hit and the first ground contact, and only if the
    // prediction found a ground impact. A missing receiver counts as not CPU, so two CPU receivers
    // are needed to suppress it.
    const bool show = validFirstBounce && canBeTaken && thrower.Get() && firstBounceOnGround.Get() &&
                      !isFirstBounceOnGroundDone && !(cpu(0) && cpu(1));
    if (MGPelota_BounceArrow* arrow = bounceArrow.Get()) arrow->Show(show);
}

void MGPelota_Ball::Throw(MGPelota_Player* player, const eng::Vec3& force, bool changeReceiverState) {
    // The rally flags are cleared before the impulse, so the next contact is judged as the throw's
    // first. With changeReceiverState false, the receivers list and the receivers' states stay as
    // they were.
    thrower = player;
    validFirstBounce = false;
    canBeTaken = false;
    bounceCounter = 0;
    if (player && changeReceiverState && player->opponentTeam) receivers = player->opponentTeam->players;
    if (player && player->myTeam) {
        const auto mates = player->myTeam->players;
        for (auto& p : mates)
            if (p.Get()) p->SetState(PS::W_FOR_CATCH);
    }
    if (changeReceiverState) {
        const auto list = receivers;
        for (auto& p : list)
            if (p.Get()) p->SetState(PS::R_TO_CATCH);
    }
    if (!myRigidbody.Get()) myRigidbody = GetComponent<eng::RigidBody>();
    if (eng::RigidBody* body = myRigidbody.Get()) body->AddForce(force, eng::ForceMode::Impulse);
    AudioManager::PlayOneShot("event:/Minigames/Pelota/BallRelease", gameObject());
}

void MGPelota_Ball::OnCollisionEnter(const eng::Collision& c) {
    const float v = c.relativeVelocity.Length();
    const eng::Vec3 point = c.contacts.empty() ? position() : c.contacts.front().point;
    OnContact(c.collider, v, point);
}

// Ends the rally against the thrower. canBeTaken is set while validFirstBounce stays false, so
// later contacts skip the judging and are not counted; the 6 also puts the counter past the limit
// of 2 at which CheckBounceOnCollisionExit stops predicting. AddPts credits the whole team, so
// calling it on the first receiver is enough.
void MGPelota_Ball::Fault(eng::Collider* other) {
    bounceCounter = 6;
    canBeTaken = true;
    eng::Log::Info("Colliding with " + (other ? other->gameObject()->name() : std::string("nothing")), this);
    if (MGPelota_Player* r = receivers.empty() ? nullptr : receivers.front().Get()) r->AddPts(1);
}

void MGPelota_Ball::OnContact(eng::Collider* other, float speed, const eng::Vec3& point) {
    if (const MGPelota* game = MGPelota::instance.Get(); game && game->isEnded) return;
    if (other && other->gameObject()->name() == "WallFront") StartRoutine(WallFrontCR());
    bool soundDue = false;
    if (speed > 0.1f) {
        if (eng::ParticleSystem* ps = bouncePS.Get()) {
            ps->transform()->SetPosition(point);
            ps->Emit(static_cast<int>(speed * 10.0f));
        }
        soundDue = true;
    }
    const bool isGround = other && other == groundCollider.Get();
    bool counting = true;
    if (!validFirstBounce) {
        if (!canBeTaken) {
            const float y = position().y;
            // The height tested is the ball's own position, not the contact point, and both limits
            // are excluded: with 1 and 9, a hit at 8.9 is valid and one at exactly 9 is a fault.
            if (other && other == goalCollider.Get() && y > goalWallMinY && y < goalWallMaxY) {
                validFirstBounce = true;
                canBeTaken = true;
                isFirstBounceOnGroundDone = false;
            } else if (other && other == goalCollider.Get()) {
                Fault(other);
                eng::AudioInstance hit = AudioManager::PlayEvent("event:/Minigames/Pelota/BallMatrress", position());
                hit.SetParameter("PelotaBallIntensity", speed / INTENSITY_SPEED);
                hit.Release();
                if (eng::ToolkitSprite* mark = matressMark.Get()) {
                    if (auto* follow = mark->GetComponent<Follow_PerspectiveToOrthographic>())
                        follow->ManualSyncPosition(point);
                    mark->SetColor(eng::Color::white());
                    eng::Tweens::MemberAlpha(mark, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, 0.0f,
                                             1.666f);
                }
                // The mattress event above already sounds this hit, so the ordinary bounce sound
                // is dropped.
                soundDue = false;
            } else {
                Fault(other);
            }
        }
        counting = validFirstBounce;
    }
    if (counting && thrower.Get() && isGround) {
        bounceCounter += 1;
        // Testing for exactly 2 gives the point once: the first ground contact makes the counter
        // 1, the second makes it 2 and scores, and a third makes it 3 with no further point.
        if (bounceCounter == 2) thrower->AddPts(1);
    }
    if (isGround) {
        if (MGPelota_BounceArrow* arrow = bounceArrow.Get()) arrow->Show(false);
        isFirstBounceOnGroundDone = true;
    }
    if (soundDue && !bounceEvent.empty()) {
        eng::AudioInstance s = AudioManager::PlayEvent(bounceEvent, position());
        s.SetParameter("PelotaBallIntensity", speed / INTENSITY_SPEED);
        s.Release();
    }
}

void MGPelota_Ball::OnCollisionExit(const eng::Collision&) {
    CheckBounceOnCollisionExit();
    StartRoutine(CheckBounceLater());
}

eng::Routine MGPelota_Ball::CheckBounceLater() {
    eng::Ref<MGPelota_Ball> self(this);
    co_await eng::Seconds(0.1f);
    // Repeats the prediction from the position and velocity the ball has after the wait, unless
    // the ball was destroyed meanwhile.
    if (self != nullptr) CheckBounceOnCollisionExit();
}

void MGPelota_Ball::CheckBounceOnCollisionExit() {
    MGPelota_Player* by = thrower.Get();
    if (!by || bounceCounter > 2) return;
    const eng::RigidBody* body = myRigidbody.Get();
    // Velocity times mass is an impulse, the same quantity Throw receives. The count passed along
    // is 3 before any ground contact, 2 after one and 1 after two.
    const eng::Vec3 velocity = body ? body->velocity() : eng::Vec3();
    by->PredictImpactAndBounce(position(), velocity * Mass(), 3 - bounceCounter, nullptr);
    firstBounceOnGround = nullptr;
    if (bounceCounter > 1) return;
    int met = 0;
    // The list is walked from its last marker. The first ground marker met becomes
    // firstBounceOnGround, the next becomes secondBounceOnGround and the target of up to two
    // receivers. With fewer than two ground markers the receivers keep their previous target.
    for (auto it = bouncePosList.rbegin(); it != bouncePosList.rend(); ++it) {
        MGPelota_BouncePos* mark = it->Get();
        if (!mark || !mark->myBounceCollider.Get() || mark->myBounceCollider.Get() != groundCollider.Get()) continue;
        if (met == 0) {
            firstBounceOnGround = mark;
        } else if (met == 1) {
            secondBounceOnGround = mark;
            for (std::size_t i = 0; i < receivers.size() && i < 2; ++i)
                if (MGPelota_Player* r = receivers[i].Get()) r->bouncePosToFollow = mark->transform();
        }
        ++met;
    }
}

eng::Routine MGPelota_Ball::WallFrontCR() {
    eng::Ref<MGPelota_Ball> self(this);
    float t = 0;
    while (t < 1.0f) {
        // The cosine takes the wave from 1 at the start through 0 at half a second to nearly -1 at
        // the end; the line after the loop brings it to rest at 0.
        eng::Shader::SetGlobalFloat("_Pelota_Wave", std::cos(3.14159265f * t));
        t += eng::Time::Delta();
        co_await eng::EndOfFrame;
        if (self == nullptr) co_return;
    }
    eng::Shader::SetGlobalFloat("_Pelota_Wave", 0.0f);
}

static const auto kReg = eng::Register<MGPelota_Ball, eng::Component>("MGPelota_Ball")
                             .Field("groundCollider", &MGPelota_Ball::groundCollider)
                             .Field("goalCollider", &MGPelota_Ball::goalCollider)
                             .Field("validFirstBounce", &MGPelota_Ball::validFirstBounce)
                             .Field("bouncePosList", &MGPelota_Ball::bouncePosList)
                             .Field("goalWallMaxY", &MGPelota_Ball::goalWallMaxY)
                             .Field("goalWallMinY", &MGPelota_Ball::goalWallMinY)
                             .Field("bouncePS", &MGPelota_Ball::bouncePS)
                             .Field("bounceEvent", &MGPelota_Ball::bounceEvent)
                             .Field("bounceArrow", &MGPelota_Ball::bounceArrow)
                             .Field("matressMark", &MGPelota_Ball::matressMark);

}  // namespace zot
