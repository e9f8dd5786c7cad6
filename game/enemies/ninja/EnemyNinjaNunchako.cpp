/*
 * Flies a nunchaku out from its owner and back, then returns it to the owner's hand. Throw hands
 * the motion to the SimulateThrow routine, which moves the transform itself while physics is kept
 * out of the way. The item has two looks, its own sprite and a layer on the owner's drawer, and
 * the code switches between them as it is thrown, caught and held. _owner outlasts the pickup, so
 * a flying or lying item can still check whether its owner is fit to keep it.
 */
#include "game/enemies/ninja/EnemyNinjaNunchako.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/enemies/boxer/CharacterStats_BOXER.h"
#include "game/enemies/ninja/states/CharacterState_HITTED_NINJA.h"
#include "game/items/base/ItemDrawer.h"

namespace zot {

using Self = EnemyNinjaNunchako;

// Null, ignorable, dead or held by a blocked fist all count as unfit. Characters without stats
// pass the death check.
bool Self::OwnerFit(Character* owner) {
    if (!owner || owner->IsIgnorable()) return false;
    if (CharacterStats* s = owner->stats.Get(); s && s->IsDead()) return false;
    auto* held = dynamic_cast<CharacterState_HITTED_NINJA*>(owner->currentState());
    return !(held && held->isBlocked());
}

// Compares with the current state first, so UpdatePicked can call it every frame without needless
// SetActive calls.
void Self::ToggleLayer(bool on) {
    eng::SpriteAnimator* layer = _layerAnimator.Get();
    if (layer && layer->gameObject()->activeSelf() != on) layer->gameObject()->SetActive(on);
}

void Self::PlaySprite(const char* clip) {
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) a->Play(clip);
}

// Having CharacterStats_BOXER is the only condition.
bool Self::IsPickableBy(Character* character) { return CharacterStats_BOXER::Get(character) != nullptr; }

void Self::SetPicked() {
    PickableItem::SetPicked();
    Character* owner = picker();
    _owner = owner;
    // The layer belongs to the picker's drawer, so the old handle is dropped before the new
    // lookup. If the drawer has no such child, the handle stays empty and ToggleLayer does
    // nothing.
    _layerAnimator = nullptr;
    if (CharacterDrawer* d = owner ? owner->drawer.Get() : nullptr)
        if (eng::Transform* layer = d->transform()->Find("NUNCHAKU"))
            _layerAnimator = layer->gameObject()->GetComponent<eng::SpriteAnimator>();
    ToggleLayer(false);
    // _thrown is still false on a pickup before the first throw, so that one is silent.
    if (_thrown) AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/Whooshes", GetPosition());
}

void Self::UpdatePicked() {
    PickableItem::UpdatePicked();
    Character* holder = picker();
    CharacterState* s = holder ? holder->currentState() : nullptr;
    // The layer shows only while the holder is throwing or in a cutscene state, which covers the
    // catch pose.
    ToggleLayer(dynamic_cast<CharacterState_THROW*>(s) || dynamic_cast<CharacterState_CUTSCENE*>(s));
}

// An item lying free removes itself as soon as its last owner is missing, ignorable or dead.
void Self::UpdateDefault() {
    PickableItem::UpdateDefault();
    Character* owner = _owner.Get();
    if (!owner || owner->IsIgnorable() || (owner->stats && owner->stats->IsDead())) Destroy();
}

// The given force is ignored and the base receives a zero vector, because SimulateThrow sets the
// position on every step.
void Self::Throw(const eng::Vec3&) {
    _simulateThrow = true;
    if (eng::RigidBody* body = rigidBody()) body->SetUseGravity(false);
    PickableItem::Throw(eng::Vec3{});
    ToggleLayer(false);
    if (Game::exists()) Game::instance()->StartRoutine(SimulateThrow());
    PlaySprite("rotate");
    AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/WhooshRumbling", GetPosition());
    _thrown = true;
    // Looked up once, on the first throw that finds an ItemDrawer_DEFAULT, and reused afterwards.
    if (!_shadowAnimator)
        if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get())) _shadowAnimator = d->shadowAnimator();
    if (eng::SpriteAnimator* shadow = _shadowAnimator.Get()) shadow->Play("rotate");
    if (eng::GameObject* f = fxs.Get()) f->SetActive(true);
}

void Self::HitCharacter(Character* character) {
    CharacterCommander* commander = character ? character->commander.Get() : nullptr;
    if (!commander) return;
    const eng::Vec3 v = currentVelocity();
    // A nearly still nunchaku has no usable direction, so the push is zero rather than the result
    // of normalizing a tiny vector.
    commander->ProcessHit(this, v.Length() <= 0.00001f ? eng::Vec3{} : v.Normalized(),
                          DamagerHitType::SPECIAL_NUNCHAKO);
}

