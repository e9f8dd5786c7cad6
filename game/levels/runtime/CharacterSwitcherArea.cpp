// The hero-switch area: set on a hero's entry, cleared on its exit, splash only on the first visit.
#include "game/levels/runtime/CharacterSwitcherArea.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/Character.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

Character* CharacterSwitcherArea::CharacterOf(eng::Collider* other) {
    if (!other) return nullptr;
    if (auto* c = other->GetComponent<Character>()) return c;
    // Only the body's own object: a hero's hit areas and sensors further down must not count as the hero.
    if (eng::RigidBody* body = other->attachedBody()) return body->GetComponent<Character>();
    return nullptr;
}

void CharacterSwitcherArea::ForceClose() {
    if (LevelManager::exists()) LevelManager::instance()->switcherArea = nullptr;
}

void CharacterSwitcherArea::OnTriggerEnter(eng::Collider* other) {
    Character* c = CharacterOf(other);
    if (!c || c->faction != Character::Faction::GOOD) return;
    if (LevelManager::exists()) LevelManager::instance()->switcherArea = this;
}

void CharacterSwitcherArea::OnTriggerExit(eng::Collider* other) {
    Character* c = CharacterOf(other);
    if (!c || c->faction != Character::Faction::GOOD) return;
    Leave();
}

void CharacterSwitcherArea::Leave() {
    // Leaving this area must not close another one a hero has entered since.
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        if (lm->switcherArea == this) lm->switcherArea = nullptr;
    }
    if (showOnlyOnce) showSplash = false;
}

// The heroes carry no body of their own, and the exit of such a pair from a trigger is not always
// reported: once neither hero stands inside the area's volume any more, it counts as left.
void CharacterSwitcherArea::Update() {
    if (!LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    if (lm->switcherArea != this) return;
    const auto colliders = gameObject()->GetComponents<eng::Collider>();
    if (colliders.empty()) return;
    for (Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) {
        if (!hero) continue;
        for (eng::Collider* c : colliders) {
            if (!c->isTrigger()) continue;
            // Over the floor plan only: a hero's feet rest on the volume's floor, and a jump leaves its top.
            const eng::Bounds b = c->bounds();
            eng::Vec3 p = hero->GetPosition();
            p.y = b.center.y;
            if (b.Contains(p)) return;
        }
    }
    Leave();
}

namespace {

const auto kRegArea = eng::Register<CharacterSwitcherArea, eng::Component>("CharacterSwitcherArea")
                          .Field("showSplash", &CharacterSwitcherArea::showSplash)
                          .Field("showOnlyOnce", &CharacterSwitcherArea::showOnlyOnce)
                          .Field("delay", &CharacterSwitcherArea::delay)
                          .Method("ForceClose", &CharacterSwitcherArea::ForceClose);

}  // namespace

}  // namespace zot
