// Breakable scenery: hits, thresholds, the shake, shaking the things lying on it, and the break that
// scatters what it carried. The pickable kind reacts to hits while it lies.
#include "game/items/breakables/BreakableItem.h"

#include "engine/render/Effects.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/breakables/Fragments.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {
// What a prop carried stays where it was in the level when it moves under the play root.
void ToPlayRoot(eng::GameObject* go) {
    if (!go || !Game::exists()) return;
    Game* g = Game::instance();
    if (!g) return;
    // The world position is read before the change of parent and written back after it, so the new
    // parent cannot shift the object.
    const eng::Vec3 at = go->transform()->position();
    g->AddToBeatEmUp(go->transform());
    go->transform()->SetPosition(at);
}
}  // namespace

// An entry whose object is gone or has no IShakableItem is passed over.
void BreakableItem::ShakerByHP::Shake(const eng::Vec3& direction, bool underThreshold) const {
    eng::GameObject* go = gameObject.Get();
    if (!go) return;
    if (auto* s = go->GetComponent<IShakableItem>()) s->Shake(direction, underThreshold);
}

eng::Vec3 BreakableItem::GetPosition() { return transform()->position(); }

void BreakableItem::Initialize() {
    Item::Initialize();
    // The flag keeps a second Initialize from adding the prop to the manager twice, and tells
    // OnDestroy whether there is an entry to remove.
    if (!registered_) {
        LevelManager::instance()->breakablesManager()->Add(this);
        registered_ = true;
    }
    gameObject()->SetLayer(ZotCONSTS::Get().LAYER_BREAKABLEITEM);
    _collider = GetComponent<eng::Collider>();
    _nmobstacle = GetComponent<eng::NavObstacle>();
    _originalPosition = transform()->position();
}

void BreakableItem::OnDestroy() {
    // The level manager may already be gone when a whole scene unloads; then there is nothing to leave.
    if (registered_ && LevelManager::exists()) LevelManager::instance()->breakablesManager()->Remove(this);
    registered_ = false;
    OnMyDestroy();
}

// The clamp is a floor for the hit points: with 2 left, a clamp of -1 and 5 damage, -3 becomes -1.
// A clampHP above lowestHPLimit makes a prop that damage alone cannot break.
void BreakableItem::SubtractHP(float damage) {
    hp -= damage;
    if (hp <= clampHP) hp = clampHP;
}

// A hit with an upward push and no character behind it. On a prop with onlyQuab set it therefore
// takes no hit points, though the other effects of a hit still run.
void BreakableItem::ApplySingleDamage(int val) { ApplyDamage(static_cast<float>(val), eng::Vec3{0, 1, 0}, nullptr); }

// True means the pickable was moved out and needs no further handling by the caller. In any other
// state it stays where it is and the result is false.
bool BreakableItem::ClearPickable(PickableItem* pickable) {
    if (!pickable) return false;
    const auto s = pickable->state;
    if (s != PickableItem::STATE::PICKABLE && s != PickableItem::STATE::PICKED && s != PickableItem::STATE::DROPPING)
        return false;
    ToPlayRoot(pickable->gameObject());
    return true;
}

// Works in a fixed order: hit points first, then the threshold switches and shakers that read the
// new value, then particles and OnHit, and last the break or the hit sound. A hit that does not
// count still does all of this, only with hp unchanged.
void BreakableItem::ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) {
    // Read again on each hit because the prop may have been moved, but not during a shake, when
    // the current position is a displaced one and would become the place it returns to.
    if (!_shaking) _originalPosition = transform()->position();
    if (character) _lastIntercativeCharater = character;
    // With onlyQuab set, a hit counts only if it comes from the character the level manager holds
    // as quab. Without a level manager no such hit counts.
    const bool counts =
        !onlyQuab || (character && LevelManager::exists() && character == LevelManager::instance()->quab.Get());
    if (counts) SubtractHP(damage);
    if (hitTypeFX == HITTYPEFX::SHAKE && !_shaking) StartShake();
    for (const ActivatorByHP& e : gameObjectsToToggle) {
        // The threshold must be strictly above hp: an entry at 5 does nothing while 5 points are
        // left and switches at 4.
        if (!(e.hpThreshold > hp)) continue;
        eng::GameObject* go = e.gameObject.Get();
        if (go) go->SetActive(e.toggle);
        PickableItem* pickable = go ? go->GetComponent<PickableItem>() : nullptr;
        if (!e.toggle && ClearPickable(pickable)) continue;
        if (pickable && pickable->state != PickableItem::STATE::PICKED) pickable->Drop(pushVector * 200.0f);
        // Only noted here, since erasing from the list during this loop would invalidate its
        // iterators. Removal makes the switch happen once.
        _gameObjectsToToggleToRemove.push_back(e);
    }
    for (const ActivatorByHP& e : _gameObjectsToToggleToRemove) {
        // Entries are matched by value, so of two equal ones a single search removes the first.
        auto it = std::find(gameObjectsToToggle.begin(), gameObjectsToToggle.end(), e);
        if (it != gameObjectsToToggle.end()) gameObjectsToToggle.erase(it);
    }
    UpdateShakers(pushVector);
    for (const auto& ref : particlesHit)
        if (eng::ParticleSystem* ps = ref.Get()) {
            ps->Emit(particlesHitToEmit);
            ps->Play();
        }
    OnHit.Raise(this);
    // The limit itself already breaks the prop, so with the default of 0 it breaks at exactly 0.
    // The break replaces the hit sound.
    if (hp <= lowestHPLimit) {
        Break(pushVector);
    } else if (!sfxHit.empty()) {
        AudioManager::PlayEvent(sfxHit, GetSfxEmitterPosition());
    }
    // Called after a break as well, so an override must be ready for a prop that has just been
    // broken.
    Hit(damage, pushVector);
}

