/*
 * Gives three breakable props their own answer to a blow, each by overriding ApplyDamage around
 * the base class's handling. The cabinet goes from idle to a reaction and back through a delayed
 * TimeOut, the rack forces its own breaking and pushes its balls outwards, and the vending machine
 * counts down a stock with each hit. The order around the base call matters: the rack changes hp
 * before it, while the other two react after it.
 */
#include "game/levels/setpieces/bowling/BowlingHallProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"

namespace zot {

namespace {
// Picks a random entry, or null from an empty list. The upper bound is exclusive, so three entries
// give index 0 to 2. The pointer leads into the list itself and is good only while the list is
// unchanged.
template <class T>
const T* Pick(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(list.size())))];
}
}  // namespace

// ---- BreakableItem_Arcade ----

void BreakableItem_Arcade::Initialize() {
    BreakableItem::Initialize();
    // Emptied first, so that a second Initialize does not enter the parts twice.
    animators.clear();
    if (eng::SpriteAnimator* a = animator.Get()) {
        // The search starts at the parent to take in the parts beside the main animator; without a
        // parent it covers the main one and its children.
        eng::Transform* parent = a->transform()->parent();
        for (eng::SpriteAnimator* part :
             (parent ? parent->gameObject() : a->gameObject())->GetComponentsInChildren<eng::SpriteAnimator>(true))
            animators.emplace_back(part);
    }
    // Needs the list of parts filled above, as PlayAnimation goes by its size.
    SetIdle();
    if (!sfxLoop.empty()) {
        _evtLoop = eng::Audio::GetEvent(sfxLoop).CreateInstance();
        AudioManager::Follow(_evtLoop, GetSfxEmitterTransform());
        // Set before the start, so the loop begins with its resting value.
        SetTilt(0.0f);
        _evtLoop.Start();
    }
    _initializedOnce = true;
}

void BreakableItem_Arcade::SetTilt(float value) {
    if (_evtLoop.IsValid()) _evtLoop.SetParameter("Tilt", value);
}

void BreakableItem_Arcade::SetIdle() {
    if (const std::string* idle = Pick(idleAnimations)) {
        PlayAnimation(*idle);
        // The name is read back from the main animator because the clip played may carry a prefix
        // and differ from the entry picked. ApplyDamage compares against this name.
        const eng::SpriteClip* clip = animator ? animator->currentClip() : nullptr;
        _currentIdle = clip ? clip->name : std::string();
        return;
    }
    // A cabinet without an idle picture shows nothing at rest.
    for (const auto& ref : animators)
        if (eng::SpriteAnimator* a = ref.Get()) {
            // A stopped animator has no running clip for ApplyDamage to find, so the next hit can
            // start a reaction; PlayAnimation then turns the parts on again.
            a->Stop();
            a->gameObject()->SetActive(false);
        }
}

void BreakableItem_Arcade::PlayAnimation(const std::string& name) {
    // A lone part plays the name as it stands. With several, each plays its own clip, prefixed by
    // its object's name: a part called "Screen" asked for "idle" plays "Screen_idle".
    if (animators.size() == 1) {
        if (eng::SpriteAnimator* a = animator.Get()) {
            a->gameObject()->SetActive(true);
            a->Play(name);
        }
        return;
    }
    for (const auto& ref : animators)
        if (eng::SpriteAnimator* a = ref.Get()) {
            a->gameObject()->SetActive(true);
            a->Play(a->gameObject()->name() + "_" + name);
        }
}

void BreakableItem_Arcade::ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) {
    BreakableItem::ApplyDamage(damage, pushVector, character);
    // Every hit reaches the base class, but a new reaction starts only when the main animator is
    // at rest or on the remembered idle clip. Hits during a reaction therefore neither restart it
    // nor put off its end.
    eng::SpriteAnimator* a = animator.Get();
    const eng::SpriteClip* clip = a && a->isPlaying() ? a->currentClip() : nullptr;
    if (clip && clip->name != _currentIdle) return;  // a reaction is still running
    if (const std::string* reaction = Pick(animations)) PlayAnimation(*reaction);
    SetTilt(1.0f);
    Invoke("TimeOut", timeout);
}

void BreakableItem_Arcade::TimeOut() {
    SetIdle();
    SetTilt(0.0f);
}

// An enable that comes before Initialize is ignored, as the parts are not gathered yet. Later ones
// put the cabinet back to idle, whatever it was showing when it was disabled.
void BreakableItem_Arcade::OnEnable() {
    if (_initializedOnce) TimeOut();
}

void BreakableItem_Arcade::OnDisable() {
    if (_evtLoop.IsValid()) _evtLoop.Stop(eng::AudioStopMode::AllowFadeout);
}

void BreakableItem_Arcade::OnMyDestroy() {
    if (!_evtLoop.IsValid()) return;
    _evtLoop.Stop(eng::AudioStopMode::Immediate);
    _evtLoop.Release();
}

// ---- BreakableItem_PoolTriangle ----

void BreakableItem_PoolTriangle::ToggleOnShake() {
    // The balls are locked before anything moves, so none can be taken out of the rack during the
    // shake; TurnOffOnShake unlocks them.
    for (const auto& ref : pickableItemsToRelease)
        if (PickableItem* p = ref.Get()) p->canBePicked = false;
    for (const ActivatorByHP& e : gameObjectsToToggleOnShake)
        if (eng::GameObject* go = e.gameObject.Get()) go->SetActive(e.toggle);
    for (const auto& ref : pickableItemsToRelease)
        if (PickableItem* p = ref.Get()) p->Shake({0.2f, 0.1f, 0.0f}, false);
    Invoke("TurnOffOnShake", kShakeTime);
}

