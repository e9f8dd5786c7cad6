// The clone fight played where fighting the nearest enemy is not enough: the black widow is beaten only by
// tying balloon bunches to her, which takes a bunch from a stand and a block of her kick face to face. A
// player without a bunch walks to the nearest stand and takes one; a player with one walks up in front of
// her, turns to her and holds block while she kicks. Everything else, the siege, the clones and Druvex with
// his crowd, is the driver's general play.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bosses/clone/BalloonSpawner.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "game/bosses/clone/CharacterAttack_BLACKWIDOW_KICK.h"
#include "game/bosses/clone/CharacterState_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/levels/runtime/LevelManager.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Fight = zot::BossFight_BOSS06_CLONES;

constexpr int kWidowPhase = 1;
constexpr float kArrive = 0.35f;
constexpr float kFaceOff = 2.5f;  // in front of her, inside the reach of her kick's block

Fight* WidowFight() {
    Fight* f = Fight::instance.Get();
    if (!f || !f->isRunning() || f->currentPhaseID() != kWidowPhase) return nullptr;
    zot::BossFightPhase* p = f->currentPhase();
    zot::Character* widow = f->blackWidow.Get();
    if (!p || p->cutsceneIsRunning() || !widow) return nullptr;
    return dynamic_cast<zot::CharacterState_FLY_BACKWIDOW*>(widow->currentState()) ? nullptr : f;
}

// The hero's counter still holding her: it pins her where she stood, even when the bunch it tied carries
// her off, until the hero strikes.
bool HoldsWithTheCounter(zot::Character* hero) {
    auto* held = hero ? dynamic_cast<zot::CharacterState_ATTACK0*>(hero->currentState()) : nullptr;
    return held && dynamic_cast<zot::CharacterAttack_BLOCKED_FIST*>(held->currentAttack());
}

bool InTheWidowPhase() {
    Fight* f = Fight::instance.Get();
    return f && f->isRunning() && f->currentPhaseID() == kWidowPhase;
}

bool HoldsBunch(zot::Character* hero) {
    zot::CharacterInteractions* i = hero ? hero->interactions.Get() : nullptr;
    return i && dynamic_cast<zot::PickableItem_BALLOON*>(i->GetFirstItemInHands()) != nullptr;
}

zot::BalloonSpawner* NearestStand(Fight* f, const eng::Vec3& at) {
    zot::BalloonSpawner* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const auto& ref : f->balloonSpawners)
        if (zot::BalloonSpawner* s = ref.Get(); s && s->enabled())
            if (const float d = std::hypot(s->transform()->position().x - at.x, s->transform()->position().z - at.z);
                d < bestD) {
                bestD = d;
                best = s;
            }
    return best;
}

void Walk(const eng::Vec3& at, const eng::Vec3& to, Keys& keys) {
    const float dx = to.x - at.x, dz = to.z - at.z;
    keys.run = std::fabs(dx) > 4.0f;
    if (std::fabs(dx) > kArrive) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
    if (std::fabs(dz) > kArrive) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
}

// Her kick, in the moments it may still be blocked.
bool Kicking(zot::Character* widow) {
    auto* s = widow ? dynamic_cast<zot::CharacterState_ATTACK0*>(widow->currentState()) : nullptr;
    auto* kick = s ? dynamic_cast<zot::CharacterAttack_BLACKWIDOW_KICK*>(s->currentAttack()) : nullptr;
    return kick && kick->_time < zot::CharacterAttack_BLACKWIDOW_KICK::BLOCK_WINDOW;
}

class CloneFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "clone fight"; }

    // A card on screen stops play: the driver answers it.
    bool Applies(const Situation& s) const override {
        if (s.gameState != "BEATEMUP" || s.cardOpen) return false;
        if (WidowFight()) return true;
        zot::LevelManager* lm = zot::LevelManager::exists() ? zot::LevelManager::instance() : nullptr;
        return InTheWidowPhase() && lm &&
               (HoldsWithTheCounter(lm->quab.Get()) || HoldsWithTheCounter(lm->orvanel.Get()));
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        zot::Character* hero = seat.hero.character;
        // Holding her with the counter: punch her out of it, or both would stand there for good.
        if (HoldsWithTheCounter(hero)) {
            keys.attack0 = (s.frame / 4) % 2 == 0;
            return;
        }
        Fight* f = WidowFight();
        zot::Character* widow = f ? f->blackWidow.Get() : nullptr;
        if (!f || !hero || !widow) return;
        const eng::Vec3 at = seat.hero.position;
        if (!HoldsBunch(hero)) {
            zot::BalloonSpawner* stand = NearestStand(f, at);
            if (!stand) return;
            const eng::Vec3 to = stand->GetNearestInteractionPoint(at);
            Walk(at, to, keys);
            // A fresh press each time: the stand may be busy with the other hero.
            if (std::hypot(to.x - at.x, to.z - at.z) < 1.5f) keys.grab = (s.frame / 4) % 2 == 0;
            return;
        }
        const eng::Vec3 w = widow->GetPosition();
        // Close in on whichever side she is and wait there for her kick: she comes for a hero who stands.
        if (std::hypot(w.x - at.x, w.z - at.z) > kFaceOff || std::fabs(w.z - at.z) > 1.0f) {
            Walk(at, w, keys);
            return;
        }
        // Facing her: a tap of the stick toward her, then block held while she kicks.
        if (seat.hero.facing * (w.x - at.x) < 0.0f) {
            keys.x = w.x > at.x ? 1.0f : -1.0f;
            return;
        }
        keys.block = Kicking(widow);
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<CloneFightStrategy>(); });

}  // namespace
}  // namespace playthrough