// The tween starts at the end of the frame, not at once. When it completes, the prop is put back
// at the recorded position and the flag is cleared, which lets the next hit shake it again.
void BreakableItem::StartShake() {
    struct Run {
        static eng::Routine Go(eng::Ref<BreakableItem> self) {
            co_await eng::EndOfFrame;
            // The prop may have been destroyed while the routine waited, so the reference is
            // tested again.
            BreakableItem* b = self.Get();
            if (!b) co_return;
            if (b->twShake.IsActive()) b->twShake.Kill(true);
            b->twShake = eng::Tweens::ShakePosition(b->transform(), 0.1f, b->shakeIntesity, 10, 90.0f, false, true)
                             .OnComplete([self] {
                                 if (BreakableItem* x = self.Get()) {
                                     x->transform()->SetPosition(x->_originalPosition);
                                     x->_shaking = false;
                                 }
                             });
        }
    };
    // Set before the routine runs: a second hit in the same frame then neither starts another
    // shake nor records the position anew.
    _shaking = true;
    StartRoutine(Run::Go(this));
}

void BreakableItem::UpdateShakers(const eng::Vec3& pushVector) {
    const std::vector<ShakerByHP> shakers = gameObjectsToShake;  // a thrown-off item leaves the list
    for (const ShakerByHP& s : shakers) s.Shake(pushVector, hp < s.hpThreshold);
    if (!sfxShake.empty()) AudioManager::PlayEvent(sfxShake, GetSfxEmitterPosition());
}

// A light upward jolt for the things lying on the prop. No hit points are lost, but each shaker
// still gets told whether hp is under its threshold.
void BreakableItem::ShakeOnGrounded() { UpdateShakers(eng::Vec3{0, 0.25f, 0}); }

void BreakableItem::GetShakablesFromContainer() {
    eng::GameObject* container = ShakableContainer.Get();
    if (!container) return;
    for (eng::Component* c : container->GetComponentsInChildren<eng::Component>()) {
        // IShakableItem is an interface beside the component type, so it has to be found by a
        // dynamic cast over all components. Disabled ones are left out.
        if (!dynamic_cast<IShakableItem*>(c) || !c->enabled()) continue;
        eng::GameObject* go = c->gameObject();
        // An object may be listed already or carry several shakable components. It is entered
        // once, so that one hit does not shake it twice.
        const bool known = std::any_of(gameObjectsToShake.begin(), gameObjectsToShake.end(),
                                       [&](const ShakerByHP& s) { return s.gameObject.Get() == go; });
        // A threshold of 0 means such an item counts as under it only when hp is negative: at 0 it
        // does not, at -1 it does.
        if (!known) gameObjectsToShake.emplace_back(0.0f, go);
    }
}

// Empty entries are skipped, and without a usable one the answer is the prop's own position. Of
// two points equally far away the earlier in the list wins.
eng::Vec3 BreakableItem::GetNearestAttackPosition(const eng::Vec3& source) const {
    eng::Vec3 best = transform()->position();
    float bestD = std::numeric_limits<float>::max();
    for (const auto& t : attackablesPositions) {
        if (!t) continue;
        const float d = eng::Vec3::Distance(t->position(), source);
        if (d < bestD) {
            bestD = d;
            best = t->position();
        }
    }
    return best;
}

eng::Vec3 BreakableItem::GetSfxEmitterPosition() { return GetSfxEmitterTransform()->position(); }

eng::Transform* BreakableItem::GetSfxEmitterTransform() {
    return sfxOverrideEmitterPosition ? sfxOverrideEmitterPosition.Get() : transform();
}