void BreakableItem_PoolTriangle::TurnOffOnShake() {
    // Each object is set to the opposite of its toggle, not to the state it had before the shake,
    // so it should start out in that opposite state.
    for (const ActivatorByHP& e : gameObjectsToToggleOnShake)
        if (eng::GameObject* go = e.gameObject.Get()) go->SetActive(!e.toggle);
    for (const auto& ref : pickableItemsToRelease)
        if (PickableItem* p = ref.Get()) p->canBePicked = true;
}

void BreakableItem_PoolTriangle::ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) {
    // Set before the base call, so the base class handles the blow with no hit points left,
    // however small the damage.
    hp = 0.0f;  // any blow breaks the rack
    BreakableItem::ApplyDamage(damage, pushVector, character);
    ThrowBalls();
}

void BreakableItem_PoolTriangle::ThrowBalls() {
    const eng::Vec3 centre = transform()->position();
    for (const auto& ref : pickableItemsToRelease) {
        PickableItem* ball = ref.Get();
        if (!ball) continue;
        // Detached with its world position kept, so the ball no longer hangs on the broken rack
        // and the offset from the centre still holds.
        ball->transform()->SetParent(nullptr, true);
        const eng::Vec3 at = ball->transform()->position();
        // The push grows with the distance from the centre and ignores the direction of the blow:
        // a ball 0.1 to the right and 0.05 further in z gets (40, 0, 20).
        ball->Throw({(at.x - centre.x) * kScatterForce, 0.0f, (at.z - centre.z) * kScatterForce});
    }
}

// ---- BreakableItem_VendingMachine ----

void BreakableItem_VendingMachine::ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) {
    BreakableItem::ApplyDamage(damage, pushVector, character);
    if (maxSpawnablePickables <= 0) {
        if (!sfxEmpty.empty()) AudioManager::PlayEvent(sfxEmpty, GetSfxEmitterPosition());
        return;
    }
    // Once the items still to give are all fixed ones, only fixed ones follow.
    if (maxSpawnablePickables != fixedPickables && (eng::Random::Float(0.0f, 1.0f) > 0.5f || fixedPickables <= 0)) {
        if (const eng::TemplateRef* t = Pick(spawnablePickables)) Spawn(*t);
    } else {
        if (const eng::TemplateRef* t = Pick(fixedSpawnablePickables)) Spawn(*t);
        --fixedPickables;
    }
    // Each hit uses up one item, even if the chosen list was empty or Spawn returned null.
    --maxSpawnablePickables;
}

// Returns the new item, or null when the template is unset or makes no PickableItem; in the latter
// case the object is destroyed again. The sound plays before these checks.
PickableItem* BreakableItem_VendingMachine::Spawn(const eng::TemplateRef& item) {
    if (!sfxSpawnItem.empty()) AudioManager::PlayEvent(sfxSpawnItem, GetSfxEmitterPosition());
    const auto t = item.Get();
    if (!t) return nullptr;
    eng::GameObject* go = eng::Instantiate(t);
    PickableItem* p = go ? go->GetComponent<PickableItem>() : nullptr;
    if (!p) {
        if (go) eng::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    // The sideways part runs from -100 to 99, so an item can fly to either side, while the z part
    // is always negative and sends it out on one side of the machine.
    const float x = static_cast<float>(eng::Random::Int(-100, 100));
    p->Spawn({x, 0.0f, -eng::Random::Float(10.0f, 100.0f)}, false);
    return p;
}

static const auto kRegArcade = eng::Register<BreakableItem_Arcade, BreakableItem>("BreakableItem_Arcade")
                                   .Field("animator", &BreakableItem_Arcade::animator)
                                   .Field("animations", &BreakableItem_Arcade::animations)
                                   .Field("idleAnimations", &BreakableItem_Arcade::idleAnimations)
                                   .Field("timeout", &BreakableItem_Arcade::timeout)
                                   .Field("sfxLoop", &BreakableItem_Arcade::sfxLoop)
                                   .Method("SetIdle", &BreakableItem_Arcade::SetIdle)
                                   .Method("PlayAnimation", &BreakableItem_Arcade::PlayAnimation)
                                   .Method("TimeOut", &BreakableItem_Arcade::TimeOut);

using Rack = BreakableItem_PoolTriangle;
static const auto kRegRack = eng::Register<Rack, BreakableItem>("BreakableItem_PoolTriangle")
                                 .Field("gameObjectsToToggleOnShake", &Rack::gameObjectsToToggleOnShake)
                                 .Field("pickableItemsToRelease", &Rack::pickableItemsToRelease)
                                 .Method("ToggleOnShake", &Rack::ToggleOnShake)
                                 .Method("TurnOffOnShake", &Rack::TurnOffOnShake)
                                 .Method("ThrowBalls", &Rack::ThrowBalls);

using Vending = BreakableItem_VendingMachine;
// Both counts are lowered during play, so the values set here are the starting stock.
static const auto kRegVending = eng::Register<Vending, BreakableItem>("BreakableItem_VendingMachine")
                                    .Field("maxSpawnablePickables", &Vending::maxSpawnablePickables)
                                    .Field("fixedPickables", &Vending::fixedPickables)
                                    .Field("spawnablePickables", &Vending::spawnablePickables)
                                    .Field("fixedSpawnablePickables", &Vending::fixedSpawnablePickables)
                                    .Field("sfxSpawnItem", &Vending::sfxSpawnItem)
                                    .Field("sfxEmpty", &Vending::sfxEmpty);

}  // namespace zot
