/*
 * Drives food from its release to its effect on the floor. Drop picks a release point and calls
 * StartFall, which resets the speed and enters the object in the fight's list of things to avoid;
 * Update then moves it until it passes below the ground height. At that point the subclass's Land
 * does its work, through LandingHit and either an explosion or a pooled puddle, and the object
 * goes back to the pool. The puddle keeps its own clock and affects characters as they enter its
 * trigger. Pooled objects are reused, so state left from an earlier use has to be reset at the
 * start of the next.
 */
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Food.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/pools/PoolManager.h"

namespace zot {
namespace {

// Does nothing when no fight exists, so food can also be pooled or dropped outside it.
void Unregister(eng::GameObject* go) {
    if (BossFight_BOSS04_CHIMNEYSWEEP* f = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get()) f->RemoveObjectToAvoid(go);
}

void Register(eng::GameObject* go) {
    if (BossFight_BOSS04_CHIMNEYSWEEP* f = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get()) f->AddObjectToAvoid(go);
}

// Only a human commander whose input is an Input_PLAYER has a gamepad to shake; a missing hero or
// a computer partner is passed over.
void Vibrate(Character* hero) {
    CharacterCommander* c = hero ? hero->commander.Get() : nullptr;
    if (!c || !c->isHuman()) return;
    if (auto* pad = dynamic_cast<Input_PLAYER*>(c->input())) pad->VibrateGamepad(1.0f, 1.0f, 0.1f);
}

}  // namespace

// ---- the fall ----

IPoolable* BOSS04_CHIMNEYSWEEP_FallingFood::PullFromPool() {
    // Only activates the object. Speed, position and the entry in the avoid list come from
    // StartFall, so a pulled item must be dropped before it falls properly.
    gameObject()->SetActive(true);
    return this;
}

IPoolable* BOSS04_CHIMNEYSWEEP_FallingFood::PushInPool() {
    gameObject()->SetActive(false);
    Unregister(gameObject());
    return this;
}

eng::Vec3 BOSS04_CHIMNEYSWEEP_FallingFood::GetPosition() { return transform()->position(); }

void BOSS04_CHIMNEYSWEEP_FallingFood::StartFall(BOSS04_CHIMNEYSWEEP_Helicopter* helicopter, const eng::Vec3& from) {
    transform()->SetPosition(from);
    // Without a helicopter or its ground marker the floor is taken to be at height zero.
    _groundY = helicopter && helicopter->ground ? helicopter->ground->position().y : 0.0f;
    // A reused item still carries the speed of its last landing, so the fall has to start over
    // from START_SPEED.
    _dropSpeed = START_SPEED;
    Register(gameObject());
}

void BOSS04_CHIMNEYSWEEP_FallingFood::Update() {
    const float dt = eng::Time::Delta();
    eng::Transform* t = transform();
    // The step uses the speed from before this frame's gravity. From 10 m up, a start at 4 m/s
    // gives a fall of roughly 1.1 s.
    t->SetPosition(t->position() + eng::Vec3::down() * _dropSpeed * dt);
    Spin(dt);
    _dropSpeed += GRAVITY * dt;
    const float y = t->position().y;
    if (eng::SpriteRendererBase* s = shadowRenderer.Get()) {
        eng::Transform* st = s->transform();
        st->SetPosition({st->position().x, _groundY, st->position().z});
        // The shadow is invisible from 10 m up, half strength at 5 m and full at the floor. All
        // four colour channels get the same value.
        const float v = 1.0f - std::min(std::fabs(y - _groundY) * 0.1f, 1.0f);
        s->SetColor(eng::Color{v, v, v, v});
    }
    if (y >= _groundY) return;
    // Landing comes before the return to the pool, because it still needs the item's position and
    // ground height, and a pooled item may be handed out again.
    Land();
    PushInPool();
}

int BOSS04_CHIMNEYSWEEP_FallingFood::LandingHit() {
    if (!LevelManager::exists()) return 0;
    LevelManager* lm = LevelManager::instance();
    int hits = 0;
    for (const auto& ref : lm->GetCharactersInArea(lm->GetAllCharacters(), GetPosition(), hitRadius, 1 << 20, nullptr,
                                                   false, false, 1.0f)) {
        Character* c = ref.Get();
        // Blocking avoids the hit altogether. A character without stats counts as not blocking,
        // and one without a commander is skipped because the hit is delivered through it.
        if (!c || c->IsIgnorable() || (c->stats && c->stats->IsBlocking()) || !c->commander) continue;
        c->commander->ProcessHit(this, eng::Vec3::right(), DamagerHitType::ENVIRONMENTAL);
        ++hits;
    }
    return hits;
}

void BOSS04_CHIMNEYSWEEP_FallingFood::ShowIn(PlayerView& view) {
    // The danger is drawn at floor height rather than at the item, with the same radius that
    // LandingHit uses.
    const eng::Vec3 at = GetPosition();
    view.dangers.push_back({{at.x, _groundY, at.z}, hitRadius});
}

// ---- the hot dog ----

void BOSS04_CHIMNEYSWEEP_HotDog::Drop(BOSS04_CHIMNEYSWEEP_Helicopter* helicopter) {
    const eng::Vec3 from = helicopter && helicopter->hotDogSpawnPosition ? helicopter->hotDogSpawnPosition->position()
                                                                         : transform()->position();
    // StartFall has to precede the sound, which is played at the position it sets.
    StartFall(helicopter, from);
    AudioManager::PlayEvent("event:/Boss/Chimney/HotDogStart", GetPosition());
}

void BOSS04_CHIMNEYSWEEP_HotDog::Boom() {
    // Hits, effect, camera shake and rumble all happen here, but the return to the pool is left to
    // Update.
    LandingHit();
    if (auto t = destroyTemplate.Get())
        if (eng::GameObject* fx = eng::Instantiate(t, GetPosition(), eng::Quat::identity())) fx->SetActive(true);
    if (CameraManager* cam = CameraManager::existing()) cam->Shake(0.15f, 0.2f, true);
    Vibrate(Quab());
    Vibrate(Orvanel());
    AudioManager::PlayEvent("event:/Boss/Chimney/HotDogExplode", GetPosition());
}

// ---- the mayonnaise ----

void BOSS04_CHIMNEYSWEEP_Mayo::Drop(BOSS04_CHIMNEYSWEEP_Helicopter* helicopter) {
    // Stored before the hand is looked up, since GetHandPosition reads the rider through it.
    _helicopter = helicopter;
    eng::Vec3 p = helicopter && helicopter->hotDogSpawnPosition ? helicopter->hotDogSpawnPosition->position()
                                                                : transform()->position();
    // A rider showing no frame has no hand to throw from: the bottle then leaves from the drop point
    // instead of the world's origin.
    if (eng::Vec3 hand; GetHandPosition(0, hand)) p = hand;
    StartFall(helicopter, p);
    AudioManager::PlayEvent("event:/Boss/Chimney/MayoDeploy", GetPosition());
}

bool BOSS04_CHIMNEYSWEEP_Mayo::GetHandPosition(int hand, eng::Vec3& p) const {
    p = {};
    BOSS04_CHIMNEYSWEEP_Helicopter* h = _helicopter.Get();
    eng::SpriteAnimator* rider = h ? h->charChimneySweepAnimator.Get() : nullptr;
    auto* sprite = rider ? rider->gameObject()->GetComponent<eng::ToolkitSprite>() : nullptr;
    const std::string name = sprite ? sprite->CurrentSpriteName() : std::string{};
    if (name.empty()) return false;
    // Hand 2 selects the foot anchor, 1 the second hand, and any other value the first hand.
    const char* anchor = hand == 2 ? "Foot1" : (hand == 1 ? "Hand1" : "Hand0");
    const SpriteAnimationFramePoint P = SpriteAnimatorFrameTracker::instance()->GetPoint(anchor, name);
    // A name that is not empty proves that the rider exists, so no further test is needed here.
    eng::Transform* rt = rider->transform();
    const eng::Transform* parent = rt->parent();
    const float sx = parent && parent->localScale().x < 0.0f ? -1.0f : 1.0f;
    // The anchor is in frame pixels with y growing downwards, and is measured from (128, 200). An
    // anchor at (148, 150) lies 20 pixels right of the rider and 50 above, then scaled to metres;
    // under a parent with negative x scale it lies 20 to the left.
    p = rt->position() +
        eng::Vec3{sx * (P.point.x - 128.0f), 200.0f - P.point.y, 0.0f} / CameraManager::PIXELS_PER_METERS;
    return true;
}

void BOSS04_CHIMNEYSWEEP_Mayo::Spin(float dt) {
    if (eng::SpriteRendererBase* r = mainRenderer.Get()) {
        eng::Transform* t = r->transform();
        // One full turn every 3 s, applied to the bottle's renderer and not to the transform that
        // Update moves.
        t->SetLocalRotation(t->localRotation() * eng::Quat::Euler(0.0f, 0.0f, 120.0f * dt));
    }
}

void BOSS04_CHIMNEYSWEEP_Mayo::Splash() {
    LandingHit();
    PoolManager* pm = PoolManager::instance();
    if (auto* splash = pm ? pm->Get<BOSS04_CHIMNEYSWEEP_MayoSplash>("HelicopterMayoSplash") : nullptr) {
        const eng::Vec3 at = GetPosition();
        // The bottle has already sunk a little below the floor in its last frame, so the puddle
        // takes the stored ground height instead of the bottle's y.
        splash->transform()->SetPosition({at.x, _groundY, at.z});
        // The puddle's PullFromPool does not enter it in the avoid list, so it is done here once
        // the puddle is in place; its PushInPool takes it out again.
        Register(splash->gameObject());
    }
    AudioManager::PlayEvent("event:/Boss/Chimney/MayoExplode", GetPosition());
}

// ---- the puddle ----

IPoolable* BOSS04_CHIMNEYSWEEP_MayoSplash::PullFromPool() {
    gameObject()->SetActive(true);
    // Clock and visitor list must be emptied, or a reused puddle would vanish at once and ignore
    // those who stepped into it last time.
    _time = 0.0f;
    _entered.clear();
    return this;
}

IPoolable* BOSS04_CHIMNEYSWEEP_MayoSplash::PushInPool() {
    gameObject()->SetActive(false);
    Unregister(gameObject());
    return this;
}

eng::Vec3 BOSS04_CHIMNEYSWEEP_MayoSplash::GetPosition() { return transform()->position(); }

void BOSS04_CHIMNEYSWEEP_MayoSplash::ShowIn(PlayerView& view) {
    const eng::Collider* puddle = GetComponent<eng::Collider>();
    const eng::Bounds b = puddle ? puddle->bounds() : eng::Bounds{};
    // The circle takes the larger horizontal half-size of the collider and is never smaller than 1
    // m: half-sizes of 2.5 and 1.8 give 2.5.
    view.dangers.push_back({GetPosition(), std::max({b.extents.x, b.extents.z, 1.0f})});
}

void BOSS04_CHIMNEYSWEEP_MayoSplash::Start() {
    _statsModifier.stat = CharacterStatsModifier::STAT::HEALTH;
    _statsModifier.modifier = CharacterStatsModifier::MODIFIER::ADD_VALUE;
    _statsModifier.val = -5.0f;
    // Copied once here, so a later change of duration alters the puddle's lifetime and the effect
    // on the drawer, but not this modifier.
    _statsModifier.duration = duration;
    _statsModifier.wait = 1.0f;
}

void BOSS04_CHIMNEYSWEEP_MayoSplash::Update() {
    _time += eng::Time::Delta();
    if (_time > duration) PushInPool();
}

void BOSS04_CHIMNEYSWEEP_MayoSplash::OnTriggerEnter(eng::Collider* other) {
    Character* c = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!c) return;
    for (const auto& e : _entered)
        if (e.Get() == c) return;
    // Computer-controlled characters are recorded too, although only human ones get the health
    // modifier. Nobody is removed on leaving, so stepping out and in again does not apply it
    // twice.
    _entered.emplace_back(c);
    if (CharacterCommander* commander = c->commander.Get(); commander && commander->isHuman()) {
        eng::Log::Info("SPLASH COLLIDER: " + other->gameObject()->name());
        _statsModifier.ApplyToCharacter(c);
    }
    // The full duration counts from the moment of entry: someone who steps in after 3 s of a 4 s
    // puddle is given 4 s, which ends after the puddle is gone.
    if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(c->drawer.Get())) d->TimedPowerupFX(-1, duration);
}

