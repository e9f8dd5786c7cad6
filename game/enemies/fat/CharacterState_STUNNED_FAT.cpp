#include "game/enemies/fat/CharacterState_STUNNED_FAT.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"

namespace zot {
namespace {
constexpr auto DEAD = CharacterAnimation::DEAD;
}  // namespace

void CharacterState_STUNNED_FAT::Begin() {
    // None of the ordinary knock-down's set-up: a heavy enemy keeps its slot, hands and armour.
    CharacterState::Begin();
    PlayAnimationByName(DEAD, fallClip(), 0.0f);
    // An item spawner would toss its drop here; heavy enemies carry none yet.
    Character* c = character();
    if (CharacterStats* s = c ? c->stats.Get() : nullptr) {
        s->stunnedCount += 1;
        s->health = s->maxHealth / static_cast<float>(s->stunnedCount);
    }
    _attackable = true;
}

bool CharacterState_STUNNED_FAT::DieOnThirdKnockDown() {
    if (_changed) return false;
    _changed = true;
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (!s || s->stunnedCount <= 2) return false;
    PlayAnimationByName(DEAD, "fall", 0.0f);
    return ChangeState<CharacterState_DEAD>() != nullptr;
}

void CharacterState_STUNNED_FAT::Update() {
    CharacterState::Update();
    _stunnedTime += eng::Time::Delta();
    if (_stunnedTime > DOWN_TIME && _stunnedTime < 100.0f) {
        _stunnedTime = 200.0f;  // once
        ChangeState<CharacterState_IDLE>();
        return;
    }
    DieOnThirdKnockDown();
}

static const auto kRegFat =
    eng::Register<CharacterState_STUNNED_FAT, CharacterState_STUNNED>("CharacterState_STUNNED_FAT");

}  // namespace zot
