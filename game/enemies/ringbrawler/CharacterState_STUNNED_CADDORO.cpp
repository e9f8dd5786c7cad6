/*
 * Plays the dazed clip, drops the spawner's items and then lets Update choose the way out. A
 * brawler with cantDie set waits and stands up; otherwise the first update picks a death clip and
 * changes to the dead state.
 */
#include "game/enemies/ringbrawler/CharacterState_STUNNED_CADDORO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterArmor.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"

namespace zot {

void CharacterState_STUNNED_CADDORO::Begin() {
    // Not the generic stun: he keeps his slot and his armour; only the spawner's items fall.
    _changed = false;
    _time = 0.0f;
    _stunnedTime = 0.0f;
    PlayAnimationByName(CharacterAnimation::DEAD, "idle_stunned", 0.0f);
    Character* c = character();
    if (!c) return;
    // With a level unit direction the second argument is about 141, the length of (1, 1, 0) times
    // 100.
    if (auto* spawner = c->gameObject()->GetComponentInChildren<PickableItemsSpawner>())
        spawner->Spawn(c->GetPosition() + eng::Vec3{0, 6, 0},
                       ((eng::Vec3{0, 1, 0} + c->direction()) * 100.0f).Length());
    _attackable = true;
}

void CharacterState_STUNNED_CADDORO::Update() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (!s) return;
    // Read on every update, so clearing cantDie during the wait leads to death on the next one.
    if (s->cantDie) {
        _time += eng::Time::Delta();
        if (_time > STAND_UP_TIME) ChangeState<CharacterState_IDLE>();
        return;
    }
    if (_changed) return;
    _changed = true;
    // The default direction points down and gives "deathFwd"; a level push, with y at 0, gives
    // "deathBck".
    PlayAnimationByName(CharacterAnimation::DEAD, _hitDirection.y < 0.0f ? "deathFwd" : "deathBck", 0.0f);
    // No push handed over, so the clip just chosen stays.
    ChangeState<CharacterState_DEAD>();
}

static const auto kReg =
    eng::Register<CharacterState_STUNNED_CADDORO, CharacterState_STUNNED>("CharacterState_STUNNED_CADDORO");

}  // namespace zot
