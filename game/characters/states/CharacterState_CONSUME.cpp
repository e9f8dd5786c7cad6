/*
 * Starts the eating and waits it out. SetItem does the work up front: sound, clip, a copy of the
 * effect's values and the consuming itself. Update only watches for the clip to stop, then shows
 * the effect and returns to idle. SetItem has to follow the change into this state, since it
 * starts the clip that Update waits for.
 */
#include "game/characters/states/CharacterState_CONSUME.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Utils.h"
#include "game/items/consumables/ConsumableItem.h"

namespace zot {

void CharacterState_CONSUME::SetItem(ConsumableItem* food, CharacterInteractions::HANDS hand) {
    _item = food;
    _hand = hand;
    Character* c = character();
    if (!c || !food) return;
    AudioManager::PlayEvent(
        food->consumeItemSfx.empty() ? std::string("event:/Items/PowerUps/Cure_Eat") : food->consumeItemSfx,
        c->GetPosition());
    eng::Log::Info(c->gameObject()->name() + " CONSUME " + food->gameObject()->name());
    PlayAnimationByName(CharacterAnimation::CUSTOM,
                        hand == CharacterInteractions::HANDS::RIGHT ? food->consumeCharacterAnimation_R
                                                                    : food->consumeCharacterAnimation_L,
                        0.0f);
    // Copied before the item is consumed: Update reads these two values when the clip is over,
    // never the item.
    _fxType = food->consumedFx;
    _fxDuration = food->consumedFxDuration;
    food->Consume(c, static_cast<int>(hand));
    if (CharacterStats* s = c->stats.Get()) s->consumedPowerupQTY += 1;
}

void CharacterState_CONSUME::Update() {
    CharacterState::Update();
    CharacterDrawer* d = DrawerOf(character());
    if (d && d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) return;
    if (auto* sprite = dynamic_cast<CharacterDrawer_DEFAULT*>(d)) {
        // Type 3 with duration 5 takes the timed call; type 3 with duration 0, or type 1 with any
        // duration, the untimed one.
        if (_fxType < 2 || _fxDuration == 0.0f) {
            sprite->PowerupFX(_fxType);
        } else {
            sprite->TimedPowerupFX(_fxType, _fxDuration);
        }
    }
    ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<CharacterState_CONSUME, CharacterState>("CharacterState_CONSUME");

}  // namespace zot
