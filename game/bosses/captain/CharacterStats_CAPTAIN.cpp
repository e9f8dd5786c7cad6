/*
 * Decides how much of an attack's damage reaches the captain while he holds something: a charged
 * attack is kept within fixed limits, and other attacks are parried for no damage. With empty
 * hands the base rules apply. The parry path also starts the hit state, freezes the frame, plays
 * the effects and counts hits toward a hint on the boss bar. The two hints are linked by a flag
 * that the parry path sets and the charged path clears.
 */
#include "game/bosses/captain/CharacterStats_CAPTAIN.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/captain/BossFight_MINIBOSS00_CAPTAIN.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/pickables/PickableItem.h"
#include "game/save/Options.h"

namespace zot {
namespace {

bool HumanAttacker(CharacterAttack* attack) {
    Character* attacker = attack ? attack->character() : nullptr;
    return attacker && attacker->commander && attacker->commander->isHuman();
}

// Outside the fight, or before its bar exists, the hint is dropped without a word.
void ShowBarHint(const char* sentence) {
    BossFight_MINIBOSS00_CAPTAIN* fight = BossFight_MINIBOSS00_CAPTAIN::instance.Get();
    if (HUDBossFightBar* bar = fight ? fight->bar() : nullptr) bar->ShowHint(sentence);
}

}  // namespace

float CharacterStats_CAPTAIN::FilterAttackDamage(CharacterAttack* attack, eng::Object* area, float damage) {
    Character* captain = character();
    if (!captain || !captain->interactions || !captain->interactions->HasItemInHands())
        return CharacterStats::FilterAttackDamage(attack, area, damage);
    const bool fightRunning = BossFight_MINIBOSS00_CAPTAIN::instance != nullptr;
    if (dynamic_cast<CharacterAttack_CHARGED*>(attack)) {
        // This hint answers the one shown after repeated parries. Clearing the flag shows it once,
        // until the parry path sets the flag again.
        if (fightRunning && HumanAttacker(attack) && _chargedAttackHintShowed) {
            ShowBarHint("MINIBOSS00_CAPTAIN_HINT0");
            _chargedAttackHintShowed = false;
        }
        return std::clamp(damage, CHARGED_MIN_DAMAGE, CHARGED_MAX_DAMAGE);
    }

    ParryEffect(attack);
    if (!captain->IsIgnorable() && captain->stateMachine) {
        // The reaction is started here because this path reports no damage. An area that is not an
        // AttackArea is handed on as null.
        if (auto* hit = captain->stateMachine->ChangeState<CharacterState_HITTED>())
            hit->Initialize(attack, dynamic_cast<CharacterAttack::AttackArea*>(area));
    }
    if (CharacterDrawer* d = captain->drawer.Get()) {
        const auto& waits = ZotCONSTS::Get();
        const Options* o = Options::instance();
        const bool hitStop = o && o->hitStop && o->hitStop->boolValue();
        // The attack's own freeze length wins over the player's option. Missing options count as
        // hit stop switched off.
        d->StillFrame(attack && attack->customStillFrame ? eng::Seconds(attack->customStillFrameLen)
                      : hitStop                          ? waits.WAIT_FOR_SECONDS_025
                                                         : waits.WAIT_FOR_SECONDS_010);
    }
    if (fightRunning && HumanAttacker(attack)) {
        // The counter rises before the test, so the hint comes on the hit after HINT_AFTER_HITS.
        // It then restarts from HINT_COUNTER_AFTER instead of zero, which sets how many more
        // parries bring the next one.
        if (++_standardHitsCounter > HINT_AFTER_HITS) {
            ShowBarHint("ACTION_CHARGED_ATTACK_HINT");
            _chargedAttackHintShowed = true;
            _standardHitsCounter = HINT_COUNTER_AFTER;
        }
    }
    return 0.0f;
}

void CharacterStats_CAPTAIN::ParryEffect(CharacterAttack* attack) {
    Character* captain = character();
    if (!captain) return;
    if (CharacterDrawer* d = captain->drawer.Get()) {
        eng::Ref<eng::Transform> t = d->transform();
        eng::Tweens::ShakePosition(d->transform(), 0.2f, eng::Vec3{0.2f, 0, 0}, 10, 90.0f, false, true).OnComplete([t] {
            // The shake may outlast the drawer, so the reference is tested first. Zeroing the
            // local position keeps overlapping shakes from leaving him off centre.
            if (t) t->SetLocalPosition({0, 0, 0});
        });
    }
    if (attack) ZotGFXS::CreateAttackParryFX(attack, "FXs/ParryFX");  // the effects pool keeps templates by path
    AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/Hit", captain->GetPosition());
    auto* stick =
        captain->interactions ? dynamic_cast<PickableItem*>(captain->interactions->GetFirstItemInHands()) : nullptr;
    if (!stick) return;
    Game* game = Game::existing();
    if (!game) return;
    // An earlier flash would otherwise switch off the new one. With a second parry 0.3 seconds
    // after the first, the old routine would end the flash after about 0.17 seconds instead of
    // 0.4666.
    eng::Routines::Stop(_flashStickCR);
    _flashStickCR = game->StartRoutine(FlashStickCR(eng::Ref<PickableItem>(stick)));
}

eng::Routine CharacterStats_CAPTAIN::FlashStickCR(eng::Ref<PickableItem> item) {
    if (item && item->drawer) item->drawer->Flash(true);
    co_await eng::Seconds(0.4666f);
    // Tested again after the wait, since the item or its drawer may have gone in the meantime.
    if (item && item->drawer) item->drawer->Flash(false);
}

static const auto kRegStats = eng::Register<CharacterStats_CAPTAIN, CharacterStats>("CharacterStats_CAPTAIN");

}  // namespace zot
