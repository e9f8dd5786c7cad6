/*
 * Gives three props their reactions to blows, touches and interaction. The cart and the box work
 * both ways: ApplyDamage turns a push into motion, and their trigger callbacks pass that motion on
 * as a hit through the touched character's commander. The cart moves by tween and keeps its own
 * moving flag, while the box is left to physics and judged by its speed. The prisoner is a single
 * timed sequence that Begin starts on Game.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Props.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"

namespace zot {

namespace {
// Callers use the commander without testing it, so a character without one is treated as no hit,
// as is one that can be ignored.
Character* HitCharacter(eng::Collider* other) {
    if (!other) return nullptr;
    eng::GameObject* o = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    Character* c = o->GetComponent<Character>();
    return c && !c->IsIgnorable() && c->commander ? c : nullptr;
}
// Without a body the direction is the zero vector.
eng::Vec3 UnitVelocity(const eng::RigidBody* rb) { return rb ? rb->velocity().Normalized() : eng::Vec3{}; }
}  // namespace

bool FromTiedPair(const Character* character) {
    return character && dynamic_cast<CharacterCommander_PLAYER_DOUBLE*>(character->commander.Get()) != nullptr;
}

// ---- the banana cart ----

using Cart = LVL09_MILITARYBASE_BananaCart;

void Cart::Awake() { _rigidbody = gameObject()->GetComponent<eng::RigidBody>(); }

eng::Vec3 Cart::GetPosition() { return transform()->position(); }

void Cart::ApplyDamage(float, const eng::Vec3& pushVector, Character* character) {
    if (_isMoving) return;
    // The push is mirrored for the tied pair: x of 1 from them reads as -1 and rolls the cart
    // left. A push with no x part also rolls it left.
    const float x = FromTiedPair(character) ? -pushVector.x : pushVector.x;
    MoveCart(x > 0.0f, eng::kDefaultEase, false);
}

// A full roll covers moveLen and a bounce half of it, both in one second. At x 10 with moveLen 4,
// a roll right aims for 14; stopped by an obstacle at 12, the cart bounces back to 10. A bounce
// must not complete the old tween, or the cart would jump to 14 first.
void Cart::MoveCart(bool isRight, eng::Ease ease, bool bouncing) {
    // The last roll ends first: completing it at once runs its end, which the new roll then overrides.
    if (bouncing) _moveTW.Kill();
    else _moveTW.Kill(true);
    _isMoving = true;
    _isRight = isRight;
    if (eng::SpriteAnimator* a = animator.Get()) a->Play();
    const float x = transform()->position().x + (bouncing ? 0.5f : 1.0f) * moveLen * (isRight ? 1.0f : -1.0f);
    const eng::Ref<Cart> self(this);
    _moveTW = eng::Tweens::MoveX(transform(), x, 1.0f).SetEase(ease).OnComplete([self] {
        if (!self) return;
        self->_isMoving = false;
        if (eng::SpriteAnimator* a = self->animator.Get()) a->Stop();
    });
    OnMove.Raise();
}

// _isRight still holds the way of the interrupted roll here; MoveCart then stores the reversed
// one.
void Cart::StopAndBounce() { MoveCart(!_isRight, eng::Ease::Linear, true); }

void Cart::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    // Obstacles are told by the tag of the collider's own object and are handled before the moving
    // test, which guards only the hits on characters.
    if (other->gameObject()->tag() == ZotCONSTS::TAG_CARTOBSTACLE) {
        StopAndBounce();
        return;
    }
    if (!_isMoving) return;
    if (Character* c = HitCharacter(other))
        c->commander->ProcessHit(this, UnitVelocity(_rigidbody.Get()), DamagerHitType::HEAVY);
}

// ---- the pendulum box ----

using Box = LVL09_MILITARYBASE_PendulumBox;

void Box::Awake() {
    _rigidbody = gameObject()->GetComponent<eng::RigidBody>();
    // Continuous detection keeps a fast swing from passing through thin colliders between two
    // physics steps.
    if (eng::RigidBody* rb = _rigidbody.Get()) rb->SetCollisionDetection(eng::CollisionDetection::Continuous);
}

eng::Vec3 Box::GetPosition() { return transform()->position(); }

void Box::ApplyDamage(float, const eng::Vec3& pushVector, Character* character) {
    eng::RigidBody* rb = _rigidbody.Get();
    // A push of zero length has no direction to normalise, so it is dropped.
    if (!rb || pushVector.Length() <= 0.0f) return;
    const eng::Vec3 push = FromTiedPair(character) ? pushVector * -1.0f : pushVector;
    // Only the direction of the push counts; the impulse is always kImpulse. As an impulse it is
    // divided by the mass, so 60 on a box of mass 20 adds 3 units per second, enough to pass the
    // default threshold of 2.
    rb->AddForce(push.Normalized() * kImpulse, eng::ForceMode::Impulse);
}

void Box::OnTriggerEnter(eng::Collider* other) {
    eng::RigidBody* rb = _rigidbody.Get();
    // A box moving at exactly the threshold does no harm; it has to be faster.
    if (!rb || rb->speed() <= velocityThreshold) return;
    if (Character* c = HitCharacter(other)) c->commander->ProcessHit(this, UnitVelocity(rb), DamageType);
}

// ---- the prisoner ----

using Slug = LVL09_MILITARYBASE_MetalSlug;

// The interaction ends and the collider goes off right away, while the release plays on by itself,
// so the cage cannot be opened a second time.
void Slug::Begin() {
    eng::Log::Error(" PRISONER ACHIEVEMENT ");
    Achievements::UnlockAchievement("ACHIEVEMENT_13");
    if (Game* g = Game::existing()) g->StartRoutine(ReleaseCR(this));
    EndCharacterInteraction();
    if (auto* c = gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(false);
}

// The prisoner may disappear during a wait, so he is looked up or tested again after each one.
eng::Routine Slug::ReleaseCR(eng::Ref<Slug> self) {
    if (!self) co_return;
    if (CharacterDrawer* p = self->prisoner.Get()) {
        p->SetAnimationClipName(CharacterAnimation::CUSTOM, "MetalSlug_setFree", true);
        p->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
    }
    AudioManager::PlayEvent("event:/Levels/09_MilitaryBase/Backgrounds/ThankYou", self->transform()->position());
    co_await Game::WaitForSecondsWithPause(4.16f);
    if (!self) co_return;
    CharacterDrawer* p = self->prisoner.Get();
    if (!p) co_return;
    eng::Transform* t = p->transform();
    // The flip along x turns him towards the left, the way he runs.
    t->SetLocalScale({-1, 1, 1});
    if (eng::SpriteAnimator* cage = self->anim.Get())
        if (auto* s = cage->gameObject()->GetComponent<eng::SpriteRendererBase>()) s->SetSortingOrder(10);
    p->SetAnimationClipName(CharacterAnimation::CUSTOM, "MetalSlug_run", true);
    p->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
    eng::Tweens::Move(t, t->position() + eng::Vec3{-4, 0, -1.8f}, 0.5f).SetEase(eng::Ease::Linear);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !self->prisoner) co_return;
    // The wait matches the first move's half second, so this run starts from where that one ended:
    // from x 30 he reaches 26 and then heads for 6. The 2 second wait outlasts the 1.8 second run,
    // and he is hidden only after it is over.
    eng::Tweens::MoveX(t, t->position().x - 20.0f, 1.8f).SetEase(eng::Ease::Linear);
    co_await Game::WaitForSecondsWithPause(2.0f);
    if (self && self->prisoner) self->prisoner->gameObject()->SetActive(false);
}

static const auto kRegCart = eng::Register<Cart, eng::Component>("LVL09_MILITARYBASE_BananaCart")
                                 .Field("damage", &Cart::damage)
                                 .Field("animator", &Cart::animator)
                                 .Field("moveLen", &Cart::moveLen)
                                 .Field("OnMove", &Cart::OnMove)
                                 .Method("StopAndBounce", &Cart::StopAndBounce);
static const auto kRegBox = eng::Register<Box, eng::Component>("LVL09_MILITARYBASE_PendulumBox")
                                .Field("damage", &Box::damage)
                                .Field("velocityThreshold", &Box::velocityThreshold)
                                .Field("DamageType", &Box::DamageType);
// Registered on top of InteractiveItem, the class it derives from, while the cart and the box sit
// directly on Component.
static const auto kRegSlug = eng::Register<Slug, InteractiveItem>("LVL09_MILITARYBASE_MetalSlug")
                                 .Field("anim", &Slug::anim)
                                 .Field("prisoner", &Slug::prisoner);

}  // namespace zot
