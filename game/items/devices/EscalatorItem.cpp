/*
 * Runs a separate coroutine for each rider, so that several can be under way at once. Begin counts
 * the rider in, places him at the entry and starts Ride, which takes control from him, waits for
 * the animation, moves him and hands control back. The shared _iCount sets the start delay and the
 * sideways offsets at both ends, and Ride lowers it when it finishes.
 */
#include "game/items/devices/EscalatorItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// Control back to a rider; also when the ride is gone under him, so nobody is left in the cutscene state.
void Release(Character* c) {
    if (!c) return;
    c->ToggleNavMeshAgent(true);
    if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
}

// Item and rider can both disappear during a wait, so the raw pointers are fetched again from
// their references after each one.
eng::Routine Ride(eng::Ref<EscalatorItem> self, eng::Ref<Character> rider) {
    EscalatorItem* e = self.Get();
    if (!e) co_return;
    // Begin has already counted this rider, so a lone one waits 0.1 seconds and one starting at a
    // count of 2 waits 0.2.
    co_await Game::WaitForSecondsWithPause(static_cast<float>(e->_iCount) * 0.1f);
    e = self.Get();
    Character* c = rider.Get();
    if (!e || !c) co_return;
    c->SetDirection({-1, 0, 0});
    if (c->interactions) c->interactions->DropAllItems(1.0f);
    c->ToggleNavMeshAgent(false);
    if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_CUTSCENE>();
    // The ride takes riders on only as its animation comes round to its first frames.
    while (true) {
        e = self.Get();
        // Leaves the loop rather than the routine: the rider is already in the cutscene state and
        // must still reach Release below. A missing animator also ends the wait, and the ride
        // starts at once.
        if (!e) break;
        eng::SpriteAnimator* a = e->playgroundAnim.Get();
        if (!a || a->currentFrame() <= 2) break;
        co_await eng::EndOfFrame;
    }
    c = rider.Get();
    if (e && c) {
        // Without an end point the target is his own position, and he simply stays there for
        // moveTime. Otherwise a count of 1 puts him 0.5 to the right of the end point.
        eng::Vec3 target = c->GetPosition();
        if (eng::Transform* end = e->endPoint.Get())
            target = end->position() + e->transform()->right() * (0.5f * static_cast<float>(e->_iCount));
        const float moveTime = e->moveTime;
        eng::Tweens::Move(c->transform(), target, moveTime).SetEase(eng::Ease::Linear);
        co_await Game::WaitForSecondsWithPause(moveTime);
    }
    Release(rider.Get());
    // The count drops before EndCharacterInteraction raises OnEnd, so listeners find this rider
    // already gone from it.
    if ((e = self.Get())) {
        e->_iCount -= 1;
        e->EndCharacterInteraction();
    }
}

}  // namespace

// The count rises before it is used: the first rider stands 0.5 along the item's right from the
// first interaction point, the second 1.0. Without a valid point he starts from where he is.
void EscalatorItem::Begin() {
    InteractiveItem::Begin();
    Character* c = interactingCharacter();
    _iCount += 1;
    if (c && !interactionPoints.empty() && interactionPoints.front())
        PlaceCharacterOnInteractivePoint(
            c, interactionPoints.front()->position() + transform()->right() * (0.5f * static_cast<float>(_iCount)));
    WaitEndPointAndReset(c);
}

void EscalatorItem::WaitEndPointAndReset(Character* character) {
    if (!character) return;
    // The rider is passed along explicitly, because interactingCharacter() changes as soon as the
    // next one begins.
    Game::RoutineHost(this)->StartRoutine(Ride(eng::Ref<EscalatorItem>(this), eng::Ref<Character>(character)));
}

static const auto kReg = eng::Register<EscalatorItem, InteractiveItem>("EscalatorItem")
                             .Field("endPoint", &EscalatorItem::endPoint)
                             .Field("moveTime", &EscalatorItem::moveTime)
                             .Field("playgroundAnim", &EscalatorItem::playgroundAnim);

}  // namespace zot
