/*
 * A vehicle entering the trigger is taken away from the physics and handed to a routine that moves
 * its transform along up to three legs. The heroes' car also sets the chase phase, starts the
 * camera and HUD tweens, and at the end of its routine loads the next level. The legs read and
 * change one speed kept on the trigger, so cars guided at the same time affect each other's pace.
 * Routines and tweens outlive the call that starts them, so they hold references and test them
 * again after waiting.
 */
#include "game/vehicles/chase/Chase_ExitTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/core/StoryBoard.h"
#include "game/devtools/StateDump.h"
#include "game/vehicles/chase/AutoCamHorn.h"
#include "game/vehicles/chase/Chase_Cadillac.h"
#include "game/vehicles/chase/HornsCar_RotationClamper.h"
#include "game/vehicles/chase/MG_Chase_BG.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

namespace {

// The collider may sit on a child of the car, so the object of its rigid body is preferred; a
// collider without a body stands for its own object.
eng::GameObject* VehicleOf(eng::Collider* c) {
    eng::RigidBody* body = c ? c->attachedBody() : nullptr;
    return body ? body->gameObject() : (c ? c->gameObject() : nullptr);
}

// When a child carries the rotation component, that one alone sets the look and ShowDirection is
// not called.
void Turn(eng::GameObject* car, CarDirection d) {
    if (auto* look = car->GetComponentInChildren<HornsCar_RotationClamper>()) {
        look->SetDirection(d);
        return;
    }
    if (auto* c = car->GetComponent<Chase_Car>()) c->ShowDirection(d);
}

}  // namespace

void Chase_ExitTrigger::OnTriggerEnter(eng::Collider* other) {
    eng::GameObject* car = VehicleOf(other);
    if (!car) return;
    // Every entry is told, as a trace of how the street ended; none of them is a fault.
    eng::Log::Info(" COLLISION WITH " + car->name());
    eng::Component* host = Game::RoutineHost(this);
    // The heroes' car is tested before the general chase car, and its branch returns, so it gets
    // one guide routine and not two.
    if (auto* heroes = car->GetComponent<Chase_Cadillac>()) {
        eng::Log::Info(" COLLISION WITH HORNS CAR");
        StateDump::NoteMilestone("chase exit reached");
        if (MG_Chase_Manager* m = MG_Chase_Manager::Instance()) m->chase_phase = 5;
        // A kinematic body no longer answers to forces or collisions, so the drive steps can't
        // pull the car off the guide's path.
        if (eng::RigidBody* body = heroes->rigidbody.Get()) body->SetKinematic(true);
        AutoCamHorn* rig = AutoCamHorn::Instance();
        eng::Ref<eng::GameObject> back = background;
        if (rig) {
            // The rig's own component is switched off before its transform is tweened, so that the
            // two don't both steer the camera.
            rig->SetEnabled(false);
            if (eng::Transform* end = endCameraPos.Get())
                eng::Tweens::Move(rig->transform(), end->position(), 5.0f).OnComplete([back] {
                    // The parallax keeps scrolling until the camera move has ended, 5 s later; the
                    // background may be gone by then.
                    if (back)
                        if (auto* scroll = back->GetComponent<MG_Chase_BG>()) scroll->SetEnabled(false);
                });
        }
        MG_Chase_Manager* m = MG_Chase_Manager::Instance();
        if (eng::GameObject* hud = m ? m->HUD_CHASE.Get() : nullptr) {
            eng::Ref<AutoCamHorn> rigRef = rig;
            eng::Tweens::LocalMoveY(hud->transform(), 145.0f, 2.0f).OnComplete([rigRef] {
                if (rigRef) eng::Tweens::LocalMoveY(rigRef->transform(), 30.0f, 10.0f);
            });
        }
        host->StartRoutine(AutoGuide(this, car));
        return;
    }
    if (auto* c = car->GetComponent<Chase_Car>()) {
        if (eng::RigidBody* body = c->rigidbody.Get()) body->SetKinematic(true);
        host->StartRoutine(AutoGuide(this, car));
    }
}

