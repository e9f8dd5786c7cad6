// How the village's throw lesson is played: each human hero takes the nearest box lying in view, steps
// level in depth with a thrower that stands out of its hole and throws it at him, and goes for the next
// box. He first keeps clear of the boxes the throwers send and of a thrower about to throw, so that the
// lesson ends with the heroes unhurt, the way it earns its achievement. It reads what the screen shows:
// the boxes in flight and on the floor, the throwers' bodies and hands, the hero's own hands.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/minigames/level/village/LVL01_VILLAGE_ThrowTutorial.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

class ThrowTutorialStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "ThrowTutorial"; }

    bool Applies(const Situation& s) const override {
        auto* game = dynamic_cast<zot::LVL01_VILLAGE_ThrowTutorial*>(s.item);
        return game && game->state == zot::InGameMinigame::MinigameState::RUNNING;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const eng::Vec3 at = seat.hero.position;
        const bool even = (s.frame % 2) == 0;  // a button pressed on every other frame goes down anew
        const float front = Front(*dynamic_cast<zot::LVL01_VILLAGE_ThrowTutorial*>(s.item));
        // A thrower rising behind the hero throws at his back: the heroes keep in front of the holes.
        if (at.x > front) {
            keys.x = -1.0f;
            return;
        }
        if (Dodge(at, keys)) return;
        if (seat.hero.carrying) {
            // A thrower out of its hole can be hit; one rising or sinking cannot, but the hero lines up
            // with it all the same, to throw once it stands up. A box thrown at one going down is lost.
            const eng::Vec3* target = nullptr;
            eng::Vec3 best;
            bool bestUp = false;
            float bestDist = std::numeric_limits<float>::infinity();
            for (zot::EnemyThrower* t : playthrough::FindAll<zot::EnemyThrower>()) {
                zot::CharacterDrawer_DEFAULT* body = t->enemyDrawer.Get();
                if (t->IsDead() || !body || !body->gameObject()->activeInHierarchy()) continue;
                const eng::Vec3 p = body->transform()->position();
                if (!InView(p) || p.x < at.x) continue;
                const bool up = t->enemyCollider && t->enemyCollider->enabled();
                const float d = std::fabs(p.z - at.z);
                if ((up && !bestUp) || (up == bestUp && d < bestDist))
                    bestDist = d, best = p, bestUp = up, target = &best;
            }
            if (!target) {
                // Nobody to throw at yet: wait facing the holes.
                if (seat.hero.facing < 0.0f) keys.x = 0.3f;
                return;
            }
            const float dz = target->z - at.z;
            if (std::fabs(dz) > 0.35f) keys.z = dz > 0.0f ? 1.0f : -1.0f;
            else if (seat.hero.facing < 0.0f) keys.x = 0.3f;
            else keys.grab = bestUp && even;  // grab with a hand full throws
            return;
        }
        const zot::PickableItem* box = nullptr;
        float bestDist = std::numeric_limits<float>::infinity();
        for (zot::PickableItem* item : playthrough::FindAll<zot::PickableItem>()) {
            if (!item->gameObject()->activeInHierarchy() || !item->IsPickable()) continue;
            // A box keeps its throw flag once it lies again: what counts is that it is not in flight.
            if (item->state == zot::PickableItem::STATE::DROPPING) continue;
            if (dynamic_cast<zot::ConsumableItem*>(item) != nullptr) continue;
            const eng::Vec3 p = item->GetPosition();
            // A box right by the holes would take the hero past the front to reach it; one lying up on
            // something (a stick thrown onto a fence) is out of his hands' reach.
            if (!InView(p) || p.y < -1.0f || p.y > at.y + kReachUp || p.x > front - kReach || NearAHand(p)) continue;
            const float d = (p - at).Length();
            if (d < bestDist) bestDist = d, box = item;
        }
        if (!box) return;  // a box that fell by a thrower about to throw waits until it has thrown
        const eng::Vec3 p = const_cast<zot::PickableItem*>(box)->GetPosition();
        const float dx = p.x - at.x, dz = p.z - at.z;
        if (std::fabs(dx) < kReach && std::fabs(dz) < 0.6f) {
            keys.grab = even;
            return;
        }
        keys.x = std::fabs(dx) > 0.3f ? (dx > 0.0f ? 1.0f : -1.0f) : 0.0f;
        keys.z = std::fabs(dz) > 0.3f ? (dz > 0.0f ? 1.0f : -1.0f) : 0.0f;
    }

