/*
 * Gives Druvex his own hit, idle and death behaviour on top of the shared enemy states. In the hit
 * state SelectAnimation turns him towards the attacker and begins a push, which Update then
 * carries on frame by frame.
 */
#include "game/bosses/clone/CharacterState_DRUVEX.h"

#include <memory>

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

void CharacterState_HITTED_DRUVEX::Begin() {
    CharacterState_HITTED_ENEMY::Begin();
    // Pushed by the heroes' blows, but not shoved aside by them walking into him.
    MakeNavMeshAgentPushableByPlayers(false);
}

void CharacterState_HITTED_DRUVEX::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea*) {
    _enemyAttack = attack;
    SetHit(std::make_unique<HitPush>(1.0f));
    Character* c = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (c && attacker) {
        const eng::Vec3 d = attacker->GetPosition() - c->GetPosition();
        // Two characters on the same spot give no direction, and normalizing a length near zero
        // would blow up, so a zero vector is passed instead. An attacker 3 units to the right
        // gives (1, 0, 0).
        c->SetDirection(d.Length() <= 1e-5f ? eng::Vec3{} : d.Normalized());
    }
    _currentHit->Begin(this);
}

void CharacterState_HITTED_DRUVEX::Update() {
    // No death check here: the push is all that happens to him in this reaction.
    if (!_currentHit) {
        CharacterState_HITTED_ENEMY::Update();
        return;
    }
    UpdatePushVector();
    _currentHit->Update();
}

void CharacterState_IDLE_DRUVEX::InitAnimations() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // An adrenaline of exactly 0.5 already picks the fighting clip; without stats he gets the calm
    // one.
    const bool fight = c->stats && c->stats->adrenaline >= FIGHT_ADRENALINE;
    d->SetAnimationClipName(CharacterAnimation::IDLE, fight ? "idle_fight" : "idle", false);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

void CharacterState_DEAD_DRUVEX::Begin() {
    // Cleared before the base Begin, so the flag is already off when the shared death code runs.
    // PlayAnimation does nothing in this class, which keeps that call from replacing the stunned
    // clip.
    if (Character* c = character()) c->destroyOnDeath = false;
    CharacterState_DEAD::Begin();
    PlayAnimationByName(CharacterAnimation::CUSTOM, "idle_stunned", 0.0f);
}

static const auto kRegHit =
    eng::Register<CharacterState_HITTED_DRUVEX, CharacterState_HITTED_ENEMY>("CharacterState_HITTED_DRUVEX");
static const auto kRegIdle =
    eng::Register<CharacterState_IDLE_DRUVEX, CharacterState_IDLE>("CharacterState_IDLE_DRUVEX");
static const auto kRegWalk =
    eng::Register<CharacterState_WALK_DRUVEX, CharacterState_WALK>("CharacterState_WALK_DRUVEX");
static const auto kRegStun =
    eng::Register<CharacterState_STUNNED_DRUVEX, CharacterState_STUNNED_ENEMY>("CharacterState_STUNNED_DRUVEX");
static const auto kRegDead =
    eng::Register<CharacterState_DEAD_DRUVEX, CharacterState_DEAD>("CharacterState_DEAD_DRUVEX");

}  // namespace zot
