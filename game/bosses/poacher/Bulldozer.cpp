/*
 * Drives a machine that hurts what it touches and the heroes it passes. TurnOn starts the sound
 * and, a second later, TurnOnCR switches the state to WALK; until then Update only keeps the idle
 * clip going and OnContact ignores touches. Driving, Update moves the parent, sets the machine's
 * swing around it and then checks for heroes left behind, while the trigger callbacks reach
 * OnContact, which sorts what was touched by layer. EndingCutscene turns the contact half off
 * without stopping the drive.
 */
#include "game/bosses/poacher/Bulldozer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

void Bulldozer::TurnOn() {
    if (eng::GameObject* e = soundEmitter.Get(); e && !e->activeSelf()) e->SetActive(true);
    if (eng::Component* host = Game::RoutineHost(this)) host->StartRoutine(TurnOnCR(eng::Ref<Bulldozer>(this)));
}

eng::Routine Bulldozer::TurnOnCR(eng::Ref<Bulldozer> self) {
    co_await eng::Seconds(1.0f);
    if (self) self->state = STATE::WALK;
}

void Bulldozer::EndingCutscene() {
    // OnContact stops at this flag, but the machine keeps moving and KillSlowCharacters still
    // answers to canKillSlowChars instead.
    _checkCollisions = false;
    SetActive(navMeshObstaclesContainer, false);
}

eng::Vec3 Bulldozer::GetPosition() { return transform()->position(); }

void Bulldozer::ShowIn(PlayerView& view) {
    if (state == STATE::WALK) ShowCharging(view, *this, 1.0f, speed, _checkCollisions);
}

void Bulldozer::PlayUnlessPlaying(const char* clip) {
    // Update comes here every frame; the test keeps a running clip from being started again each
    // time.
    if (eng::SpriteAnimator* a = animator.Get(); a && !a->IsPlaying(clip)) a->Play(clip);
}

void Bulldozer::Update() {
    if (state == STATE::IDLE) {
        PlayUnlessPlaying("Bulldozer_idle");
        return;
    }
    PlayUnlessPlaying("Bulldozer_walk");
    const float dt = eng::Time::Delta();
    // The parent advances steadily; the machine itself swings around its offset on it, which is what
    // makes it feel like it lunges at the heroes.
    if (eng::Transform* parent = transform()->parent()) parent->Translate({speed * dt, 0.0f, 0.0f});
    // The place is worked out from the phase, not added up, so no drift gathers and y and z are
    // held at 0. With an offset of 12 the local x runs from 10.334 to 13.666, one full swing
    // taking about 9.4 seconds. The swing itself peaks at about 1.11 units per second, so on an
    // unscaled parent moving at the default 2 the machine advances at 0.89 to 3.11 and does not
    // back up; with a parent slower than 1.11 it would.
    transform()->SetLocalPosition({horizontalOffset + std::sin(_speedVariationTime) * SURGE, 0.0f, 0.0f});
    _speedVariationTime += dt * SURGE_RATE;
    KillSlowCharacters();
}