private:
    // A box a thrower sent hurts whoever it passes over on its way down, not only where it lands, and
    // it flies slowly: the hero keeps clear of its track by stepping straight away from it. True when
    // one is near, with the keys set.
    static bool Dodge(const eng::Vec3& at, Keys& keys) {
        for (zot::PickableItem* item : playthrough::FindAll<zot::PickableItem>()) {
            if (!item->_isThrow || item->state != zot::PickableItem::STATE::DROPPING) continue;
            const zot::Character* by = item->dropper.Get();
            if (!by || by->faction != zot::Character::Faction::EVIL || !item->gameObject()->activeInHierarchy())
                continue;
            const eng::Vec3 p = item->GetPosition() + item->currentVelocity() * kLookAhead;
            if (Away(at, {p.x, at.y, p.z}, 0.0f, keys)) return true;
        }
        // A thrower about to throw lets go from its hand: within reach of it a throw cannot be dodged.
        for (const eng::Vec3& hand : ThrowingHands())
            if (Away(at, hand, -0.5f, keys)) return true;
        return false;
    }

    // Keys that step from `at` away from `from` when it is closer than is safe, never toward the throwers
    // (the stick's x at most `eastAtMost`), where no throw of the hero's reaches them.
    static bool Away(const eng::Vec3& at, const eng::Vec3& from, float eastAtMost, Keys& keys) {
        eng::Vec3 d{at.x - from.x, 0.0f, at.z - from.z};
        if (d.Length() >= kSafe) return false;
        d.x = std::min(d.x, eastAtMost);
        if (d.Length() < 1e-3f) d = {-1.0f, 0.0f, 0.0f};
        d = d.Normalized();
        // Against a wall of the street the way out is along it.
        if (std::fabs(at.z) > kStreetZ && d.z * at.z > 0.0f) d.z = 0.0f, d.x = d.x < 0.0f ? -1.0f : 1.0f;
        keys.x = d.x;
        keys.z = d.z;
        return true;
    }

    // Where the throwers that hold a box to throw hold it, on the floor.
    static std::vector<eng::Vec3> ThrowingHands() {
        std::vector<eng::Vec3> hands;
        for (zot::EnemyThrower* t : playthrough::FindAll<zot::EnemyThrower>()) {
            zot::CharacterDrawer_DEFAULT* body = t->enemyDrawer.Get();
            if (t->IsDead() || !t->throwableItem || !body || !body->gameObject()->activeInHierarchy()) continue;
            const eng::Vec3 p = body->transform()->position();
            hands.push_back({p.x - kHandX, p.y, p.z});
        }
        return hands;
    }

    // Where the holes begin, less a step: no hero goes past it.
    static float Front(const zot::LVL01_VILLAGE_ThrowTutorial& game) {
        float front = std::numeric_limits<float>::infinity();
        auto take = [&front](const zot::MoleSpawnPoint& hole) {
            if (eng::Transform* t = hole.endPos.Get()) front = std::min(front, t->position().x - kHoleStep);
        };
        for (const zot::MoleSpawnPoint& hole : game.spawnPoints) take(hole);
        take(game.spawnPointP2);
        return front;
    }

    static bool NearAHand(const eng::Vec3& p) {
        for (const eng::Vec3& hand : ThrowingHands())
            if (eng::Vec3{p.x - hand.x, 0.0f, p.z - hand.z}.Length() < kSafe) return true;
        return false;
    }

    static constexpr float kSafe = 2.8f;       // a box's reach (1) and a hero's body, with room to spare
    static constexpr float kLookAhead = 0.2f;  // seconds of its flight ahead that a box is kept clear of
    static constexpr float kHandX = 1.6f;      // a thrower facing the heroes holds the box this far before it
    static constexpr float kStreetZ = 4.2f;    // the depth the street leaves a hero on either side
    static constexpr float kHoleStep = 0.3f;   // how far before the first hole a hero stays
    static constexpr float kReach = 0.8f;      // how far from a box a hero stands to take it
    static constexpr float kReachUp = 1.0f;    // how far above his feet a hero still takes something

    static bool InView(const eng::Vec3& p) {
        zot::CameraManager* camera = zot::CameraManager::existing();
        return camera && camera->IsInViewPort(p);
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<ThrowTutorialStrategy>(); });

}  // namespace

}  // namespace playthrough
