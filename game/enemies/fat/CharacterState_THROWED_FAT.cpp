/*
 * Carries a thrown fat enemy through a wind-up clip, a flight and a landing clip, then back to
 * idle. BeginThrow has to come first: it switches off the nav agent and the shadow and records the
 * height from which Update judges the fall, and Land switches both back on. The strikes in flight
 * and on landing are borrowed from the enemy's own "Charge" attack.
 */
#include "game/enemies/fat/CharacterState_THROWED_FAT.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/enemies/fat/CharacterAttack_ENEMYFAT_RUNCHARGE.h"

namespace zot {
namespace {
constexpr auto THROW = CharacterAnimation::THROW;

// A missing drawer counts as a stopped clip, so the state still moves on without one.
bool ClipStopped(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return !d || !d->IsAnimationPlaying(THROW);
}
}  // namespace

// Looks the attack up on first use and keeps it. The result is null without an attack manager or
// when "Charge" is of another type, so callers test it.
CharacterAttack_ENEMYFAT_RUNCHARGE* CharacterState_THROWED_FAT::ChargeAttack() {
    if (!_attack) {
        Character* c = character();
        CharacterAttackManager* m = c ? c->attacks.Get() : nullptr;
        _attack = m ? dynamic_cast<CharacterAttack_ENEMYFAT_RUNCHARGE*>(m->GetByName("Charge")) : nullptr;
    }
    return _attack.Get();
}

void CharacterState_THROWED_FAT::BeginThrow(const eng::Vec3& direction) {
    PlayAnimationByName(THROW, "throwed", 0.0f);
    _inputState.lookVector = direction;
    SyncDirection();
    Character* c = character();
    if (!c) return;
    // The flight drops the body below its starting height, so the agent stays off until Land.
    c->ToggleNavMeshAgent(false);
    _originalY = c->GetPosition().y;
    if (c->drawer) c->drawer->ToggleShadow(false);
    // Cleared so that each throw looks the attack up afresh.
    _attack = nullptr;
    ChargeAttack();
}

// Relies on Update having checked the character. Moving to END makes this run once per throw, and
// the closing strike has twice the radius of those in flight.
void CharacterState_THROWED_FAT::Land() {
    Character* c = character();
    if (c->drawer) c->drawer->ToggleShadow(true);
    c->ToggleNavMeshAgent(true);
    CameraServices::Shake(0.2f, 1.4f);
    PlayAnimationByName(THROW, "stop", 0.0f);
    _state = STATE::END;
    if (auto t = eng::Resources::Load<eng::Template>("FXs/SmokeOnFloorFX_Big"))
        eng::Instantiate(t, c->GetPosition(), eng::Quat{});
    if (CharacterAttack_ENEMYFAT_RUNCHARGE* a = ChargeAttack()) a->PEHPEH(2.0f, true);
}

void CharacterState_THROWED_FAT::Update() {
    CharacterState::Update();
    SyncDirection();
    Character* c = character();
    if (!c) return;
    const float dt = eng::Time::Delta();
    switch (_state) {
        case STATE::BEGIN:
            if (ClipStopped(c)) {
                // A last step forward as the wind-up ends, besides those the clip's marks give.
                c->Move(c->direction().Normalized() * 2.0f);
                PlayAnimationByName(THROW, "throwing", 0.0f);
                _state = STATE::FLY;
            }
            // The wind-up clip steps the body forward on its marks.
            if (c->drawer) {
                if (c->drawer->HasEvent("POS0")) c->Move(c->direction().Normalized() * 2.0f);
                if (c->drawer->HasEvent("POS1")) c->Move(c->direction().Normalized() * 2.0f);
            }
            break;
        case STATE::FLY:
            _flyTime += dt;
            // The drop grows by the flight time each frame, not scaled by the step: a steep arc.
            c->Move(c->direction().Normalized() * dt * FLY_SPEED + eng::Vec3{0, -_flyTime, 0});
            // The first moments of the flight strike nobody; after that there is a strike on every
            // frame, with targets already hit allowed again.
            if (_flyTime > 0.05f) {
                if (CharacterAttack_ENEMYFAT_RUNCHARGE* a = ChargeAttack()) a->PEHPEH(1.0f, true);
            }
            // Landing is judged by height, not by contact with the ground. At 60 frames a second
            // the drops add up to 0.75 after nine frames and about 0.92 after ten, so a level
            // throw lands on the tenth unless MAX_FLY_TIME comes first.
            if (_flyTime > MAX_FLY_TIME || c->GetPosition().y < _originalY - 0.8f) Land();
            break;
        case STATE::END:
            if (ClipStopped(c)) ChangeState<CharacterState_IDLE>();
            break;
    }
}

static const auto kReg = eng::Register<CharacterState_THROWED_FAT, CharacterState>("CharacterState_THROWED_FAT");

}  // namespace zot
