/*
 * Adapts the shared enemy states to Wembric, mostly by doing a small step of his own around the
 * base class's method. His health ties hit and stun together: at zero the hit state is sent on to
 * the stun, and the stun lets the base decide on death, while with health left it keeps him in the
 * stun.
 */
#include "game/bosses/football/CharacterState_WEMBRIC.h"

#include <memory>

#include "engine/core/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {
namespace {

// False when the character or its stats are missing, so such a state neither goes to the stun nor
// dies here.
bool NoHealth(CharacterState* state) {
    Character* c = state->character();
    return c && c->stats && c->stats->health <= 0.0f;
}

}  // namespace

void CharacterState_HITTED_WEMBRIC::SelectAnimationByAttack(CharacterAttack*) { SetHit(std::make_unique<HitSimple>()); }

void CharacterState_HITTED_WEMBRIC::Update() {
    // Set before the base update, so that the base can act on it in the same update.
    if (NoHealth(this)) _goingToStunned = true;
    CharacterState_HITTED_ENEMY::Update();
}

std::string CharacterState_STUNNED_WEMBRIC::SelectAnimation(const eng::Vec3& pushVector) {
    // A push with y 0.5 gives angelFall and sets the type; exactly 0.2 still gives pigeonFall and
    // leaves _type as it was.
    if (pushVector.y > 0.2f) {
        _type = TYPE::UP_LEFT;
        return "angelFall";
    }
    return "pigeonFall";
}

void CharacterState_STUNNED_WEMBRIC::Begin() {
    if (Character* c = character()) c->SetCanAIforceDirection(false);
    CharacterState_STUNNED_ENEMY::Begin();
}

void CharacterState_STUNNED_WEMBRIC::End() {
    if (Character* c = character()) c->SetCanAIforceDirection(true);
    CharacterState_STUNNED_ENEMY::End();
}

CharacterState_STUNNED* CharacterState_STUNNED_WEMBRIC::GoingToDie() {
    if (NoHealth(this)) return CharacterState_STUNNED_ENEMY::GoingToDie();
    // Returning this state itself means no change: he stays stunned instead of dying.
    return this;
}

void CharacterState_SUMMON_WEMBRIC::Begin() {
    CharacterState_SUMMON::Begin();
    if (Character* c = character()) AudioManager::PlayEvent(WHISTLE, c->GetPosition());
}

void CharacterState_IDLE_WEMBRIC::PlayIdleAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    const bool aching = c->stats && c->stats->isAching();
    // The clip is chosen anew on each call, so he returns to the plain idle once he no longer
    // aches.
    d->SetAnimationClipName(CharacterAnimation::IDLE, aching ? "idle_stunned" : "idle", true);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

static const auto kRegHit =
    eng::Register<CharacterState_HITTED_WEMBRIC, CharacterState_HITTED_ENEMY>("CharacterState_HITTED_WEMBRIC");
static const auto kRegStun =
    eng::Register<CharacterState_STUNNED_WEMBRIC, CharacterState_STUNNED_ENEMY>("CharacterState_STUNNED_WEMBRIC");
static const auto kRegSummon =
    eng::Register<CharacterState_SUMMON_WEMBRIC, CharacterState_SUMMON>("CharacterState_SUMMON_WEMBRIC");
static const auto kRegIdle =
    eng::Register<CharacterState_IDLE_WEMBRIC, CharacterState_IDLE_ENEMY>("CharacterState_IDLE_WEMBRIC");

}  // namespace zot