// Everything that should outlive the prop is moved out from under it before the last line destroys
// it. The collider and the obstacle go first, so that they are not left to the end of the whole
// sequence.
void BreakableItem::Break(const eng::Vec3& pushVector) {
    if (eng::Collider* c = _collider.Get()) eng::Destroy(c);
    if (eng::NavObstacle* o = _nmobstacle.Get()) eng::Destroy(o);
    if (twShake.IsActive()) {
        twShake.Kill(true);
        // The pieces should start from the place of rest, not from wherever the shake had carried
        // the prop.
        transform()->SetPosition(_originalPosition);
    }
    const eng::Vec3 dir = pushVector.Normalized();
    for (const ActivatorByHP& e : gameObjectsToToggleOnBreak) {
        eng::GameObject* go = e.gameObject.Get();
        if (!go) continue;
        // Objects switched on are the remains that stay in the level, so they leave the prop
        // first. Those switched off keep their parent.
        if (e.toggle) ToPlayRoot(go);
        go->SetActive(e.toggle);
        // A pickable that was kept gets no push from the break.
        if (ClearPickable(go->GetComponent<PickableItem>())) continue;
        for (eng::RigidBody* body : go->GetComponentsInChildren<eng::RigidBody>()) {
            // The blow's direction plus a lift: a push along x gives a force of (600, 600, 0). The
            // random torque makes the pieces tumble differently.
            body->AddForce((dir + eng::Vec3{0, 1, 0}) * 600.0f, eng::ForceMode::Force);
            body->AddTorque({static_cast<float>(eng::Random::Int(0, 360)), static_cast<float>(eng::Random::Int(0, 360)),
                             static_cast<float>(eng::Random::Int(0, 360))},
                            eng::ForceMode::Force);
        }
    }
    if (!sfxBreak.empty()) AudioManager::PlayEvent(sfxBreak, GetSfxEmitterPosition());
    // Covers pickables still under the prop that no switch entry named. ClearPickable leaves those
    // in other states in place.
    for (PickableItem* p : gameObject()->GetComponentsInChildren<PickableItem>()) ClearPickable(p);
    // Pickables in the shake list are moved whatever their state, unlike in the sweep above. This
    // comes before the container is switched off, which would hide whatever still lies under it.
    for (const ShakerByHP& s : gameObjectsToShake)
        if (eng::GameObject* go = s.gameObject.Get(); go && go->GetComponent<PickableItem>()) ToPlayRoot(go);
    if (eng::GameObject* c = ShakableContainer.Get()) c->SetActive(false);
    // Both events go out before the prop is destroyed, so listeners can still read it.
    OnBreak.Raise(pushVector);
    // This is the last character that hit the prop, not necessarily the one behind this blow: a
    // hit without a character leaves the earlier one recorded. It is null if there was none.
    OnBreakByCaracter.Raise(_lastIntercativeCharater.Get());
    Destroy();
}

// ---- pickable breakables ----

void PickableBreakableItem::Initialize() {
    PickableItem::Initialize();
    for (const auto& s : fragmentSpawnerOnHit)
        if (FragmentSpawner* f = s.Get()) {
            // The spawner must wait for OnObjectHit, not run when enabled, and must work from
            // copies so that the same fragments serve every hit.
            f->RunOnEnable = false;
            f->oneshot = false;
        }
    // Called by name, so the string has to match the method registered at the end of the file.
    if (syncAnimOnInit) Invoke("SyncAnimationsNow", 0.1f);
}

void PickableBreakableItem::SetDefault() {
    PickableItem::SetDefault();
    // Set after the base class has done its own reset, so this layer is the one that remains.
    gameObject()->SetLayer(ZotCONSTS::Get().LAYER_BREAKABLEITEM);
}

// While the item is held a hit has no effect beyond that of the base class.
void PickableBreakableItem::OnObjectHit() {
    PickableItem::OnObjectHit();
    if (state == STATE::PICKED) return;
    for (const ActivatorByHP& e : gameObjectsToToggle)
        if (e.hpThreshold >= health)
            if (eng::GameObject* go = e.gameObject.Get()) go->SetActive(e.toggle);
    for (const auto& s : fragmentSpawnerOnHit)
        if (FragmentSpawner* f = s.Get()) f->Spawn();
}

// The damage goes to the pickable's health, not to an hp of its own, and the character is ignored.
// The shake follows the push, scaled by shakeIntensityMul.
void PickableBreakableItem::ApplyDamage(float damage, const eng::Vec3& pushVector, Character*) {
    SubtractHealth(damage);
    PickableItem::Shake(pushVector * shakeIntensityMul);
}

void PickableBreakableItem::ShakeForCS() { PickableItem::Shake(eng::Vec3{0.5f, 0, 0}); }

