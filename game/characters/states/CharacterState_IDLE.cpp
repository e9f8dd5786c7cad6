// Standing still, and the way out of it.
#include "game/characters/states/CharacterState_IDLE.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// Holds only the character: the state that started it is long gone when it wakes.
eng::Routine DesyncRoutine(eng::Ref<Character> who) {
    co_await eng::Seconds(eng::Random::Float(0.0f, 1.0f));
    Character* c = who.Get();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d || !d->IsCurrentAnimationNameContains("idle")) co_return;
    d->StopAnimation();
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

}  // namespace

void CharacterState_IDLE::Begin() {
    CharacterState::Begin();
    InitAnimations();
    Character* c = character();
    CharacterStats* stats = c ? c->stats.Get() : nullptr;
    if (stats && !stats->firstIdle) {
        if (Game::exists())
            if (Game* g = Game::instance()) g->StartRoutine(Desync());
        stats->firstIdle = true;
    }
    SnapOnGroundNavMesh(5.0f, 1.0f);
}

void CharacterState_IDLE::InitAnimations() {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

eng::Routine CharacterState_IDLE::Desync() { return DesyncRoutine(eng::Ref<Character>(character())); }

void CharacterState_IDLE::Update() {
    CharacterState::Update();
    ListenChangeState();
}

void CharacterState_IDLE::ListenChangeState() {
    if (ListenAttackInputs()) return;
    if (ListenGrabInputs()) return;
    if (ListenThrowInputs()) return;
    if (_inputState.moveVector.Length() > 0.0f) {
        SyncDirection();
        ChangeState<CharacterState_WALK>();
    }
    // Still asked after the change to walking: a block pressed as the stick starts moving wins.
    ListenBlockInput();
}

static const auto kReg = eng::Register<CharacterState_IDLE, CharacterState>("CharacterState_IDLE");

}  // namespace zot
