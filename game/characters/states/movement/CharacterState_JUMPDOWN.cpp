/*
 * Decides whether a character may hop off a raised surface and then plays the hop.
 * ListenCanJumpDown is the way in: it checks the character, has CanJumpDown look for lower ground
 * on either side, changes the state and passes the landing point on. From there a tween does the
 * moving, while Update only watches the clock and End gives the character back to its navmesh
 * agent.
 */
#include "game/characters/states/movement/CharacterState_JUMPDOWN.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {

bool CharacterState_JUMPDOWN::ListenCanJumpDown(Character* character, const std::string& animName) {
    if (!character || character->IsIgnorable()) return false;
    CharacterStats* stats = character->stats.Get();
    if (!stats || !stats->canJumpDownFromUpperSurfaces) return false;
    eng::Vec3 land;
    if (!CanJumpDown(character, land)) return false;
    CharacterStateMachine* m = character->stateMachine.Get();
    auto* s = m ? m->ChangeState<CharacterState_JUMPDOWN>() : nullptr;
    // The landing point comes after the change, since it is the new state that starts the tween
    // and the clip on its character.
    if (s) s->SetLandingPosition(land, animName);
    return true;
}

bool CharacterState_JUMPDOWN::CanJumpDown(Character* character, eng::Vec3& landPosition) {
    landPosition = character ? character->GetPosition() : eng::Vec3{};
    if (!character || !LevelManager::exists()) return false;
    LevelManager* level = LevelManager::instance();
    Character* quab = level->quab.Get();
    Character* orvanel = level->orvanel.Get();
    if (!quab || !orvanel) return false;
    const float y = character->GetPosition().y;
    const float hq = y - quab->GetPosition().y;
    const float ho = y - orvanel->GetPosition().y;
    // Both heroes must be below, within open bounds. A fighter at height 2 with heroes at 0 and
    // 0.5 passes with 2 and 1.5; a hero also at 2 gives 0 and rules the hop out.
    if (!(hq < 3.0f && ho < 3.0f && hq > 0.1f && ho > 0.1f)) return false;
    return SampleNavMeshAhead(character, eng::Vec3::right() * 2.0f, landPosition) ||
           SampleNavMeshAhead(character, eng::Vec3::left() * 2.0f, landPosition);
}

// Compares the ground under the character with the ground one step of dir away, both looked up
// from one unit above its position. Ground at 1.5 here and 0 there is a drop of 1.5 and counts;
// level ground gives 0 and does not. On failure landPosition is left at the character's own
// position.
bool CharacterState_JUMPDOWN::SampleNavMeshAhead(Character* character, const eng::Vec3& dir, eng::Vec3& landPosition) {
    landPosition = character ? character->GetPosition() : eng::Vec3{};
    if (!character || !LevelManager::exists()) return false;
    RayCastManager* rays = LevelManager::instance()->rayCastManager();
    const eng::Vec3 p = character->GetPosition() + eng::Vec3::up();
    const eng::Vec3 g0 = rays->GetGroundPointFromPosition(p);
    const eng::Vec3 g1 = rays->GetGroundPointFromPosition(p + dir);
    const float drop = g0.y - g1.y;
    if (drop > MIN_DROP && drop < MAX_DROP) {
        landPosition = Utils::GetNavMeshPoint(g1, 10.0f);
        return true;
    }
    return false;
}

void CharacterState_JUMPDOWN::SetLandingPosition(const eng::Vec3& landPosition, const std::string& animName) {
    Character* c = character();
    if (!c) return;
    // The agent must be off before the tween starts, or both would drive the same transform.
    c->ToggleNavMeshAgent(false);
    eng::Tweens::Jump(c->transform(), landPosition, 1.0f, 1, 0.5f, false);
    PlayAnimationByName(CharacterAnimation::CUSTOM, animName, 0.0f);
}

void CharacterState_JUMPDOWN::Update() {
    CharacterState::Update();
    // Time alone ends the hop; arrival at the landing point is not checked, so the tween has to
    // fit within DURATION.
    if (_stateTime > DURATION) ChangeState<CharacterState_IDLE>();
}

void CharacterState_JUMPDOWN::End() {
    if (Character* c = character()) c->ToggleNavMeshAgent(true);
    CharacterState::End();
}

static const auto kReg = eng::Register<CharacterState_JUMPDOWN, CharacterState>("CharacterState_JUMPDOWN");

}  // namespace zot
