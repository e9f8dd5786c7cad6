/*
 * Turns a reported weight into a delayed order to the lift, and moves the second platform along
 * with it. SetCurrenWeight stores the value and updates the display at once, while CheckCoroutine
 * waits and then decides. Update works apart from that: each frame it places the second platform
 * from the lift's actual height, relative to the positions Start recorded, and notes when the lift
 * has come down. ShowIn reads that note.
 */
#include "game/items/devices/balance/PulleyItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraManager.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/balance/BalanceItem.h"

namespace zot {

void PulleyItem::Start() {
    if (eng::Transform* p = elevatorPlatform.Get()) startElevatorY = p->position().y;
    if (eng::Transform* p = movingPlatform.Get()) startPlatform = p->position();
    if (ElevatorItem* e = elevator.Get()) e->moveTime = movetime;
    // The cast drops a fraction: a needed weight of 2.5 gives two marks.
    if (BalanceUI* ui = balanceUI.Get()) ui->Init(static_cast<int>(WeightNeeded));
}

void PulleyItem::SetCurrenWeight(float weight) {
    _currentWeight = weight;
    CheckWeight();
}

void PulleyItem::CheckWeight() {
    UpdateUI();
    if (!_checking) StartRoutine(CheckCoroutine());
}

void PulleyItem::UpdateUI() {
    if (BalanceUI* ui = balanceUI.Get()) ui->SetWeight(static_cast<int>(_currentWeight));
}

// Decides by the weight at the end of the wait, not the one that started it. With WeightNeeded 2
// and a wait of 2 seconds, a weight that goes from 2 to 1 after one second sends the lift up, and
// a second check follows because 1 differs from the 2 first read. A weight that is back at its
// first value when the wait ends starts none.
eng::Routine PulleyItem::CheckCoroutine() {
    _checking = true;
    const float weighed = _currentWeight;
    co_await eng::Seconds(waitOnWeightReached);
    if (ElevatorItem* e = elevator.Get()) {
        e->state = ElevatorItem::STATE::IDLE;
        if (WeightNeeded <= _currentWeight) {
            e->MoveDown(false);
        } else {
            e->MoveUp(false);
        }
    }
    // Cleared before the restart below, so that it cannot wipe the flag the new check sets.
    _checking = false;
    // The weight that changed during the wait gets its own answer, one wait later.
    if (_currentWeight != weighed) StartRoutine(CheckCoroutine());
}

void PulleyItem::Update() {
    // _lowered is set once and nothing here clears it; the weight test keeps a lift that merely
    // rests below without its load from counting.
    if (const ElevatorItem* e = elevator.Get();
        e && !e->isUp() && e->elevatorState() == ElevatorItem::STATE::IDLE && _currentWeight >= WeightNeeded)
        _lowered = true;
    eng::Transform* lift = elevatorPlatform.Get();
    eng::Transform* other = movingPlatform.Get();
    if (!lift || !other) return;
    // Taken from the start position each time, so no error builds up. A lift that began at y 4 and
    // is now at 1 gives d = -3 with multiplier 1: DOWN then raises the platform by 3, and LEFT
    // moves it 3 towards positive x.
    const float d = (lift->position().y - startElevatorY) * platformMovingMultiplier;
    eng::Vec3 p = other->position();
    switch (platformDirection) {
        case PLATFORMDIRECTION::UP: p.y = startPlatform.y + d; break;
        case PLATFORMDIRECTION::DOWN: p.y = startPlatform.y - d; break;
        case PLATFORMDIRECTION::LEFT: p.x = startPlatform.x - d; break;
        case PLATFORMDIRECTION::RIGHT: p.x = startPlatform.x + d; break;
    }
    other->SetPosition(p);
}

// The scales as a spot to stand on, in the middle of what they weigh, taking every hero; done once the lift
// has come down.
void PulleyItem::ShowIn(PlayerView& view) {
    const BalanceItem* scales = balance.Get();
    if (!scales || !scales->gameObject()->activeInHierarchy()) return;
    PlayerView::Affordance a;
    a.name = scales->gameObject()->name();
    a.position = scales->transform()->position();
    if (const auto* box = scales->GetComponent<eng::Collider>()) {
        const eng::Vec3 middle = box->bounds().center;
        // The collider may sit off the object's origin, so its centre gives x and z, while the
        // height stays that of the scales.
        a.position = {middle.x, a.position.y, middle.z};
    }
    a.atPoint = true;
    a.standAt = a.position;
    a.done = _lowered;
    if (!a.done)
        for (const PlayerView::Figure& f : view.figures)
            if (f.kind == PlayerView::Kind::HERO) a.takes.push_back(f.id);
    const CameraManager* camera = CameraManager::existing();
    a.inView = camera && camera->IsInViewPort(a.standAt);
    view.affordances.push_back(std::move(a));
}

using PD = PulleyItem::PLATFORMDIRECTION;
static const bool kRegDir =
    (eng::RegisterEnum<PD>("PulleyItem.PLATFORMDIRECTION",
                           {{"UP", PD::UP}, {"DOWN", PD::DOWN}, {"LEFT", PD::LEFT}, {"RIGHT", PD::RIGHT}}),
     true);

static const auto kReg = eng::Register<PulleyItem, eng::Component>("PulleyItem")
                             .Field("WeightNeeded", &PulleyItem::WeightNeeded)
                             .Field("balance", &PulleyItem::balance)
                             .Field("elevator", &PulleyItem::elevator)
                             .Field("elevatorPlatform", &PulleyItem::elevatorPlatform)
                             .Field("balanceUI", &PulleyItem::balanceUI)
                             .Field("platformDirection", &PulleyItem::platformDirection)
                             .Field("movingPlatform", &PulleyItem::movingPlatform)
                             .Field("movetime", &PulleyItem::movetime)
                             .Field("waitOnWeightReached", &PulleyItem::waitOnWeightReached)
                             .Field("platformMovingMultiplier", &PulleyItem::platformMovingMultiplier)
                             .Method("CurrenWeight", &PulleyItem::SetCurrenWeight)
                             .Method("SetCurrenWeight", &PulleyItem::SetCurrenWeight)
                             .Method("CheckWeight", &PulleyItem::CheckWeight);

}  // namespace zot
