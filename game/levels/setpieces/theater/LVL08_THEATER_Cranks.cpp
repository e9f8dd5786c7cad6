/*
 * Turns the state of two cranks into orders for one elevator and its chain animations. Start links
 * the cranks; Update then polls them each frame, first checking for arrival, then choosing between
 * start, resume, pause or no order, and last testing for a jam. _initialized separates the one
 * MoveDown from the later resumes.
 */
#include "game/levels/setpieces/theater/LVL08_THEATER_Cranks.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteAnimator.h"
#include "game/ai/AIArea.h"
#include "game/items/devices/CrankItem.h"
#include "game/items/devices/ElevatorItem.h"

namespace zot {
namespace {

// A crank turned while the other is idle, once its step's window is over.
void JamWhenAlone(CrankItem* turned, CrankItem* other) {
    // Both cranks held but out of their windows is no jam: the other one must be let go entirely.
    if (turned->IsInteracting() && !turned->IsInTimeWindow() && !other->IsInteracting()) turned->CrankJammed();
}

}  // namespace

void LVL08_THEATER_Cranks::Start() {
    CrankItem* l = crankL.Get();
    CrankItem* r = crankR.Get();
    if (!l || !r) return;
    l->turnedWith = r;
    r->turnedWith = l;
}

void LVL08_THEATER_Cranks::Update() {
    CrankItem* l = crankL.Get();
    CrankItem* r = crankR.Get();
    ElevatorItem* e = elevator.Get();
    if (!l || !r || !e) return;
    // Idle and no longer up means the descent has ended. This comes before the crank tests, so
    // nothing can resume or jam after arrival.
    if (e->state == ElevatorItem::STATE::IDLE && !e->isUp()) {
        l->DisableCrank();
        r->DisableCrank();
        if (AIArea* ai = crankAI.Get()) ai->gameObject()->SetActive(false);
        SyncAnimations(false);
        SetEnabled(false);
        return;
    }
    if (l->IsInTimeWindow() && r->IsInTimeWindow()) {
        // MoveDown is given once, from rest at the top; later shared windows only resume the ride
        // and the chains.
        if (!_initialized && e->state == ElevatorItem::STATE::IDLE && e->isUp()) {
            _initialized = true;
            e->MoveDown(false);
            InitAnimations();
        } else {
            e->ResumeElevator();
            SyncAnimations(true);
        }
    } else if (!l->IsInteracting() && !r->IsInteracting()) {
        // With just one crank held, or both held outside a shared window, neither branch runs and
        // the elevator keeps its last order.
        e->PauseElevator();
        SyncAnimations(false);
    }
    // The test is one-sided, so it runs once for each crank.
    JamWhenAlone(l, r);
    JamWhenAlone(r, l);
}

void LVL08_THEATER_Cranks::InitAnimations() {
    for (const auto& ref : animatedChains)
        if (eng::SpriteAnimator* a = ref.Get()) a->Play();
}

void LVL08_THEATER_Cranks::SyncAnimations(bool play) {
    for (const auto& ref : animatedChains)
        if (eng::SpriteAnimator* a = ref.Get()) {
            if (play) {
                a->Resume();
            } else {
                a->Pause();
            }
        }
}

static const auto kReg = eng::Register<LVL08_THEATER_Cranks, eng::Component>("LVL08_THEATER_Cranks")
                             .Field("crankL", &LVL08_THEATER_Cranks::crankL)
                             .Field("crankR", &LVL08_THEATER_Cranks::crankR)
                             .Field("elevator", &LVL08_THEATER_Cranks::elevator)
                             .Field("crankAI", &LVL08_THEATER_Cranks::crankAI)
                             .Field("animatedChains", &LVL08_THEATER_Cranks::animatedChains)
                             .Method("InitAnimations", &LVL08_THEATER_Cranks::InitAnimations)
                             .Method("SyncAnimations", &LVL08_THEATER_Cranks::SyncAnimations);

}  // namespace zot
