// How the village's throw lesson is played: each human hero takes the nearest box lying in view, steps
// level in depth with a thrower that stands out of its hole and throws it at him, and goes for the next
// box. It reads what the screen shows: the boxes, the throwers' bodies, the hero's own hands.
#include <cmath>
#include <limits>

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
        if (seat.hero.carrying) {
            const eng::Vec3* target = nullptr;
            eng::Vec3 best;
            float bestDist = std::numeric_limits<float>::infinity();
            for (zot::EnemyThrower* t : eng::World::FindAll<zot::EnemyThrower>()) {
                zot::CharacterDrawer_DEFAULT* body = t->enemyDrawer.Get();
                if (t->IsDead() || !body || !body->gameObject()->activeInHierarchy()) continue;
                const eng::Vec3 p = body->transform()->position();
                if (!InView(p) || p.x < at.x) continue;
                const float d = std::fabs(p.z - at.z);
                if (d < bestDist) bestDist = d, best = p, target = &best;
            }
            if (!target) {
                // Nobody to throw at yet: wait facing the holes.
                if (seat.hero.facing < 0.0f) keys.x = 0.3f;
                return;
            }
            const float dz = target->z - at.z;
            if (std::fabs(dz) > 0.35f) keys.z = dz > 0.0f ? 1.0f : -1.0f;
            else if (seat.hero.facing < 0.0f) keys.x = 0.3f;
            else keys.grab = even;  // grab with a hand full throws
            return;
        }
        const zot::PickableItem* box = nullptr;
        float bestDist = std::numeric_limits<float>::infinity();
        for (zot::PickableItem* item : eng::World::FindAll<zot::PickableItem>()) {
            if (!item->gameObject()->activeInHierarchy() || !item->IsPickable() || item->_isThrow) continue;
            if (dynamic_cast<zot::ConsumableItem*>(item) != nullptr) continue;
            const eng::Vec3 p = item->GetPosition();
            if (!InView(p) || p.y < -1.0f) continue;
            const float d = (p - at).Length();
            if (d < bestDist) bestDist = d, box = item;
        }
        if (!box) return;
        const eng::Vec3 p = const_cast<zot::PickableItem*>(box)->GetPosition();
        const float dx = p.x - at.x, dz = p.z - at.z;
        if (std::fabs(dx) < 0.8f && std::fabs(dz) < 0.6f) {
            keys.grab = even;
            return;
        }
        keys.x = std::fabs(dx) > 0.3f ? (dx > 0.0f ? 1.0f : -1.0f) : 0.0f;
        keys.z = std::fabs(dz) > 0.3f ? (dz > 0.0f ? 1.0f : -1.0f) : 0.0f;
    }

private:
    static bool InView(const eng::Vec3& p) {
        zot::CameraManager* camera = zot::CameraManager::existing();
        return camera && camera->IsInViewPort(p);
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<ThrowTutorialStrategy>(); });

}  // namespace

}  // namespace playthrough
