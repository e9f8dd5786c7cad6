/*
 * Carries the ninja through a flying kick: a scream on the spot, an intro, a loop and an outro.
 * Begin fixes direction and start, and Exec computes each position from those and the elapsed
 * time, not from the previous frame. CheckHits strikes during the loop and the outro, at
 * intervals. The AI may not force his direction from Begin until End.
 */
#include "game/enemies/ninja/CharacterAttack_NINJA_FLYINGKICK.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/core/Utils.h"
#include "game/enemies/ninja/NinjaLunge.h"

namespace zot {

using Self = CharacterAttack_NINJA_FLYINGKICK;

void Self::Play(const char* clip) {
    Character* c = character();
    if (CharacterState* s = c ? c->currentState() : nullptr) s->PlayAnimationByName(_animationGroup, clip, 0.0f);
}

bool Self::ClipStopped() const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // No drawer counts as stopped, so the phases still advance.
    return !d || !d->IsAnimationPlaying(_animationGroup);
}

void Self::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _animState = ANIMSTATE::PRE;
    _animTime = _preAnticipationTime = 0.0f;
    Character* c = character();
    if (!c) return;
    c->SetCanAIforceDirection(false);
    Play("scream");
    CharacterState* s = c->currentState();
    eng::Vec3 dir = s ? s->inputState().moveVector : eng::Vec3{};
    dir.y = 0.0f;
    // Done before normalizing, to keep a diagonal kick mostly sideways: an input of (0.7, 0, 0.7)
    // becomes (0.7, 0, 0.07), which normalizes to about (0.995, 0, 0.0995).
    dir.z *= 0.1f;
    if (dir.x == 0.0f && dir.z == 0.0f) dir = eng::Vec3::right() * ninjalunge::DrawnSide(c);
    _direction = dir.Length() <= 0.00001f ? eng::Vec3{} : dir.Normalized();
    _startPosition = c->GetPosition();
}

void Self::Exec() {
    Character* c = character();
    if (!c) return;
    CharacterState* s = c->currentState();
    // Written on every call, the scream included, so other input cannot turn him during the kick.
    if (s) s->inputState().lookVector = eng::Vec3::right() * _direction.x;
    const float dt = eng::Time::Delta();
    if (_animState == ANIMSTATE::PRE) {
        _preAnticipationTime += dt;
        if (_preAnticipationTime > SCREAM_TIME) {
            Play("flyingKick_intro");
            _animState = ANIMSTATE::INTRO;
        }
        // The body stays put during the scream, and _animTime stays at 0, so both curves start
        // with the intro.
        return;
    }
    if (_animState == ANIMSTATE::END) return;
    _animTime += dt;
    // The forward offset is put on the nav mesh first and the height added afterwards; snapping
    // last would pull him back to the ground. With curve values of 3 and 1.5, he is 1.5 above the
    // ground found 3 units along.
    const eng::Vec3 ground = Utils::GetNavMeshPoint(_startPosition + _direction * fwdMove.Evaluate(_animTime), 10.0f);
    c->transform()->SetPosition(ground + eng::Vec3::up() * upMove.Evaluate(_animTime));
    switch (_animState) {
        case ANIMSTATE::INTRO:
            if (ClipStopped()) {
                Play("flyingKick_loop");
                _animState = ANIMSTATE::LOOP;
            }
            break;
        case ANIMSTATE::LOOP:
            // _animTime also holds the intro's duration, so LOOP_TIME is measured from the start
            // of the intro, not of the loop.
            if (_animTime > LOOP_TIME) {
                Play("flyingKick_outro");
                _animState = ANIMSTATE::OUTRO;
            }
            CheckHits();
            break;
        case ANIMSTATE::OUTRO:
            CheckHits();
            if (ClipStopped()) {
                _animState = ANIMSTATE::END;
                End();
            }
            break;
        default: break;
    }
}

void Self::CheckHits() {
    // Runs down only in the phases that call this method.
    _attackCooldown -= eng::Time::Delta();
    if (_attackCooldown > 0.0f || targetAreas.empty()) return;
    AttackArea* first = &targetAreas.front();
    // Moved to where the ninja is after this frame's step, before the area is used for the
    // strikes.
    first->UpdateWorldPosition(character(), false);
    PerformAttack(true, nullptr);
    const bool other = PerformAttackOnOtherColliders(first, 2.0f, 10.0f);
    _attackCooldown = HIT_INTERVAL;
    // One sound at most per strike, however many were hit.
    if ((_hitted || other) && !sfxHit.empty()) AudioManager::PlayEvent(sfxHit, transform()->position());
}

void Self::End() {
    CharacterAttack::End();
    // Counterpart of the switch in Begin: an ending that skipped this would leave the AI unable to
    // force his direction.
    if (Character* c = character()) c->SetCanAIforceDirection(true);
}

static const bool kRegEnum = (eng::RegisterEnum<Self::ANIMSTATE>("CharacterAttack_NINJA_FLYINGKICK.ANIMSTATE",
                                                                 {{"PRE", Self::ANIMSTATE::PRE},
                                                                  {"INTRO", Self::ANIMSTATE::INTRO},
                                                                  {"LOOP", Self::ANIMSTATE::LOOP},
                                                                  {"OUTRO", Self::ANIMSTATE::OUTRO},
                                                                  {"END", Self::ANIMSTATE::END}}),
                              true);
static const auto kReg = eng::Register<Self, CharacterAttack>("CharacterAttack_NINJA_FLYINGKICK")
                             .Field("_animationGroup", &Self::_animationGroup)
                             .Field("fwdMove", &Self::fwdMove)
                             .Field("upMove", &Self::upMove);

}  // namespace zot