void Self::OnMakeDamage(Character*, float) {
    AudioManager::PlayEvent("event:/Characters/Quab/Actions/Punch", GetPosition());
}

eng::Routine Self::SimulateThrow() {
    // Only handles are kept: the nunchaku or its owner may be gone at any step.
    eng::Ref<Self> self(this);
    eng::Ref<Character> ownerRef = _owner;
    Character* owner = ownerRef.Get();
    if (!owner) co_return;
    const eng::Vec3 handOffset = GetPosition() - owner->GetPosition();
    if (eng::RigidBody* body = rigidBody()) body->SetUseGravity(false);
    // The far point is fixed at the moment of the throw. With the defaults, an owner at the origin
    // facing right gives (15, 1.5, 0).
    const eng::Vec3 target = owner->GetPosition() + eng::Vec3::up() * THROW_HEIGHT + owner->direction() * throwDistance;
    float i = 0.0f;
    // At the default speed of 3 radians per second the flight lasts about 3.14 / 3 = 1.05 seconds.
    // The loop stops early if the item or the owner disappears.
    while (i < FLIGHT_PHASE) {
        Self* n = self.Get();
        owner = ownerRef.Get();
        if (!n || !owner) break;
        if (eng::RigidBody* body = n->rigidBody()) {
            // Repeated on each step so that neither gravity nor forces pull the body off the
            // computed path.
            body->SetUseGravity(false);
            body->SetKinematic(true);
        }
        n->transform()->SetLocalRotation(eng::Quat::identity());
        const float t = std::clamp(std::sin(i), 0.0f, 1.0f);
        // The near end of the path is rebuilt from the owner's present position, so the nunchaku
        // comes back to an owner who has moved. At i = 0 the sine is 0 and it is at the hand; near
        // i = 1.57 it is 1 and it is at the target.
        const eng::Vec3 from = owner->GetPosition() + handOffset;
        n->transform()->SetPosition(from + (target - from) * t);
        i += eng::Time::Delta() * n->speed;
        co_await eng::NextFrame;
        co_await Game::StopOnPause{};
    }
    Self* n = self.Get();
    if (!n) co_return;
    owner = ownerRef.Get();
    // Also catches a loop left because the owner vanished, since OwnerFit rejects null. The item
    // is then destroyed instead of caught.
    if (!OwnerFit(owner)) {
        n->Destroy();
        co_return;
    }
    if (eng::GameObject* f = n->fxs.Get()) f->SetActive(false);
    if (CharacterInteractions* hands = owner->interactions.Get()) {
        // The hands are emptied and the item set back to its default state before PutInHand, so it
        // goes into a free hand.
        hands->DropAllItems(1.0f);
        n->SetDefault();
        n->SetPickable(nullptr);
        hands->PutInHand(n);
    }
    // For the catch pose the drawer's layer stands in for the item's own sprite. The swap is
    // undone after CATCH_TIME.
    n->ToggleLayer(true);
    if (eng::SpriteAnimator* a = n->spriteAnimator.Get()) a->gameObject()->SetActive(false);
    if (owner->stateMachine)
        if (auto* cs = owner->stateMachine->ChangeState<CharacterState_CUTSCENE>())
            cs->PlayAnimationByName(CharacterAnimation::CUSTOM, "catch", 0.0f);
    if (eng::SpriteAnimator* shadow = n->_shadowAnimator.Get()) shadow->Play("static");
    co_await eng::NextFrame;
    co_await Game::StopOnPause{};
    co_await Game::WaitForSecondsWithPause(CATCH_TIME);
    // The item may have been destroyed during the wait, so the handle is read again before each
    // further use.
    if (!(n = self.Get())) co_return;
    n->ToggleLayer(false);
    if (eng::SpriteAnimator* a = n->spriteAnimator.Get()) a->gameObject()->SetActive(true);
    // Ends the catch pose. The owner is fetched anew and skipped if gone, while the item still
    // finishes its own clean-up.
    if ((owner = ownerRef.Get()) && owner->stateMachine) owner->stateMachine->ChangeState<CharacterState_IDLE>();
    co_await eng::NextFrame;
    co_await Game::StopOnPause{};
    co_await eng::EndOfFrame;
    if (!(n = self.Get())) co_return;
    n->PlaySprite("static");
    if (eng::SpriteAnimator* shadow = n->_shadowAnimator.Get()) shadow->Play("static");
}

static const auto kReg = eng::Register<Self, PickableItem>("EnemyNinjaNunchako")
                             .Field("spriteAnimator", &Self::spriteAnimator)
                             .Field("throwDistance", &Self::throwDistance)
                             .Field("speed", &Self::speed)
                             .Field("fxs", &Self::fxs);

}  // namespace zot
