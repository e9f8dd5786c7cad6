/*
 * Begin fixes a run direction of -1, 0 or 1 along x from the stick, and Exec then plays two clips
 * in turn: the attack clip at a steady 10 units a second, the hit clip at a falling speed. Clip
 * events open and close the time in which blows land, and both phases share the hit code at the
 * end of Exec. A phase lasts as long as its clip, so without a drawer he passes through both in
 * two frames and hits nothing.
 */
#include "game/heroes/orvanel/attacks/CharacterAttack_RUNKICK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"

namespace zot {

void CharacterAttack_RUNKICK::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _speed = 10.0f;
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (d) {
        d->SetAnimationClipName(_animationGroup, animationClipName_attack, true);
        d->PlayAnimation(_animationGroup, 12.0f, 0.0f);
    }
    CharacterState* s = c ? c->currentState() : nullptr;
    const float x = s ? s->inputState().moveVector.x : 0.0f;
    // A centred or purely vertical stick gives a zero direction and he kicks on the spot; x = 0.3
    // gives a full 1.
    _direction = std::fabs(x) < 1e-5f ? eng::Vec3{0, 0, 0} : eng::Vec3{x > 0 ? 1.0f : -1.0f, 0, 0};
    if (s) {
        s->inputState().lookVector = _direction;
        s->inputState().moveVector = _direction;
        s->SyncDirection();
    }
    _hittedCharacters.clear();
    _hittedDamageable.clear();
    _attackFrames = false;
    recordHitsInfos = true;  // each one is kicked once per run
    points = 2.0f;
    _alreadySubtractedCharge = false;
}

void CharacterAttack_RUNKICK::Exec() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!c) {
        _state = STATE::END;
        return;
    }
    const float dt = Game::deltaTime();
    if (_state == STATE::ATTACK) {
        c->Move(_direction * 10.0f * dt);
        if (d && d->HasEvent("BEGIN")) _attackFrames = true;
        if (!d || !d->IsAnimationPlaying(_animationGroup)) {
            if (d) {
                d->SetAnimationClipName(_animationGroup, animationClipName_hit, true);
                d->PlayAnimation(_animationGroup, 12.0f, 0.0f);
            }
            _state = STATE::HIT;
        }
    } else if (_state == STATE::HIT) {
        c->Move(_direction * _speed * dt);
        // Takes 3 * dt of the speed off, so 10 becomes 9.5 after one frame at 60 per second; the
        // clamp keeps a long frame from reversing him.
        _speed += (0.0f - _speed) * std::clamp(3.0f * dt, 0.0f, 1.0f);
        if (d && d->HasEvent("END")) _attackFrames = false;
        if (!d || !d->IsAnimationPlaying(_animationGroup)) _state = STATE::END;
    }
    if (!_attackFrames || targetAreas.empty()) return;
    AttackArea& area = targetAreas[0];
    area.pushRange = eng::Vec2{_speed / 2.0f, _speed / 2.0f};
    CharacterStats* stats = c->stats.Get();
    // Read before PerformAttack, which may change the charge: with 50 here and a price of 20, the
    // first hit leaves 30.
    const float charge = stats ? stats->specialAttackCharge : 0.0f;
    PerformAttack(true, nullptr);
    area.UpdateWorldPosition(c, false);
    PerformAttackOnOtherColliders(&area, 2.0f, 10.0f);
    // The first hit pays the kick's price instead of what that frame's hits cost and gave.
    if (_hitted && !_alreadySubtractedCharge && stats) {
        eng::Log::Warning(" RUNKICK HIT SUBTRACT MANA", this);
        stats->specialAttackCharge = std::clamp(charge - specialChargeNeeded, 0.0f, 100.0f);
        _alreadySubtractedCharge = true;
    }
}

static const auto kReg = eng::Register<CharacterAttack_RUNKICK, CharacterAttack>("CharacterAttack_RUNKICK");

}  // namespace zot
