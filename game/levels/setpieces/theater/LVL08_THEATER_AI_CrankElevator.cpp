/*
 * Drives the computer partner through its input. Each ProcessAI call starts afresh from the item
 * the friend has at hand, picks the opposite crank, walks there and, once arrived, faces it and
 * presses grab. Only the walking node lasts from call to call.
 */
#include "game/levels/setpieces/theater/LVL08_THEATER_AI_CrankElevator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/devices/CrankItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_Cranks.h"

namespace zot {

bool LVL08_THEATER_AI_CrankElevator::ProcessAI(AIContext& context) {
    Character* c = context.character();
    LVL08_THEATER_Cranks* set = cranks.Get();
    if (!c || !set || !LevelManager::exists()) return false;
    Character* partner = LevelManager::instance()->GetFriend(c);
    InteractiveItem* atHand = nullptr;
    if (!partner || !partner->interactions || !partner->interactions->HaveISomeInteractiveItemAround(atHand))
        return false;
    auto* partnersCrank = dynamic_cast<CrankItem*>(atHand);
    if (!partnersCrank) return false;
    // Whatever crank is not crankL counts as the right one, so a friend at crankR sends the
    // partner to crankL.
    CrankItem* mine = partnersCrank == set->crankL.Get() ? set->crankR.Get() : set->crankL.Get();
    eng::GameObject* point = InteractionPoint(mine, 0);
    if (!point) return false;
    // The friend may have changed cranks since the last call, so a kept node gets its target
    // renewed before walking on.
    if (_moveToCrank) _moveToCrank->SetObject(point);
    MOVETO_OBJECT* node = WalkTo(_moveToCrank, context, point, 0.2f, false);
    if (!node || !node->reached) return false;
    // The sign of the gap picks the facing: crank at x 4, partner at x 5.5 gives -1.5, so left; 0
    // gives right.
    const float dx = mine->transform()->position().x - c->GetPosition().x;
    c->SetDirection({dx < 0.0f ? -1.0f : 1.0f, 0, 0});
    context.inputState.lookVector = {dx < 0.0f ? -1.0f : 1.0f, 0, 0};
    if (partnersCrank->IsInTimeWindow()) context.inputState.grab = InputState::ButtonState::DOWN;
    return false;
}

static const auto kReg =
    eng::Register<LVL08_THEATER_AI_CrankElevator, AIScriptDelegate>("LVL08_THEATER_AI_CrankElevator")
        .Field("cranks", &LVL08_THEATER_AI_CrankElevator::cranks);

}  // namespace zot