// Ends within 0.25 units of the goal, when the time is up, or when one of the three references is
// gone; an unset `to` skips the leg at once. Starting at speed 20 with rate -1, a full 5 s leg
// ends at about 15 if no other car is being guided.
eng::Routine Chase_ExitTrigger::Leg(eng::Ref<Chase_ExitTrigger> self, eng::Ref<eng::GameObject> car,
                                    eng::Ref<eng::Transform> to, float limit, float rate) {
    const double began = eng::Time::Now();
    while (self && car && to) {
        eng::Transform* t = car->transform();
        // Read anew on each pass, so a goal that moves is followed.
        const eng::Vec3 goal = to->position();
        if ((goal - t->position()).Length() <= 0.25f) break;
        const float dt = eng::Time::Delta();
        t->SetPosition(eng::Vec3::MoveTowards(t->position(), goal, self->autoguideSpeed * dt));
        self->autoguideSpeed += rate * dt;
        co_await eng::EndOfFrame;
        co_await eng::NextFrame;
        co_await Game::StopOnPause{};
        // Tested after the waits and without touching the references, which the loop condition
        // checks before their next use.
        if (eng::Time::Now() - began > limit) break;
    }
}

// For one car alone that uses up every limit, the shared speed runs from 20 to about 15, back to
// 20 and down to about 16. After each wait or leg the trigger and the car are tested again, since
// either may have been destroyed meanwhile.
eng::Routine Chase_ExitTrigger::AutoGuide(eng::Ref<Chase_ExitTrigger> self, eng::Ref<eng::GameObject> car) {
    co_await eng::Seconds(0.1f);
    co_await eng::NextFrame;
    co_await Game::StopOnPause{};
    if (!self || !car) co_return;
    Turn(car.Get(), CarDirection::LEFT02);
    co_await Leg(self, car, self->endPos1, 5.0f, -1.0f);
    if (!self || !car) co_return;
    Turn(car.Get(), CarDirection::FORWARD);
    co_await Leg(self, car, self->endPos2, 5.0f, 1.0f);
    if (!self || !car) co_return;
    // Relative, so the 15 degrees are added to the rotation the car already has.
    eng::Tweens::LocalRotate(car->transform(), {15.0f, 0.0f, 0.0f}, 0.25f).SetRelative(true);
    co_await Leg(self, car, self->endPos3, 4.0f, -1.0f);
    if (!self || !car) co_return;
    // Other cars end here, hidden; what follows is for the heroes' car alone.
    if (!car->GetComponent<Chase_Cadillac>()) {
        car->SetActive(false);
        co_return;
    }
    if (eng::GameObject* back = self->background.Get()) eng::Tweens::LocalMoveY(back->transform(), 0.5f, 10.0f);
    if (AutoCamHorn* rig = AutoCamHorn::Instance()) rig->FadeOut(10.0f);
    // As long as the background move and the camera fade started above. Nothing after the wait
    // uses the trigger or the car, so neither is tested again.
    co_await eng::Seconds(10.0f);
    co_await eng::NextFrame;
    co_await Game::StopOnPause{};
    StoryBoard::JumpToNextLevel(true);
}

static const auto kReg = eng::Register<Chase_ExitTrigger, eng::Component>("Chase_ExitTrigger")
                             .Field("endPos1", &Chase_ExitTrigger::endPos1)
                             .Field("endPos2", &Chase_ExitTrigger::endPos2)
                             .Field("endPos3", &Chase_ExitTrigger::endPos3)
                             .Field("endCameraPos", &Chase_ExitTrigger::endCameraPos)
                             .Field("background", &Chase_ExitTrigger::background)
                             .Field("autoguideSpeed", &Chase_ExitTrigger::autoguideSpeed);

}  // namespace zot