void Bulldozer::KillSlowCharacters() {
    if (!canKillSlowChars || !LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    const float x = transform()->position().x;
    const auto crush = [&](Character* hero, bool human) {
        if (!hero || !human || !hero->commander || !hero->stats) return;
        // Compares x alone: with the machine at 40, a living hero at 39.5 is hit and one at 40 is
        // not. The test repeats on every driving frame, so the health check is what ends the hits
        // on a fallen hero.
        if (x > hero->GetPosition().x && hero->stats->health > 0.0f)
            hero->commander->ProcessHit(this, {-0.2f, 0.0f, 0.0f}, DamagerHitType::ENVIRONMENTAL);
    };
    crush(lm->quab.Get(), PlayerManager::IsQuabHumanPlayer());
    crush(lm->orvanel.Get(), PlayerManager::IsOrvanelHumanPlayer());
}

// Reached from both trigger enter and trigger stay, so one lasting touch can be handled many
// times.
void Bulldozer::OnContact(eng::Collider* other) {
    if (!_checkCollisions || state == STATE::IDLE || !other) return;
    eng::GameObject* go = other->gameObject();
    const auto& k = ZotCONSTS::Get();
    const int layer = go->layer();
    if (layer == k.LAYER_CHARACTER_GOOD || layer == k.LAYER_CHARACTER_EVIL) {
        // Computer heroes are left alone beside a player, so the partner cannot lose the chase for him.
        Character* c = go->GetComponent<Character>();
        if (c && c->commander && (IsHuman(c) || PlayerManager::AreBothCPU()))
            c->commander->ProcessHit(this, {3.0f, 0.0f, 0.0f}, DamagerHitType::ENVIRONMENTAL);
        return;
    }
    if (layer == k.LAYER_BREAKABLEITEM) {
        if (auto* b = go->GetComponent<BreakableItem>()) b->Break({10.0f, 0.0f, 0.0f});
        else if (auto* t = go->GetComponent<Bulldozer_BreakableTarget>()) t->Break();
        return;
    }
    eng::RigidBody* body = other->attachedBody();
    // An item's collider may sit on a different object from its rigid body, so the item is looked
    // for on the body's object first choice, and on the collider's own object when there is no
    // body.
    eng::GameObject* itemObject = body ? body->gameObject() : go;
    if (auto* item = itemObject->GetComponent<PickableItem>()) item->Destroy();
}

void Bulldozer_BreakableTarget::Break() {
    // Turned off first, so that further stay contacts do not bring the machine back to a prop
    // already knocked down.
    if (eng::Collider* c = myCollider.Get()) c->SetEnabled(false);
    if (eng::ToolkitSprite* s = sprite.Get()) s->gameObject()->SetActive(false);
    if (eng::ParticleSystem* p = particle.Get()) p->Play();
}

void BulldozerEndingFence::Break() {
    SetActive(mainSprite, false);
    for (const auto& o : brokenObjects) SetActive(o, true);
    AudioManager::PlayEvent("event:/Items/Break/Wood/Heavy wood break", transform()->position(), 1.0f);
}

// _checkCollisions and _speedVariationTime are not registered here: they are running state and
// start from the header's defaults.
static const auto kRegBulldozer = eng::Register<Bulldozer, eng::Component>("Bulldozer")
                                      .Field("state", &Bulldozer::state)
                                      .Field("speed", &Bulldozer::speed)
                                      .Field("animator", &Bulldozer::animator)
                                      .Field("aiRunAwayTarget", &Bulldozer::aiRunAwayTarget)
                                      .Field("bossAnimator", &Bulldozer::bossAnimator)
                                      .Field("navMeshObstaclesContainer", &Bulldozer::navMeshObstaclesContainer)
                                      .Field("canKillSlowChars", &Bulldozer::canKillSlowChars)
                                      .Field("horizontalOffset", &Bulldozer::horizontalOffset)
                                      .Field("soundEmitter", &Bulldozer::soundEmitter)
                                      .Field("lionTargets", &Bulldozer::lionTargets)
                                      .Method("TurnOn", &Bulldozer::TurnOn)
                                      .Method("EndingCutscene", &Bulldozer::EndingCutscene);
static const auto kRegTarget = eng::Register<Bulldozer_BreakableTarget, eng::Component>("Bulldozer_BreakableTarget")
                                   .Field("sprite", &Bulldozer_BreakableTarget::sprite)
                                   .Field("particle", &Bulldozer_BreakableTarget::particle)
                                   .Field("myCollider", &Bulldozer_BreakableTarget::myCollider)
                                   .Method("Break", &Bulldozer_BreakableTarget::Break);
static const auto kRegFence = eng::Register<BulldozerEndingFence, eng::Component>("BulldozerEndingFence")
                                  .Field("mainSprite", &BulldozerEndingFence::mainSprite)
                                  .Field("brokenObjects", &BulldozerEndingFence::brokenObjects)
                                  .Method("Break", &BulldozerEndingFence::Break);

}  // namespace zot
