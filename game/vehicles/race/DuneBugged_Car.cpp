/*
 * Follows a racer from the start to the run-out after the finish. Start ties the tag to its buggy
 * and enters it in the race manager's CarList; Refresh then reads the place from that list and the
 * laps from the route tracker, and sets raceCompletedForMe when the laps are done. The finish
 * triggers act only on a buggy whose tag carries that flag, so Refresh has to see the last lap
 * before a trigger can take effect.
 */
#include "game/vehicles/race/DuneBugged_Car.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/TextMesh.h"
#include "game/vehicles/race/CarAIControl.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/WaypointProgressTracker.h"

namespace zot {

using Phase = DuneBugged_RaceState::RacePhase;

void DuneBugged_Car::Start() {
    eng::Transform* parent = transform()->parent();
    if (parent)
        btProgressionTraker =
            eng::Ref<WaypointProgressTracker>(parent->gameObject()->GetComponent<WaypointProgressTracker>());
    btText = eng::Ref<eng::TextMesh>(GetComponent<eng::TextMesh>());
    // A buggy set in the scene wins; the parent is only the fallback.
    if (!myCar.Get() && parent) myCar = eng::Ref<eng::GameObject>(parent->gameObject());
    DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance();
    // A parent without CarUserControl is a computer driver and takes a backer's name from the
    // race; a human's tag keeps the names the scene gave it.
    if (parent && !parent->gameObject()->GetComponent<CarUserControl>() && race) {
        btName = race->TakeBackerName();
        // The short name is what follows the last underscore: "a_b_Rossi" gives "Rossi", and a
        // name without one is used whole.
        const std::size_t cut = btName.rfind('_');
        btShortName = cut == std::string::npos ? btName : btName.substr(cut + 1);
        if (eng::TextMesh* t = btText.Get()) t->SetText(btShortName);
    }
    if (race) race->CarList.push_back(eng::Ref<DuneBugged_Car>(this));
}

void DuneBugged_Car::Update() {
    // Every tag faces the race camera the same way, whichever way its buggy turns.
    transform()->SetRotation(eng::Quat::Euler(45.0f, -90.0f, 0.0f));
    Refresh(eng::Time::Delta());
}

// Both timers run each frame, but the label and laps are worked out only once 0.1 s has gathered.
// The flag test in front also freezes totalTimer at the finish, so it remains the racer's result.
void DuneBugged_Car::Refresh(float dt) {
    if (!DuneBugged_RaceState::IsStarted || raceCompletedForMe) return;
    timer += dt;
    totalTimer += dt;
    WaypointProgressTracker* tracker = btProgressionTraker.Get();
    if (timer < 0.1f || !tracker) return;
    timer = 0.0f;
    DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance();
    if (!race) return;
    // The place is the tag's index in CarList plus one, so the list's order is the standings; a
    // tag missing from the list would show 0.
    int position = 0;
    for (std::size_t i = 0; i < race->CarList.size(); ++i)
        if (race->CarList[i].Get() == this) position = static_cast<int>(i) + 1;
    if (eng::TextMesh* t = btText.Get())
        t->SetText((laps.Get() ? btShortName + " - " : std::string()) + std::to_string(position) +
                   DuneBugged_RaceManager::PositionSuffix(position));
    newLaps = WaypointProgressTracker::CompletedLaps(tracker->progressDistance);
    eng::GameObject* car = myCar.Get();
    // Switching the tag off does not end this call: the lap counter below still gets its last text
    // and EndRace is still reached.
    if (newLaps >= DuneBugged_RaceState::TotalLaps) {
        raceCompletedForMe = true;
        gameObject()->SetActive(false);
        race->ShowWinnerText(btShortName, totalTimer, car);
        if (car && car->GetComponent<CarUserControl>()) race->playerWin = true;
    }
    // oldLaps starts at 11, so the first refresh already counts as a change and writes "LAP 0/3"
    // in a three-lap race; the test for 0 keeps that first write from calling NewLap.
    if (eng::TextMesh* counter = laps.Get(); counter && newLaps != oldLaps) {
        if (newLaps < DuneBugged_RaceState::TotalLaps) {
            race->Laps(newLaps);
            if (car && car->name() == "DuneBuggy_PLAYER" && newLaps != 0) race->NewLap();
        } else {
            race->EndRace();
        }
        counter->SetText("LAP " + std::to_string(newLaps) + "/" + std::to_string(DuneBugged_RaceState::TotalLaps));
    }
    oldLaps = newLaps;
}

void DuneBugged_FinishChangeRoute::OnTriggerEnter(eng::Collider* other) {
    // The buggy is the collider's grandparent (its bottom collider sits two levels below the root). Only a
    // buggy that has done its laps counts: the triggers lie on the track, and every buggy crosses them on
    // its first lap too; and only a human's buggy ends the level.
    eng::Transform* p = other ? other->transform()->parent() : nullptr;
    eng::Transform* root = p ? p->parent() : nullptr;
    if (!root || !other || other->gameObject()->name() != "ColliderBottom") return;
    eng::GameObject* buggy = root->gameObject();
    // The tag switched its own object off when it finished, so the search has to take in inactive
    // children, hence the true.
    DuneBugged_Car* tag = buggy->GetComponentInChildren<DuneBugged_Car>(true);
    if (!tag || !tag->raceCompletedForMe) return;
    DuneBugged_RaceState::RaceStatus = Phase::FINISH;
    // The three kinds of trigger are tried in order: one with a race camera ends the level, one
    // marked isSecondFinish parks the buggy, and the rest send it onto another route. A computer's
    // buggy gets no further than the status change at the first kind.
    if (eng::Component* cam = raceCamera.Get()) {
        if (!buggy->GetComponent<CarUserControl>()) return;
        cam->SetEnabled(false);
        if (DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance()) race->EndLevel();
        return;
    }
    if (isSecondFinish) {
        // The drivers and the controller go off before the body is stopped, and the velocity is
        // cleared before the body turns kinematic.
        if (auto* c = buggy->GetComponent<CarUserControl>()) c->SetEnabled(false);
        if (auto* c = buggy->GetComponent<CarAIControl>()) c->SetEnabled(false);
        if (auto* c = buggy->GetComponent<CarController>()) c->SetEnabled(false);
        if (auto* body = buggy->GetComponent<eng::RigidBody>()) {
            body->SetVelocity({});
            body->SetKinematic(true);
        }
        return;
    }
    if (auto* tracker = buggy->GetComponent<WaypointProgressTracker>()) {
        // The new circuit has to be in place before Reset, which would otherwise run against the
        // old route.
        tracker->circuit = circuit;
        tracker->Reset();
    }
    if (auto* user = buggy->GetComponent<CarUserControl>()) user->GiveControlToAI();
}

static const auto kReg = eng::Register<DuneBugged_Car, eng::Component>("DuneBugged_Car")
                             .Field("myCar", &DuneBugged_Car::myCar)
                             .Field("btCamera", &DuneBugged_Car::btCamera)
                             .Field("btName", &DuneBugged_Car::btName)
                             .Field("btShortName", &DuneBugged_Car::btShortName)
                             .Field("laps", &DuneBugged_Car::laps);
static const auto kRegFinish =
    eng::Register<DuneBugged_FinishChangeRoute, eng::Component>("DuneBugged_FinishChangeRoute")
        .Field("raceCamera", &DuneBugged_FinishChangeRoute::raceCamera)
        .Field("isSecondFinish", &DuneBugged_FinishChangeRoute::isSecondFinish)
        .Field("circuit", &DuneBugged_FinishChangeRoute::circuit);

}  // namespace zot
