/*
 * Chooses and plays the standing clip, and watches the shared lookInAir flag on the character's
 * interactions. Update compares that flag with _lookInAir, the last value acted on, and swaps the
 * clip when they differ. While the flag is up, AI input is off and ListenChangeState is skipped; a
 * timeout or End lowers the flag and turns input back on.
 */
#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/movement/CharacterState_JUMPDOWN.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {
namespace {
constexpr auto IDLE = CharacterAnimation::IDLE;
}

bool CharacterState_IDLE_ENEMY::LookingUp() const {
    Character* c = character();
    return c && c->interactions && c->interactions->lookInAir;
}

void CharacterState_IDLE_ENEMY::InitAnimations() { PlayIdleAnimation(); }

void CharacterState_IDLE_ENEMY::PlayIdleAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    CharacterStats* s = c->stats.Get();
    const char* clip = "idle";
    if (s && s->adrenaline >= 0.5f) clip = _idleFigthAnimNames[static_cast<size_t>(eng::Random::Int(0, 3))];
    if (s && s->isAching()) clip = "idle_stunned";
    d->SetAnimationClipName(IDLE, clip, true);
    d->PlayAnimation(IDLE, 0.0f, 0.0f);
}

void CharacterState_IDLE_ENEMY::Update() {
    Character* c = character();
    if (_canLookInAir && c && c->interactions) {
        const bool flag = c->interactions->lookInAir;
        // Changes of the look are taken on even seconds only, so the head does not flick back and forth.
        if (_lookInAir != flag && static_cast<int>(std::floor(_stateTime)) % 2 == 0) {
            if (flag) {
                if (CharacterDrawer* d = c->drawer.Get()) {
                    d->SetAnimationClipName(IDLE, "lookUp", true);
                    d->StopAnimation();
                    d->PlayAnimation(IDLE, 0.0f, 0.0f);
                }
                CharacterCommander_CPU::ToggleInput(c, false);
            } else {
                PlayIdleAnimation();
            }
            _lookInAir = flag;
        }
        // Gives up on a long look. Only the shared flag drops here; _lookInAir still differs from
        // it, so a later Update sees the change and plays the idle clip again.
        if (_lookInAir && c->interactions->lookInAir && _stateTime > MAX_LOOK_IN_AIR_TIME) {
            c->interactions->lookInAir = false;
            CharacterCommander_CPU::ToggleInput(c, true);
        }
    }
    CharacterState_IDLE::Update();
    // An enemy left standing on a ledge above the heroes hops down to them.
    CharacterStateMachine* m = stateMachine();
    // The base Update may already have switched to another state, so the jump is considered only
    // while this one is still current.
    if (c && m && m->currentState() == this) CharacterState_JUMPDOWN::ListenCanJumpDown(c, "kick");
}

void CharacterState_IDLE_ENEMY::ListenChangeState() {
    // Looking up, the enemy ignores what its AI asked for before it was held.
    if (LookingUp()) return;
    CharacterState_IDLE::ListenChangeState();
}

void CharacterState_IDLE_ENEMY::End() {
    Character* c = character();
    // LookingUp reads the flag cleared on the next line, so input has to be handed back first.
    if (LookingUp()) CharacterCommander_CPU::ToggleInput(c, true);
    if (c && c->interactions) c->interactions->lookInAir = false;
    CharacterState_IDLE::End();
}

void CharacterState_IDLE_ENEMY::PlayStanceIdle() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    const bool fighting = c->stats && c->stats->adrenaline >= 0.5f;
    d->SetAnimationClipName(CharacterAnimation::IDLE, fighting ? "idle_fight" : "idle", true);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

static const auto kReg = eng::Register<CharacterState_IDLE_ENEMY, CharacterState_IDLE>("CharacterState_IDLE_ENEMY");

}  // namespace zot
