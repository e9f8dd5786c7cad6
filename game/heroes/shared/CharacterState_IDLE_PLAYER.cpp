#include "game/heroes/shared/CharacterState_IDLE_PLAYER.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

std::string CharacterState_IDLE_PLAYER::CalmOrFightClip() const {
    Character* c = character();
    CharacterStats* stats = c ? c->stats.Get() : nullptr;
    return stats && stats->adrenaline >= FIGHT_ADRENALINE ? "idle_fight" : "idle";
}

void CharacterState_IDLE_PLAYER::PlayIdleClip(const std::string& clip) {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(CharacterAnimation::IDLE, clip, false);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

void CharacterState_IDLE_PLAYER::InitAnimations() {
    // Tossed items and stealth are not tracked yet: the clip follows adrenaline alone.
    SelectAnimation();
    CharacterState_IDLE::InitAnimations();
    Character* c = character();
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        _hasFlipHeadAnimation = c && (c == lm->quab.Get() || c == lm->orvanel.Get());
    }
}

void CharacterState_IDLE_PLAYER::SelectAnimation() {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr)
        d->SetAnimationClipName(CharacterAnimation::IDLE, CalmOrFightClip(), false);
}

void CharacterState_IDLE_PLAYER::UpdateAlternativeIdles() {
    if (!_hasFlipHeadAnimation) return;
    if (_stateTime <= static_cast<float>(eng::Random::Int(3, 20))) return;
    if (!_lookingInAir) PlayIdleClip("idleHeadFlip");
    _hasFlipHeadAnimation = false;
}

void CharacterState_IDLE_PLAYER::Update() {
    UpdateAlternativeIdles();
    CharacterState_IDLE::Update();
    CharacterStateMachine* m = stateMachine();
    if (!m || m->currentState() != this) return;
    SnapOnGroundNavMesh(5.0f, 1.0f);
    Character* c = character();
    if (!c) return;
    const bool human = c->commander && c->commander->isHuman();
    if (!human && _stateTime > CPU_RESEAT_TIME) {
        c->transform()->SetPosition(Utils::GetNavMeshPoint(c->GetPosition(), 10.0f));
        c->ToggleNavMeshAgent(true);
        _stateTime = 0.0f;
    }
}

static const auto kReg = eng::Register<CharacterState_IDLE_PLAYER, CharacterState_IDLE>("CharacterState_IDLE_PLAYER");

}  // namespace zot
