/*
 * Answers a blow by sweeping its trigger along a line and putting it back where it rested.
 * ApplyDamage filters the blow and starts Sweep on a routine host; Sweep moves the trigger and
 * holds _hitting up, and OnTriggerEnter hits only while that flag is up. The flag also refuses a
 * second blow, which would otherwise take a point in mid-sweep for the resting place.
 */
#include "game/items/devices/hazards/InvisibleFist.h"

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
#include "game/items/devices/hazards/DamagerDoor.h"
#include "game/items/devices/hazards/LightBody.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void InvisibleFist::Awake() {
    const LightBody parts = SetUpLightBody(this, 1.0f);
    collider = parts.trigger;
    rigidbody = parts.body;
}

eng::Vec3 InvisibleFist::GetPosition() { return transform()->position(); }

eng::Vec3 InvisibleFist::StruckBody() const {
    const eng::BoxCollider* body = collider.Get();
    return body ? body->bounds().center : transform()->position();
}

float InvisibleFist::StruckFromSide() const { return SideOf(ActivationHitDir); }

void InvisibleFist::ApplyDamage(float, const eng::Vec3& pushVector, Character*) {
    if (_hitting || !AcceptsHitFrom(ActivationHitDir, pushVector)) return;
    _swept = true;
    if (!sound.empty()) AudioManager::PlayOneShot(sound, gameObject());
    for (const auto& ref : animators)
        if (eng::SpriteAnimator* a = ref.Get())
            if (const eng::SpriteClip* def = a->defaultClip()) a->Play(def->name);
    // A routine has to be stopped on the component it was started on, so that host is remembered
    // beside the handle.
    if (eng::Component* host = _hitHost.Get()) host->StopRoutine(hitCR);
    eng::Component* host = Game::RoutineHost(this);
    _hitHost = host;
    hitCR = host->StartRoutine(Sweep());
}

// On the game controller, so a fist switched off mid-sweep still comes back to rest.
eng::Routine InvisibleFist::Sweep() {
    eng::Ref<InvisibleFist> self(this);
    const eng::Vec3 rest = transform()->position();
    // Both offsets are added to the resting place: resting at x 4, the default sweep jumps to 5
    // and travels to 3.
    transform()->SetPosition(rest + startPos);
    _hitting = true;
    // The tween's handle is not kept, so nothing here can stop it early. BACK_AFTER must therefore
    // stay longer than SWEEP_TIME, or the tween would still be moving the fist after it was put
    // back; 0.9 against 0.8 leaves a tenth of a second.
    eng::Tweens::Move(transform(), rest + endPos, SWEEP_TIME);
    co_await Game::WaitForSecondsWithPause(BACK_AFTER);
    // The fist may be gone after the wait, and its members must not be touched then.
    if (!self) co_return;
    if (!endSound.empty()) AudioManager::PlayOneShot(endSound, gameObject());
    // Lowered before the jump back, so that whoever stands at the resting place is not hit by it.
    _hitting = false;
    transform()->SetPosition(rest);
}

void InvisibleFist::OnTriggerEnter(eng::Collider* other) {
    if (!_hitting || !other) return;
    Character* c = other->gameObject()->GetComponent<Character>();
    if (!c) return;
    // There is no faction test here: apart from these two, allies are hit as well as enemies.
    if (LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr)
        if (lm->quab.Get() == c || lm->orvanel.Get() == c) return;
    if (!c->IsIgnorable())
        if (CharacterCommander* cc = c->commander.Get())
            cc->ProcessHit(this, (endPos - startPos).Normalized() * (force * 0.2f), DamagerHitType::HEAVY);
    if (!hitSound.empty()) AudioManager::PlayOneShot(hitSound, gameObject());
}

using HD = InvisibleFist::ActivationHitDirection;
static const bool kRegDir =
    (eng::RegisterEnum<HD>("InvisibleFist.ActivationHitDirection",
                           {{"LEFTtoRIGHT", HD::LEFTtoRIGHT}, {"RIGHTtoLEFT", HD::RIGHTtoLEFT}, {"BOTH", HD::BOTH}}),
     true);

// The sweep's two times are constants of the class and are not registered, unlike its offsets and
// force.
static const auto kReg = eng::Register<InvisibleFist, eng::Component>("InvisibleFist")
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