// Goes through the ordinary hit with 100 damage, so the shake comes with it.
void PickableBreakableItem::DestroyForCS() { ApplyDamage(100.0f, eng::Vec3{1, 0, 0}, nullptr); }

// The comma expression is there to give the registration call a value, so that it runs while the
// statics are initialised.
static const bool kRegEnum = (eng::RegisterEnum<BreakableItem::HITTYPEFX>(
                                  "BreakableItem.HITTYPEFX", {{"SHAKE", BreakableItem::HITTYPEFX::SHAKE},
                                                              {"WHITE_FLASH", BreakableItem::HITTYPEFX::WHITE_FLASH},
                                                              {"NONE", BreakableItem::HITTYPEFX::NONE}}),
                              true);
// Statics within one source file are initialised from top to bottom, so both record types are
// registered before the class whose lists hold them.
static const auto kRegActivatorByHP = eng::RegisterRecord<BreakableItem::ActivatorByHP>("BreakableItem.ActivatorByHP")
                                          .Field("hpThreshold", &BreakableItem::ActivatorByHP::hpThreshold)
                                          .Field("gameObject", &BreakableItem::ActivatorByHP::gameObject)
                                          .Field("toggle", &BreakableItem::ActivatorByHP::toggle);
static const auto kRegShaker = eng::RegisterRecord<BreakableItem::ShakerByHP>("BreakableItem.ShakerByHP")
                                   .Field("hpThreshold", &BreakableItem::ShakerByHP::hpThreshold)
                                   .Field("gameObject", &BreakableItem::ShakerByHP::gameObject);
// The strings are the names under which these members are found, separate from the C++ names:
// renaming a member does not rename its entry. Running state such as _shaking is not listed.
static const auto kReg = eng::Register<BreakableItem, Item>("BreakableItem")
                             .Field("hp", &BreakableItem::hp)
                             .Field("clampHP", &BreakableItem::clampHP)
                             .Field("lowestHPLimit", &BreakableItem::lowestHPLimit)
                             .Field("onlyQuab", &BreakableItem::onlyQuab)
                             .Field("attackablesPositions", &BreakableItem::attackablesPositions)
                             .Field("gameObjectsToToggle", &BreakableItem::gameObjectsToToggle)
                             .Field("gameObjectsToToggleOnBreak", &BreakableItem::gameObjectsToToggleOnBreak)
                             .Field("gameObjectsToShake", &BreakableItem::gameObjectsToShake)
                             .Field("ShakableContainer", &BreakableItem::ShakableContainer)
                             .Field("hitTypeFX", &BreakableItem::hitTypeFX)
                             .Field("shakeIntesity", &BreakableItem::shakeIntesity)
                             .Field("sfxHit", &BreakableItem::sfxHit)
                             .Field("particlesHit", &BreakableItem::particlesHit)
                             .Field("particlesHitToEmit", &BreakableItem::particlesHitToEmit)
                             .Field("sfxBreak", &BreakableItem::sfxBreak)
                             .Field("sfxShake", &BreakableItem::sfxShake)
                             .Field("sfxOverrideEmitterPosition", &BreakableItem::sfxOverrideEmitterPosition)
                             .Field("attractAI", &BreakableItem::attractAI)
                             .Field("showHint", &BreakableItem::showHint)
                             .Field("OnBreak", &BreakableItem::OnBreak)
                             .Field("OnBreakByCaracter", &BreakableItem::OnBreakByCaracter)
                             .Method("ApplySingleDamage", &BreakableItem::ApplySingleDamage)
                             .Method("SubtractHP", &BreakableItem::SubtractHP)
                             .Method("ShakeOnGrounded", &BreakableItem::ShakeOnGrounded)
                             .Method("GetShakablesFromContainer", &BreakableItem::GetShakablesFromContainer);
static const auto kRegGlass = eng::Register<BreakableItem_Glass, BreakableItem>("BreakableItem_Glass");
// Registered under PickableItem, not BreakableItem: it shares only the ActivatorByHP record with
// the scenery above.
static const auto kRegPickable = eng::Register<PickableBreakableItem, PickableItem>("PickableBreakableItem")
                                     .Field("gameObjectsToToggle", &PickableBreakableItem::gameObjectsToToggle)
                                     .Field("fragmentSpawnerOnHit", &PickableBreakableItem::fragmentSpawnerOnHit)
                                     .Field("shakeIntensityMul", &PickableBreakableItem::shakeIntensityMul)
                                     .Field("syncAnimOnInit", &PickableBreakableItem::syncAnimOnInit)
                                     .Method("ShakeForCS", &PickableBreakableItem::ShakeForCS)
                                     .Method("DestroyForCS", &PickableBreakableItem::DestroyForCS)
                                     .Method("SyncAnimationsNow", &PickableBreakableItem::SyncAnimationsNow);

}  // namespace zot
