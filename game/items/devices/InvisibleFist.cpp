/*
 * Runs a counter-punch as one timed cycle. ApplyDamage filters the punch by its push and starts
 * the Sweep routine, which moves this object's own transform while the trigger box made in Start
 * reports contacts to OnTriggerEnter. The _hitting flag ties them together: while it is up new
 * punches are refused and contacts count, and while it is down the reverse holds.
 */
#include "game/items/devices/InvisibleFist.h"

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
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// Reuses a box and a body already on the object and adds them only when absent, but overwrites
// their trigger and physics settings either way. With gravity off, the body does not drop away
// from the rest position.
void InvisibleFist::Start() {
    eng::BoxCollider* box = gameObject()->GetComponent<eng::BoxCollider>();
    if (!box) box = gameObject()->AddComponent<eng::BoxCollider>();
    box->SetTrigger(true);
    collider = box;
    eng::RigidBody* body = gameObject()->GetComponent<eng::RigidBody>();
    if (!body) body = gameObject()->AddComponent<eng::RigidBody>();
    body->SetMass(0.1f);
    body->SetDrag(1.0f);
    body->SetAngularDrag(0.01f);
    body->SetUseGravity(false);
    body->SetKinematic(false);
    rigidbody = body;
}

// Only the sign of push.x counts. A push of (0, 0, 1) has no side, so it sets off a BOTH fist and
// neither of the others.
bool InvisibleFist::Accepts(const eng::Vec3& push) const {
    switch (ActivationHitDir) {
        case ActivationHitDirection::LEFTtoRIGHT: return push.x > 0.0f;
        case ActivationHitDirection::RIGHTtoLEFT: return push.x < 0.0f;
        case ActivationHitDirection::BOTH: return true;
    }
    // Reached only if the field holds a number outside the three enumerators; such a fist accepts
    // no punch.
    return false;
}

// Direction of the sweep scaled to a fifth of force. With the default offsets d is (-2, 0, 0) and
// its length 2, so a force of 3 gives (-0.6, 0, 0). Equal offsets give a zero push instead of a
// division by zero.
eng::Vec3 InvisibleFist::HitPush() const {
    const eng::Vec3 d = endPos - startPos;
    const float len = d.Length();
    return len > 0.00001f ? d / len * force * 0.2f : eng::Vec3{};
}

// The damage amount and the puncher are ignored: the push alone decides. Sound and clips come
// before the Game check, so they play even when there is no Game to run the sweep.
void InvisibleFist::ApplyDamage(float /*damage*/, const eng::Vec3& push, Character* /*character*/) {
    if (_hitting || !Accepts(push)) return;
    if (!sound.empty()) AudioManager::PlayOneShot(sound, gameObject());
    for (const auto& a : animators)
        if (eng::SpriteAnimator* anim = a.Get()) anim->Play();
    Game* game = Game::instance();
    if (!game) return;
    game->StopRoutine(hitCR);
    hitCR = game->StartRoutine(Sweep(this));
}

// With rest at x = 10 and the default offsets, the object jumps to 11, glides to 9 and is put back
// at 10.
eng::Routine InvisibleFist::Sweep(eng::Ref<InvisibleFist> self) {
    const eng::Vec3 rest = transform()->position();
    transform()->SetPosition(rest + startPos);
    _hitting = true;
    eng::Tweens::Move(transform(), rest + endPos, kSweepTime);
    // The wait (0.9) outlasts the move (0.8), so the tween has finished before the position is put
    // back.
    co_await Game::WaitForSecondsWithPause(kReturnTime);
    // The object may be gone after the wait, so from here on everything goes through the checked
    // reference and not through this. The rest position is a local of the routine and survives the
    // wait.
    InvisibleFist* fist = self.Get();
    if (!fist) co_return;
    if (!fist->endSound.empty()) AudioManager::PlayOneShot(fist->endSound, fist->gameObject());
    fist->_hitting = false;
    fist->transform()->SetPosition(rest);
}

eng::Vec3 InvisibleFist::GetPosition() { return transform()->position(); }

// Contacts outside a sweep do nothing. The two heroes are let through without push or sound; an
// ignorable character, or one without a commander, takes no hit but the hit sound still plays.
void InvisibleFist::OnTriggerEnter(eng::Collider* other) {
    if (!_hitting || !other) return;
    Character* c = other->gameObject()->GetComponent<Character>();
    if (!c) return;
    if (LevelManager::exists()) {
        const LevelManager* lm = LevelManager::instance();
        if (c == lm->quab.Get() || c == lm->orvanel.Get()) return;
    }
    if (!c->IsIgnorable() && c->commander) c->commander->ProcessHit(this, HitPush(), DamagerHitType::HEAVY);
    if (!hitSound.empty()) AudioManager::PlayOneShot(hitSound, gameObject());
}

using HitDir = InvisibleFist::ActivationHitDirection;
// The comma expression runs the registration during static initialisation. It stands above kReg
// because initialisers in one file run from top to bottom.
static const bool kRegDir = (eng::RegisterEnum<HitDir>("InvisibleFist.ActivationHitDirection",
                                                       {{"LEFTtoRIGHT", HitDir::LEFTtoRIGHT},
                                                        {"RIGHTtoLEFT", HitDir::RIGHTtoLEFT},
                                                        {"BOTH", HitDir::BOTH}}),
                             true);
static const auto kReg = eng::Register<InvisibleFist>("InvisibleFist")
                             .Field("ActivationHitDir", &InvisibleFist::ActivationHitDir)
                             .Field("damage", &InvisibleFist::damage)
                             .Field("force", &InvisibleFist::force)
                             .Field("startPos", &InvisibleFist::startPos)
                             .Field("endPos", &InvisibleFist::endPos)
                             .Field("sound", &InvisibleFist::sound)
                             .Field("endSound", &InvisibleFist::endSound)
                             .Field("hitSound", &InvisibleFist::hitSound)
                             .Field("animators", &InvisibleFist::animators);

}  // namespace zot