static const auto kRegFood =
    eng::Register<BOSS04_CHIMNEYSWEEP_FallingFood, eng::Component>("BOSS04_CHIMNEYSWEEP_FallingFood")
        .Field("shadowRenderer", &BOSS04_CHIMNEYSWEEP_FallingFood::shadowRenderer)
        .Field("hitRadius", &BOSS04_CHIMNEYSWEEP_FallingFood::hitRadius)
        .Field("destroyTemplate", &BOSS04_CHIMNEYSWEEP_FallingFood::destroyTemplate)
        .Field("damage", &BOSS04_CHIMNEYSWEEP_FallingFood::damage);
// Adds no fields of its own; it names the falling food as its base.
static const auto kRegHotDog =
    eng::Register<BOSS04_CHIMNEYSWEEP_HotDog, BOSS04_CHIMNEYSWEEP_FallingFood>("BOSS04_CHIMNEYSWEEP_HotDog");
static const auto kRegMayo =
    eng::Register<BOSS04_CHIMNEYSWEEP_Mayo, BOSS04_CHIMNEYSWEEP_FallingFood>("BOSS04_CHIMNEYSWEEP_Mayo")
        .Field("mainRenderer", &BOSS04_CHIMNEYSWEEP_Mayo::mainRenderer);
static const auto kRegSplash =
    eng::Register<BOSS04_CHIMNEYSWEEP_MayoSplash, eng::Component>("BOSS04_CHIMNEYSWEEP_MayoSplash")
        .Field("damage", &BOSS04_CHIMNEYSWEEP_MayoSplash::damage)
        .Field("duration", &BOSS04_CHIMNEYSWEEP_MayoSplash::duration);

}  // namespace zot
