// The puffin's gag: a hero who ate it is held in a short hit-and-cough sequence, then stands idle again.
#include "game/items/consumables/ConsumableItem_PUFFIN.h"

#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/items/base/ItemDrawer.h"

namespace zot {

namespace {
// The character is held by reference and looked up again after each wait, since it may be
// destroyed in between. A GOOD character is back in idle after 1.2 + 0.25 + 0.25 = 1.7 seconds;
// the others get no clips and are set to idle after 1.45.
eng::Routine PuffinReaction(eng::Ref<Character> who) {
    co_await Game::WaitForSecondsWithPause(1.2f);
    Character* c = who.Get();
    if (!c) co_return;
    if (c->faction == Character::Faction::GOOD) {
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_CUTSCENE>();
        if (CharacterDrawer* d = c->drawer.Get()) {
            // The CUSTOM slot is pointed at a clip just before it is played, and is pointed at a
            // second one for the next step.
            d->SetAnimationClipName(CharacterAnimation::CUSTOM, "hit_high", true);
            d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
        }
        co_await Game::WaitForSecondsWithPause(0.25f);
        if ((c = who.Get()))
            if (CharacterDrawer* d = c->drawer.Get()) {
                d->SetAnimationClipName(CharacterAnimation::CUSTOM, "blocked_hit", true);
                d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
            }
        co_await Game::WaitForSecondsWithPause(0.25f);
    } else {
        co_await Game::WaitForSecondsWithPause(0.25f);
    }
    if ((c = who.Get()))
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
}
}  // namespace

bool ConsumableItem_PUFFIN::Consume(Character* character, int hand) {
    // The routine runs on the game object rather than on this item, because the base call may
    // destroy the item long before the sequence ends.
    if (character && Game::exists()) Game::instance()->StartRoutine(PuffinReaction(character));
    const bool result = ConsumableItem::Consume(character, hand);
    // This has to follow the base call, which writes the modifier's stat into the same field.
    consumedFx = -1;
    // Only a drawer of this kind gets the shader; with another kind, or none, the step is skipped.
    if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get())) d->SetShader("Zot/PickableItem_LIT");
    return result;
}

static const auto kRegPuffin = eng::Register<ConsumableItem_PUFFIN, ConsumableItem>("ConsumableItem_PUFFIN");

}  // namespace zot
