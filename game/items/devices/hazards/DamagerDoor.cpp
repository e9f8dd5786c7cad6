/*
 * Moves a kinematic trigger out and back, and lets it hit only while it is out. ApplyDamage is the
 * way in: it checks the side, plays the clips and starts Swing on a routine host. Swing raises
 * _hitting for the whole trip, and that one flag both refuses further strikes and lets HitRule
 * act. Start must run before the first strike, because each swing is measured from startPos and
 * ends there.
 */
#include "game/items/devices/hazards/DamagerDoor.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"

namespace zot {

void DamagerDoor::Start() {
    startPos = transform()->position();
    auto* body = GetComponent<eng::RigidBody>();
    if (!body) body = gameObject()->AddComponent<eng::RigidBody>();
    // Kinematic and without gravity, so that the tween and Swing alone decide where the door is,
    // not the physics.
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

eng::Vec3 DamagerDoor::GetPosition() { return transform()->position(); }

eng::Vec3 DamagerDoor::StruckBody() const {
    const auto* body = GetComponent<eng::Collider>();
    return body ? body->bounds().center : transform()->position();
}

void DamagerDoor::ApplyDamage(float, const eng::Vec3& pushVector, Character*) {
    if (_hitting) return;
    // With LEFTtoRIGHT a push of x 0.5 is accepted, while -0.5 and 0 are refused; BOTH takes any
    // push.
    if (!AcceptsHitFrom(ActivationHitDir, pushVector)) return;
    _swung = true;
    if (!startsound.empty()) AudioManager::PlayOneShot(startsound, gameObject());
    for (const auto& ref : animators) {
        eng::SpriteAnimator* a = ref.Get();
        const eng::SpriteClip* def = a ? a->defaultClip() : nullptr;
        if (!def) continue;
        a->Stop();
        a->Play(def->name);
    }
    // The old routine is stopped on the component that started it, since RoutineHost need not give
    // the same one each time.
    if (eng::Component* host = _hitHost.Get()) host->StopRoutine(_hitCR);
    eng::Component* host = Game::RoutineHost(this);
    _hitHost = host;
    _hitCR = host->StartRoutine(Swing());
}

// Runs on the game controller: a door switched off mid-swing still comes back.
eng::Routine DamagerDoor::Swing() {
    eng::Ref<DamagerDoor> self(this);
    _hitting = true;
    _moveTW.Kill();
    // The target is an offset at full length: from x 4, a moveDirection of 2 ends at x 6. HitRule
    // uses only its direction.
    _moveTW = eng::Tweens::Move(transform(), startPos + moveDirection, moveDuration);
    const float hold = holdStill;
    co_await Game::WaitForSecondsWithPause(moveDuration);
    // The door may be destroyed while the routine waits on another component, so self is tested
    // after each wait before any member is touched.
    if (!self) co_return;
    if (!endSound.empty()) AudioManager::PlayOneShot(endSound, gameObject());
    co_await Game::WaitForSecondsWithPause(hold);
    if (!self) co_return;
    _moveTW.Kill();
    // With the default times this comes 1.0 s after the start, so the volume still hits during the
    // hold. The flag falls before the jump back, so the return strikes nobody.
    _hitting = false;
    transform()->SetPosition(startPos);
}

void DamagerDoor::HitRule(eng::Collider* other) {
    if (!_hitting || !other) return;
    Character* c = other->gameObject()->GetComponent<Character>();
    if (!c || c->faction == Character::Faction::GOOD) return;
    CharacterState* s = c->currentState();
    // Called on entering and again while the contact lasts; skipping those already reeling keeps
    // one swing from hitting the same enemy at every call.
    if (dynamic_cast<CharacterState_HITTED*>(s) || dynamic_cast<CharacterState_STUNNED*>(s)) return;
    if (!c->IsIgnorable())
        if (CharacterCommander* cc = c->commander.Get())
            cc->ProcessHit(this, moveDirection.Normalized() * force, DamagerHitType::ENVIRONMENTAL);
    if (!hitSound.empty()) AudioManager::PlayOneShot(hitSound, gameObject());
}

using HD = DamagerDoor::ActivationHitDirection;
// The comma drops what RegisterEnum returns and leaves true, which lets the registration run as
// the initialiser of a static.
static const bool kRegDir =
    (eng::RegisterEnum<HD>("DamagerDoor.ActivationHitDirection",
                           {{"LEFTtoRIGHT", HD::LEFTtoRIGHT}, {"RIGHTtoLEFT", HD::RIGHTtoLEFT}, {"BOTH", HD::BOTH}}),
     true);

static const auto kReg = eng::Register<DamagerDoor, eng::Component>("DamagerDoor")
                             .Field("ActivationHitDir", &DamagerDoor::ActivationHitDir)
                             .Field("damage", &DamagerDoor::damage)
                             .Field("force", &DamagerDoor::force)
                             .Field("moveDuration", &DamagerDoor::moveDuration)
                             .Field("holdStill", &DamagerDoor::holdStill)
                             .Field("moveDirection", &DamagerDoor::moveDirection)
                             .Field("startsound", &DamagerDoor::startsound)
                             .Field("endSound", &DamagerDoor::endSound)
                             .Field("hitSound", &DamagerDoor::hitSound)
                             .Field("animators", &DamagerDoor::animators);

}  // namespace zot
