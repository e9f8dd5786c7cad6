// How the supermarket's throw battle is played: a human hero with empty hands takes the nearest fruit
// lying on the heroes' side of the aisle; with fruit in hand he steps level in depth with the nearest
// standing thrower, faces it and throws. A hero stepping out of the marked spot a thrower aims at keeps
// clear of the lob on its way down.
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/items/pickables/ItemGenerator.h"
#include "game/items/pickables/PickableItem.h"
#include "game/minigames/level/throwbattle/Minigame_ThrowBattle.h"
#include "game/minigames/level/throwbattle/ThrowBattle_EnemyAI.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

class SupermarketStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "ThrowBattle"; }

    bool Applies(const Situation& s) const override {
        auto* battle = dynamic_cast<zot::Minigame_ThrowBattle*>(s.item);
        return battle && battle->isInitialized;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        auto& battle = *dynamic_cast<zot::Minigame_ThrowBattle*>(s.item);
        const eng::Vec3 at = seat.hero.position;
        const bool even = (s.frame % 2) == 0;  // a button pressed on every other frame goes down anew
        if (Dodge(battle, at, keys)) return;
        if (seat.hero.carrying) {
            const zot::Character* target = nullptr;
            float best = std::numeric_limits<float>::infinity();
            for (const auto& ai : battle.AIs) {
                zot::Character* c = ai->enemy.Get();
                if (!c || ai->IsDeath() || !c->gameObject()->activeInHierarchy()) continue;
                const float d = std::fabs(c->GetPosition().z - at.z);
                if (d < best) best = d, target = c;
            }
            if (!target) return;
            const eng::Vec3 p = const_cast<zot::Character*>(target)->GetPosition();
            const float dz = p.z - at.z;
            if (std::fabs(dz) > 0.35f) keys.z = dz > 0.0f ? 1.0f : -1.0f;
            else if (seat.hero.facing < 0.0f || p.x < at.x) keys.x = p.x < at.x ? -0.3f : 0.3f;
            else keys.grab = even;  // grab with a hand full throws
            return;
        }
        zot::ItemGenerator* mine = battle.itemAI.Get();
        if (!mine) return;
        const zot::PickableItem* fruit = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const auto& ref : mine->items) {
            eng::GameObject* go = ref.Get();
            auto* item = go ? go->GetComponent<zot::PickableItem>() : nullptr;
            if (!item || !go->activeInHierarchy() || !item->IsPickable()) continue;
            if (item->state == zot::PickableItem::STATE::DROPPING) continue;
            const float d = (item->GetPosition() - at).Length();
            if (d < best) best = d, fruit = item;
        }
        if (!fruit) return;
        const eng::Vec3 p = const_cast<zot::PickableItem*>(fruit)->GetPosition();
        if (std::fabs(p.x - at.x) < kReach && std::fabs(p.z - at.z) < 0.6f) {
            keys.grab = even;
            return;
        }
        Toward(at, p, keys);
    }

private:
    // Out of a shown marker: a thrower's fruit comes down there.
    static bool Dodge(const zot::Minigame_ThrowBattle& battle, const eng::Vec3& at, Keys& keys) {
        for (const auto& ai : battle.AIs) {
            if (!ai->showTarget || ai->IsDeath()) continue;
            const eng::Vec3 aim{ai->currentTarget.x - 3.0f, at.y, ai->currentTarget.z};
            eng::Vec3 away{at.x - aim.x, 0.0f, at.z - aim.z};
            if (away.Length() >= kSafe) continue;
            if (away.Length() < 1e-3f) away = {0, 0, at.z > 0.0f ? -1.0f : 1.0f};
            away = away.Normalized();
            keys.x = away.x;
            keys.z = away.z;
            return true;
        }
        return false;
    }

    static constexpr float kReach = 0.8f;  // how far from a fruit a hero stands to take it
    static constexpr float kSafe = 2.0f;   // from the spot a lob comes down on
};

const StrategyRegistration kRegistration([] { return std::make_unique<SupermarketStrategy>(); });

}  // namespace

}  // namespace playthrough
